#include "tools/brenk_pm/FiguresDocument.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalogue/ProductVariation.hpp"
#include "catalogue/VariationUsage.hpp"
#include "controller/CatalogueStartup.hpp"
#include "figures/CatalogueFigures.hpp"
#include "figures/FiguresText.hpp"
#include "support/TextConversion.hpp"
#include "support/Threads.hpp"

namespace brenk::tools {

namespace {

using figures::CatalogueFigures;
using figures::Figures;
using figures::HeatFlow;
using figures::StructureKind;
using figures::VariationStructure;

// What one variation's usage builds, for the writers.
struct Built {
    StructureKind structure;
    HeatFlow heatFlow;
    const Figures& figures;
};

// JSON numbers in their shortest form that reads back the same; null for an empty figure.
void AppendNumber(std::string& out, double value) {
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, written.ptr);
}

void AppendNumber(std::string& out, const std::optional<double>& value) {
    if (value) {
        AppendNumber(out, *value);
    } else {
        out += "null";
    }
}

// A JSON string of UTF-8 text; the names are valid UTF-8, converted from the model's UTF-16.
// Runs that need no escape are copied whole.
void AppendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') {
            continue;
        }
        out.append(text, run, i - run);
        run = i + 1;
        if (byte >= 0x20) {
            out += '\\';
            out += static_cast<char>(byte);
        } else {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    out.append(text, run, text.size() - run);
    out += '"';
}

// `"key":`, for keys that need no escape.
void AppendKey(std::string& out, std::string_view key) {
    out += '"';
    out += key;
    out += "\":";
}

// Writes one object a line, each followed by a comma. Writes the figures of each variation's
// structure once, however many variations share it: a
// variation's object is the keys that name it around the two halves of its structure's figures,
// split at the U-value, which is the usage's.
class FiguresJsonWriter {
public:
    void Composite(std::string& out, std::size_t index, const Figures& figures) {
        out += "{";
        AppendKey(out, "name");
        AppendString(out, figures.name);
        out += ',';
        AppendKey(out, "index");
        AppendNumber(out, static_cast<double>(index));
        out += ',';
        // A composite's figures are its own: written, not kept.
        scratch.beforeUValue.clear();
        scratch.afterUValue.clear();
        Write(scratch, figures);
        out += scratch.beforeUValue;
        out += '{';
        for (const HeatFlow flow : figures::kHeatFlows) {
            if (flow != figures::kHeatFlows.front()) {
                out += ',';
            }
            AppendKey(out, figures::HeatFlowName(flow));
            AppendNumber(out, figures.UValue(flow));
        }
        out += '}';
        out += scratch.afterUValue;
        out += ",\n";
    }

    void Variation(std::string& out, const ProductVariation& variation, std::string_view usage,
                   const Built& found) {
        out += "{";
        AppendKey(out, "id");
        AppendString(out, valkor::ToUtf8(variation.id));
        out += ',';
        AppendKey(out, "usage");
        AppendString(out, usage);
        out += ',';
        AppendKey(out, "structure");
        AppendString(out, figures::StructureKindName(found.structure));
        out += ',';
        AppendKey(out, "name");
        AppendString(out, found.figures.name);
        out += ',';
        const Halves& halves = HalvesOf(found.figures);
        out += halves.beforeUValue;
        AppendNumber(out, found.figures.UValue(found.heatFlow));
        out += halves.afterUValue;
        out += ",\n";
    }

private:
    struct Halves {
        std::string beforeUValue;
        std::string afterUValue;
    };

    const Halves& HalvesOf(const Figures& figures) {
        const auto [entry, added] = halves.try_emplace(&figures);
        if (added) {
            Write(entry->second, figures);
        }
        return entry->second;
    }

    static void Write(Halves& halves, const Figures& figures) {
        std::string& out = halves.beforeUValue;
        AppendKey(out, "thickness");
        AppendNumber(out, figures.thickness);
        out += ',';
        AppendKey(out, "layers");
        out += '[';
        for (const figures::LayerInput& layer : figures.layers) {
            if (&layer != &figures.layers.front()) {
                out += ',';
            }
            const figures::MaterialValues* m = layer.material ? &*layer.material : nullptr;
            out += '{';
            AppendKey(out, "buildingMaterial");
            if (m != nullptr) {
                AppendString(out, m->name);
            } else {
                out += "null";
            }
            out += ',';
            AppendKey(out, "thickness");
            AppendNumber(out, layer.thickness);
            const std::optional<double> none;
            for (const auto& [key, value] :
                 {std::pair{"thermalConductivity", m ? &m->thermalConductivity : &none},
                  std::pair{"density", m ? &m->density : &none},
                  std::pair{"heatCapacity", m ? &m->heatCapacity : &none}}) {
                out += ',';
                AppendKey(out, key);
                AppendNumber(out, *value);
            }
            out += '}';
        }
        out += "],";
        AppendKey(out, "resistance");
        AppendNumber(out, figures.resistance);
        out += ',';
        AppendKey(out, "uValue");

        std::string& rest = halves.afterUValue;
        for (const auto& [key, value] : {std::pair{"arealMass", &figures.arealMass},
                                         std::pair{"heatCapacity", &figures.heatCapacity},
                                         std::pair{"embodiedEnergy", &figures.embodiedEnergy},
                                         std::pair{"embodiedCarbon", &figures.embodiedCarbon}}) {
            rest += ',';
            AppendKey(rest, key);
            AppendNumber(rest, *value);
        }
        rest += ',';
        AppendKey(rest, "missing");
        rest += '[';
        for (const std::string& reason : figures.missing) {
            if (&reason != &figures.missing.front()) {
                rest += ',';
            }
            AppendString(rest, reason);
        }
        rest += "]}";
    }

    std::unordered_map<const Figures*, Halves> halves;
    Halves scratch;
};

// One block a structure: the head line, then the figures' lines indented, then an empty line; a
// variation's figures are written once per structure and heat flow, however many variations
// share them.
class FiguresTextWriter {
public:
    void Composite(std::string& out, std::size_t index, const Figures& figures) {
        out += "Composite " + std::to_string(index) + ": " + figures.name + "\n";
        Body(out, figures, std::nullopt);
        out += '\n';
    }

    void Variation(std::string& out, const ProductVariation& variation, std::string_view usage,
                   const Built& found) {
        out += "Variation ";
        out += valkor::ToUtf8(variation.id);
        out += ", ";
        out += usage;
        out += ": ";
        out += figures::StructureKindName(found.structure);
        out += ' ';
        out += found.figures.name;
        out += '\n';
        const auto [entry, added] = bodies.try_emplace({&found.figures, found.heatFlow});
        if (added) {
            Body(entry->second, found.figures, found.heatFlow);
        }
        out += entry->second;
        out += '\n';
    }

private:
    static void Body(std::string& out, const Figures& figures, std::optional<HeatFlow> heatFlow) {
        for (const std::string& line : figures::FiguresLines(figures, heatFlow)) {
            out += "  ";
            out += line;
            out += '\n';
        }
    }

    struct KeyHash {
        std::size_t operator()(const std::pair<const Figures*, HeatFlow>& key) const {
            return std::hash<const Figures*>()(key.first) ^ static_cast<std::size_t>(key.second);
        }
    };
    std::unordered_map<std::pair<const Figures*, HeatFlow>, std::string, KeyHash> bodies;
};

// Items to a batch: enough that a batch's writer shares its structures' figures, few enough
// that the threads stay busy to the end.
constexpr std::size_t kBatchSize = 1024;
// More threads than this only wait for each other (for the heap and the shared attributes).
constexpr unsigned kMaxWorkers = 4;

// Writes the items 0 to count - 1 in their order, appending the batches' texts to `pieces`:
// batches of them are written side by side on up to kMaxWorkers threads (one a core), each with
// a Writer of its own. What a batch throws is thrown here once every thread has ended.
template <class Writer, class WriteItem>
void WriteInBatches(std::size_t count, WriteItem writeItem, std::vector<std::string>& pieces) {
    const std::size_t batches = (count + kBatchSize - 1) / kBatchSize;
    const std::size_t first = pieces.size();
    pieces.resize(first + batches);
    std::atomic<std::size_t> next{0};
    const unsigned workers = static_cast<unsigned>(std::min<std::size_t>(
        {batches, kMaxWorkers, std::max(1U, std::thread::hardware_concurrency())}));
    valkor::RunOnThreads(workers, [&](std::size_t, std::size_t) {
        try {
            Writer writer;
            for (std::size_t batch = next++; batch < batches; batch = next++) {
                const std::size_t end = std::min(count, (batch + 1) * kBatchSize);
                for (std::size_t item = batch * kBatchSize; item < end; ++item) {
                    writeItem(writer, pieces[first + batch], item);
                }
            }
        } catch (...) {
            // The other threads take no further batch.
            next = batches;
            throw;
        }
    });
}

// A batch's own memo of the structures' figures, so that the batches ask the shared cache (which
// computes each once for all of them) only for what they have not met yet.
class StructureMemo {
public:
    explicit StructureMemo(CatalogueFigures& figures) : figures(figures) {}

    const Figures& Of(const VariationStructure& structure) {
        if (structure.kind == StructureKind::Composite) {
            const auto [entry, added] = composites.try_emplace(structure.composite);
            if (added) {
                entry->second = &figures.Composite(*structure.composite);
            }
            return *entry->second;
        }
        const auto [entry, added] =
            basics.try_emplace({structure.buildingMaterial, structure.thickness});
        if (added) {
            entry->second =
                &figures.BuildingMaterial(*structure.buildingMaterial, structure.thickness);
        }
        return *entry->second;
    }

private:
    struct KeyHash {
        std::size_t operator()(
            const std::pair<const valkor::ac::BuildingMaterialAttribute*, double>& key) const {
            return std::hash<const void*>()(key.first) ^ std::hash<double>()(key.second);
        }
    };

    CatalogueFigures& figures;
    std::unordered_map<const valkor::ac::CompositeAttribute*, const Figures*> composites;
    std::unordered_map<std::pair<const valkor::ac::BuildingMaterialAttribute*, double>,
                       const Figures*, KeyHash>
        basics;
};

// Every variation's usages that build a structure, as ChooseVariationStructure chooses it, in
// the catalogue's order.
template <class Writer>
void WriteVariations(const CatalogueStartup& catalogue, CatalogueFigures& figures,
                     std::vector<std::string>& pieces) {
    const auto& variations = catalogue.productDB.GetVariations();
    struct BatchWriter : Writer {
        std::optional<StructureMemo> memo;
    };
    WriteInBatches<BatchWriter>(
        variations.size(),
        [&](BatchWriter& writer, std::string& out, std::size_t index) {
            if (!writer.memo) {
                writer.memo.emplace(figures);
            }
            const ProductVariation& variation = *variations[index];
            for (const auto& usage : variation.usages) {
                const int kind = usage->GetIndex();
                const std::optional<HeatFlow> heatFlow = figures::HeatFlowOfUsage(kind);
                if (!heatFlow) {
                    continue;
                }
                if (const std::optional<VariationStructure> structure =
                        figures::ChooseVariationStructure(catalogue.attributes, variation, kind)) {
                    writer.Variation(out, variation, VariationUsageToken(kind),
                                     {structure->kind, *heatFlow, writer.memo->Of(*structure)});
                }
            }
        },
        pieces);
}

// Every composite of the attribute file, in its order.
template <class Writer>
void WriteComposites(const CatalogueStartup& catalogue, CatalogueFigures& figures,
                     std::vector<std::string>& pieces) {
    const auto& composites = catalogue.attributes.Composites();
    WriteInBatches<Writer>(
        composites.size(),
        [&](Writer& writer, std::string& out, std::size_t index) {
            writer.Composite(out, index + 1, *figures.CompositeOnce(*composites[index]));
        },
        pieces);
}

// Drops the character `back` places before the end of the pieces from `first` on: the comma
// after an array's last object (1), the empty line after the last block (0).
void DropFromEnd(std::vector<std::string>& pieces, std::size_t first, std::size_t back) {
    for (std::size_t piece = pieces.size(); piece > first; --piece) {
        std::string& text = pieces[piece - 1];
        if (text.size() > back) {
            text.erase(text.size() - back - 1, 1);
            return;
        }
    }
}

}  // namespace

std::vector<std::string> FiguresJson(const CatalogueStartup& catalogue, CatalogueFigures& figures) {
    std::vector<std::string> pieces{"{\"composites\": [\n"};
    WriteComposites<FiguresJsonWriter>(catalogue, figures, pieces);
    DropFromEnd(pieces, 1, 1);
    pieces.emplace_back("],\n\"variations\": [\n");
    const std::size_t variations = pieces.size();
    WriteVariations<FiguresJsonWriter>(catalogue, figures, pieces);
    DropFromEnd(pieces, variations, 1);
    pieces.emplace_back("]}\n");
    return pieces;
}

std::vector<std::string> FiguresText(const CatalogueStartup& catalogue, CatalogueFigures& figures) {
    std::vector<std::string> pieces;
    WriteComposites<FiguresTextWriter>(catalogue, figures, pieces);
    WriteVariations<FiguresTextWriter>(catalogue, figures, pieces);
    DropFromEnd(pieces, 0, 0);
    return pieces;
}

std::string Joined(const std::vector<std::string>& pieces) {
    std::size_t size = 0;
    for (const std::string& piece : pieces) {
        size += piece.size();
    }
    std::string joined;
    joined.reserve(size);
    for (const std::string& piece : pieces) {
        joined += piece;
    }
    return joined;
}

}  // namespace brenk::tools
