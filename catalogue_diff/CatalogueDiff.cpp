/*
 * Compares two loaded catalogues and lists what was added, removed or changed, and what stayed the
 * same but refers to something that differs. Entries are paired by key, and their values are built
 * as JSON and compared field by field. Types, families and products come first; then fills,
 * surface materials, building materials and composites, in that order because a later kind looks
 * up its references in the outcomes of earlier ones; variations are compared last, against all
 * four. The maps hold views of strings inside the loaded catalogues, so both catalogues must stay
 * alive and unaltered during the comparison.
 */
#include "catalogue_diff/CatalogueDiff.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "catalogue_diff/EntryFields.hpp"
#include "catalogue_diff/VariationFigures.hpp"
#include "catalogue_json/EntryJson.hpp"
#include "support/TextConversion.hpp"
#include "support/Threads.hpp"

namespace brenk::catalogue_diff {

namespace {

namespace ac = valkor::ac;
namespace entry_json = brenk::catalogue_json;
using valkor::ToUtf8;

// Calls work(k) for every k below count, in contiguous runs on up to one thread per core (the
// entries' values are built and compared independently); rethrows what a run threw.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // A thread is added only for each full 512 entries, so that short lists stay on one thread.
    constexpr std::size_t kMinimumRun = 512;
    // The count is also capped at 8 and at the number of cores: 1000 entries run on 1 thread, 2000
    // on 3 if there are that many cores. The lower bound of 1 also covers hardware_concurrency
    // returning 0, which it does when the number is unknown.
    const std::size_t threads = std::clamp<std::size_t>(
        std::min<std::size_t>(std::thread::hardware_concurrency(), count / kMinimumRun), 1, 8);
    valkor::RunOnThreads(threads, [&work, count](std::size_t part, std::size_t parts) {
        // Multiplying before dividing makes each run end where the next begins, without gap or
        // overlap: 2000 entries in 3 parts give 0 to 665, 666 to 1332 and 1333 to 1999.
        for (std::size_t k = count * part / parts; k < count * (part + 1) / parts; ++k) {
            work(k);
        }
    });
}

// One side of a kind: the loaded list, its lines, and the position of the first entry of each
// key (the keys live in the loaded model).
template <class T>
struct Side {
    // Keeps references to the list, lines and file name, so they must outlive the side. `keyOf`
    // must return a reference to a string held by the entry: the map stores only a view of it,
    // which a temporary would leave dangling.
    Side(const std::vector<std::shared_ptr<T>>& list, const std::vector<int>& lines,
         const std::string& file, const std::function<const std::wstring&(const T&)>& keyOf)
        : list(list), lines(lines), file(file) {
        first.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            // emplace leaves an existing key alone, so with duplicates the first entry in the list
            // stands for the key.
            first.emplace(keyOf(*list[i]), i);
        }
    }

    // True for the entry that represents its key; later duplicates are passed over. The key must
    // come from this side's own list, as `at` throws for one that is not in the map.
    bool IsFirst(std::size_t i, const std::wstring& key) const { return first.at(key) == i; }
    const T* Find(const std::wstring& key) const {
        const auto found = first.find(key);
        return found == first.end() ? nullptr : list[found->second].get();
    }
    Place PlaceOf(std::size_t i) const { return {file, i < lines.size() ? lines[i] : 0}; }

    const std::vector<std::shared_ptr<T>>& list;
    const std::vector<int>& lines;
    const std::string& file;
    std::unordered_map<std::wstring_view, std::size_t> first;
};

// What the comparison of one kind found, for the kinds that refer to it and the variations.
struct KindOutcome {
    // Keys whose entry is added, removed, changed or affected.
    std::unordered_map<std::wstring_view, ChangeKind> differs;
    // Entries in both catalogues, unchanged so far: (position before, position after).
    std::vector<std::pair<std::size_t, std::size_t>> unchanged;
    // Entries in both catalogues whose values differ, as (position before, position after). It
    // runs parallel to KindChanges::changed, which CompareVariations relies on to find the two
    // variations behind a change.
    std::vector<std::pair<std::size_t, std::size_t>> changed;
};

// The changes of one kind, grouped as DiffReport orders them.
struct KindChanges {
    // Added and removed entries start with no fields; MarkRenames takes an added entry that has
    // some as already paired.
    std::vector<Change> added;
    std::vector<Change> removed;
    // The positions of the added entries in the catalogue after, of the removed ones before.
    std::vector<std::size_t> addedAt;
    // Runs parallel to `removed`, as `addedAt` does to `added`: element k of one belongs to
    // element k of the other, so they must be filled together and never sorted alone.
    std::vector<std::size_t> removedAt;
    std::vector<Change> changed;
    std::vector<Change> affected;

    // Moves the changes out, so it has to be the last step, after renames, causes and figures have
    // been filled in.
    void AppendTo(std::vector<Change>& all) {
        for (auto* group : {&added, &removed, &changed, &affected}) {
            for (Change& change : *group) {
                all.push_back(std::move(change));
            }
        }
    }
};

// Pairs the entries of one kind by key and sorts them into groups. It keeps references to both
// sides, which must outlive it, but its own copies of the two functions. `valuesOf` is called from
// several threads at once, so it may only read what it shares.
template <class T>
class KindComparison {
public:
    using KeyOf = std::function<const std::wstring&(const T&)>;
    // The entry's values without its key, as the comparison sees them.
    using ValuesOf = std::function<Json(const T&)>;

    KindComparison(EntryKind kind, const Side<T>& before, const Side<T>& after, const KeyOf& keyOf,
                   const ValuesOf& valuesOf)
        : kind(kind), before(before), after(after), keyOf(keyOf), valuesOf(valuesOf) {}

    // Makes three passes: the old list gives the removed entries and the pairs, the pairs are
    // compared in parallel, and the new list gives the added entries. `changes` must come in
    // empty, or its `changed` group would no longer line up with the outcome's.
    KindOutcome Run(KindChanges& changes) const {
        KindOutcome outcome;
        std::vector<std::pair<std::size_t, std::size_t>> inBoth;
        for (std::size_t i = 0; i < before.list.size(); ++i) {
            const std::wstring& key = keyOf(*before.list[i]);
            if (!before.IsFirst(i, key)) {
                continue;
            }
            const auto found = after.first.find(key);
            if (found == after.first.end()) {
                changes.removed.push_back(Entry(key, ChangeKind::Removed, i, std::nullopt));
                changes.removedAt.push_back(i);
                outcome.differs.emplace(key, ChangeKind::Removed);
            } else {
                inBoth.emplace_back(i, found->second);
            }
        }
        // One slot per pair, sized beforehand: each call writes only its own slot, so the threads
        // need no lock.
        std::vector<std::vector<FieldChange>> fields(inBoth.size());
        ForEachInParallel(inBoth.size(), [&](std::size_t k) {
            CompareFields(valuesOf(*before.list[inBoth[k].first]),
                          valuesOf(*after.list[inBoth[k].second]), "", fields[k]);
        });
        // The results are gathered on one thread in the order of the old list, so the report does
        // not depend on which thread finished first.
        for (std::size_t k = 0; k < inBoth.size(); ++k) {
            const auto [i, j] = inBoth[k];
            if (fields[k].empty()) {
                outcome.unchanged.emplace_back(i, j);
                continue;
            }
            // The views put into `differs` point into the old catalogue for removed and changed
            // entries, and into the new one for added entries.
            const std::wstring& key = keyOf(*before.list[i]);
            Change change = Entry(key, ChangeKind::Changed, i, j);
            change.fields = std::move(fields[k]);
            changes.changed.push_back(std::move(change));
            outcome.changed.emplace_back(i, j);
            outcome.differs.emplace(key, ChangeKind::Changed);
        }
        for (std::size_t j = 0; j < after.list.size(); ++j) {
            const std::wstring& key = keyOf(*after.list[j]);
            // An added entry is reported once even if the new list repeats its key, and a key
            // known to the old catalogue was already handled as a pair.
            if (after.IsFirst(j, key) && !before.first.contains(key)) {
                changes.added.push_back(Entry(key, ChangeKind::Added, std::nullopt, j));
                changes.addedAt.push_back(j);
                outcome.differs.emplace(key, ChangeKind::Added);
            }
        }
        return outcome;
    }

    // Builds a change without fields; the caller fills them in. A side passed as nullopt gets no
    // place, which is how an added entry lacks `before` and a removed one lacks `after`.
    Change Entry(const std::wstring& key, ChangeKind change, std::optional<std::size_t> at,
                 std::optional<std::size_t> atAfter) const {
        Change entry{kind, ToUtf8(key), change, {}, std::nullopt, std::nullopt};
        if (at) {
            entry.before = before.PlaceOf(*at);
        }
        if (atAfter) {
            entry.after = after.PlaceOf(*atAfter);
        }
        return entry;
    }

    Json ValuesBefore(std::size_t i) const { return valuesOf(*before.list[i]); }
    Json ValuesAfter(std::size_t j) const { return valuesOf(*after.list[j]); }

private:
    EntryKind kind;
    const Side<T>& before;
    const Side<T>& after;
    KeyOf keyOf;
    ValuesOf valuesOf;
};

// A removed and an added attribute of the same file index and the same content are one renamed:
// both get the field "name" old → new.
template <class T>
void MarkRenames(KindChanges& changes, const KindComparison<T>& comparison,
                 const std::vector<std::int32_t>& indexesBefore,
                 const std::vector<std::int32_t>& indexesAfter) {
    // A rename needs one entry from each group, so without both there is nothing to pair.
    if (changes.added.empty() || changes.removed.empty()) {
        return;
    }
    // A multimap, since several added entries may carry the same file index. It maps that index to
    // the position in `changes.added`, not in the catalogue.
    std::unordered_multimap<std::int32_t, std::size_t> added;
    for (std::size_t k = 0; k < changes.added.size(); ++k) {
        // An entry beyond the end of the index list has no known index and cannot take part in a
        // rename.
        if (changes.addedAt[k] < indexesAfter.size()) {
            added.emplace(indexesAfter[changes.addedAt[k]], k);
        }
    }
    for (std::size_t k = 0; k < changes.removed.size(); ++k) {
        const std::size_t i = changes.removedAt[k];
        if (i >= indexesBefore.size()) {
            continue;
        }
        const auto [from, to] = added.equal_range(indexesBefore[i]);
        for (auto candidate = from; candidate != to; ++candidate) {
            Change& renamed = changes.added[candidate->second];
            // An added entry with fields was already claimed by an earlier removed one, so a name
            // is paired at most once. The values are built only for candidates with a matching
            // index, and they lack the name, so equal values mean that only the name differs.
            if (!renamed.fields.empty() ||
                comparison.ValuesBefore(i) !=
                    comparison.ValuesAfter(changes.addedAt[candidate->second])) {
                continue;
            }
            Change& removed = changes.removed[k];
            // Both entries stay in their groups and get the same field. If index 12 was "Oak" and
            // is now "Oak light" with equal values, the removed "Oak" and the added "Oak light"
            // both carry name "Oak" → "Oak light".
            const FieldChange name{"name", removed.key, renamed.key, {}};
            removed.fields.push_back(name);
            renamed.fields.push_back(name);
            break;
        }
    }
}

// Works on its own copy of the values, which must be a JSON object; a key that is not there is
// simply passed over.
Json Without(Json values, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        values.erase(key);
    }
    return values;
}

// A missing reference becomes null rather than an empty text, so gaining or losing one shows up as
// a difference.
Json NameOf(const ac::Attribute* attribute) {
    return attribute ? Json(ToUtf8(attribute->name)) : Json(nullptr);
}

// Gives the parent's identifier, or null without a parent. Children are compared by this alone: a
// family moved to another type is changed, while one whose type only got other values is not.
template <class T>
Json IdOf(const std::shared_ptr<T>& element) {
    return element ? Json(ToUtf8(element->id)) : Json(nullptr);
}

// Like IdKey, returns a reference to the entry's own string, as Side needs for the views it keeps.
const std::wstring& NameKey(const ac::Attribute& attribute) {
    return attribute.name;
}

const std::wstring& IdKey(const ProductDBElement& element) {
    return element.id;
}

// A reference of an unchanged entry to an entry that differs: its field, as the entry's
// values name it, with the name on both sides and what happened to the named entry.
void AddCause(const std::string& field, const std::wstring& name, const KindOutcome& referenced,
              std::vector<FieldChange>& causes) {
    // An empty name refers to nothing, so it cannot be a cause.
    if (name.empty()) {
        return;
    }
    const auto found = referenced.differs.find(name);
    if (found != referenced.differs.end()) {
        // The same name goes on both sides because the reference itself did not change; only the
        // note, such as "changed" or "removed", says what happened to the entry it names.
        const Json value(ToUtf8(name));
        causes.push_back({field, value, value, std::string(ChangeName(found->second))});
    }
}

void AddCause(const std::string& field, const ac::Attribute* referenced, const KindOutcome& outcome,
              std::vector<FieldChange>& causes) {
    if (referenced) {
        AddCause(field, referenced->name, outcome, causes);
    }
}

// Holds the two catalogues and the figures of each for one run. In the names below, 0 marks the
// old catalogue and 1 the new one.
class Comparison {
public:
    Comparison(const LoadedCatalogue& before, const LoadedCatalogue& after)
        : before(before),
          after(after),
          figuresBefore(before.Attributes()),
          figuresAfter(after.Attributes()) {}

    std::vector<Change> Run() {
        std::vector<Change> all;
        CompareTree(all);
        return all;
    }

private:
    template <class T>
    using Values = typename KindComparison<T>::ValuesOf;

    // Appends types, families and products directly, then leaves the rest to CompareAttributes,
    // which puts the variations before the attributes. The order of the calls is thus the order of
    // the report.
    void CompareTree(std::vector<Change>& all) {
        const ProductDB& db0 = before.Products();
        const ProductDB& db1 = after.Products();
        const ProductLines& lines0 = before.ProductLinesRead();
        const ProductLines& lines1 = after.ProductLinesRead();
        const std::string& file0 = before.ProductFile();
        const std::string& file1 = after.ProductFile();

        const Values<ProductType> typeValues = [](const ProductType& type) {
            // The identifier is the key the entries were paired by, so it is the same on both
            // sides and is left out.
            return Without(entry_json::HeadJson(type), {"id"});
        };
        CompareSimple<ProductType>(EntryKind::Type, db0.GetTypes(), lines0.types, file0,
                                   db1.GetTypes(), lines1.types, file1, IdKey, typeValues, all);
        const Values<ProductFamily> familyValues = [](const ProductFamily& family) {
            Json values = Without(entry_json::HeadJson(family), {"id"});
            values["type"] = IdOf(family.GetParent());
            return values;
        };
        CompareSimple<ProductFamily>(EntryKind::Family, db0.GetFamilies(), lines0.families, file0,
                                     db1.GetFamilies(), lines1.families, file1, IdKey, familyValues,
                                     all);
        const Values<Product> productValues = [](const Product& product) {
            Json values = Without(entry_json::HeadJson(product), {"id"});
            values["family"] = IdOf(product.GetParent());
            values["website"] = product.website;
            return values;
        };
        CompareSimple<Product>(EntryKind::Product, db0.GetProducts(), lines0.products, file0,
                               db1.GetProducts(), lines1.products, file1, IdKey, productValues,
                               all);
        // The variations come once the attributes are known, which their creates make.
        CompareAttributes(all);
    }

    // For kinds without renames or causes. The outcome of Run is dropped, since no later
    // comparison looks up types, families or products, and the affected group stays empty.
    template <class T>
    void CompareSimple(EntryKind kind, const std::vector<std::shared_ptr<T>>& list0,
                       const std::vector<int>& lines0, const std::string& file0,
                       const std::vector<std::shared_ptr<T>>& list1, const std::vector<int>& lines1,
                       const std::string& file1, const typename KindComparison<T>::KeyOf& keyOf,
                       const Values<T>& values, std::vector<Change>& all) {
        const Side<T> side0(list0, lines0, file0, keyOf);
        const Side<T> side1(list1, lines1, file1, keyOf);
        KindChanges changes;
        KindComparison<T>(kind, side0, side1, keyOf, values).Run(changes);
        changes.AppendTo(all);
    }

    // Compares one attribute kind, marks its renames, and finds the unchanged entries that
    // `causesOf` (the references of an entry of the catalogue after) ties to entries that
    // differ.
    template <class T>
    KindOutcome CompareAttributeKind(
        EntryKind kind, const std::vector<std::shared_ptr<T>>& list0,
        const std::vector<int>& lines0, const std::vector<std::int32_t>& indexes0,
        const std::vector<std::shared_ptr<T>>& list1, const std::vector<int>& lines1,
        const std::vector<std::int32_t>& indexes1, const Values<T>& values,
        const std::function<void(const T&, std::vector<FieldChange>&)>& causesOf,
        std::vector<Change>& all) {
        const Side<T> side0(list0, lines0, before.AttributeFile(), NameKey);
        const Side<T> side1(list1, lines1, after.AttributeFile(), NameKey);
        const KindComparison<T> comparison(kind, side0, side1, NameKey, values);
        KindChanges changes;
        KindOutcome outcome = comparison.Run(changes);
        // Has to run before AppendTo, which empties the groups it works on.
        MarkRenames(changes, comparison, indexes0, indexes1);
        // Fills pass an empty function, which must not be called: they have no references to
        // follow here.
        if (causesOf) {
            // The loop adds to `differs` but not to `unchanged`, so the list it walks stays valid.
            for (const auto& [i, j] : outcome.unchanged) {
                std::vector<FieldChange> causes;
                // Reading the new entry is enough, as its values, the names it refers to included,
                // equal the old entry's.
                causesOf(*list1[j], causes);
                if (!causes.empty()) {
                    const std::wstring& key = NameKey(*list1[j]);
                    Change change = comparison.Entry(key, ChangeKind::Affected, i, j);
                    change.fields = std::move(causes);
                    changes.affected.push_back(std::move(change));
                    // Later kinds see an affected entry as one that differs.
                    outcome.differs.emplace(key, ChangeKind::Affected);
                }
            }
        }
        changes.AppendTo(all);
        return outcome;
    }

    // The order of the four kinds matters, because each passes its outcome on. A changed fill
    // makes an otherwise unchanged surface material affected, which does the same to a building
    // material cut with it, then to a composite with that building material in a skin, and at last
    // to a variation naming that composite.
    void CompareAttributes(std::vector<Change>& all) {
        const ac::AttributeDatabase& a0 = before.Attributes();
        const ac::AttributeDatabase& a1 = after.Attributes();
        const AttributeLines& lines0 = before.AttributeLinesRead();
        const AttributeLines& lines1 = after.AttributeLinesRead();
        const AttributeIndexes& indexes0 = before.Indexes();
        const AttributeIndexes& indexes1 = after.Indexes();
        const entry_json::AttributeReference byName = NameOf;

        // The attributes come after the tree in the report, the variations last of the tree:
        // collected apart and put in place at the end.
        std::vector<Change> attributes;
        const KindOutcome fills = CompareAttributeKind<ac::FillAttribute>(
            EntryKind::Fill, a0.Fills(), lines0.fills, indexes0.fills, a1.Fills(), lines1.fills,
            indexes1.fills,
            [](const ac::FillAttribute& fill) {
                return Without(entry_json::FillJson(fill), {"name"});
            },
            {}, attributes);
        const KindOutcome surfaces = CompareAttributeKind<ac::SurfaceMaterialAttribute>(
            EntryKind::SurfaceMaterial, a0.SurfaceMaterials(), lines0.surfaceMaterials,
            indexes0.surfaceMaterials, a1.SurfaceMaterials(), lines1.surfaceMaterials,
            indexes1.surfaceMaterials,
            [&byName](const ac::SurfaceMaterialAttribute& material) {
                // Leaving out the guid means that a new guid alone does not make a material
                // changed.
                return Without(entry_json::SurfaceMaterialJson(material, byName), {"name", "guid"});
            },
            [&fills](const ac::SurfaceMaterialAttribute& material,
                     std::vector<FieldChange>& causes) {
                AddCause("fill", material.fill.get(), fills, causes);
            },
            attributes);
        const KindOutcome buildingMaterials = CompareAttributeKind<ac::BuildingMaterialAttribute>(
            EntryKind::BuildingMaterial, a0.BuildingMaterials(), lines0.buildingMaterials,
            indexes0.buildingMaterials, a1.BuildingMaterials(), lines1.buildingMaterials,
            indexes1.buildingMaterials,
            [&byName](const ac::BuildingMaterialAttribute& material) {
                return Without(entry_json::BuildingMaterialJson(material, byName),
                               {"name", "guid"});
            },
            [&fills, &surfaces](const ac::BuildingMaterialAttribute& material,
                                std::vector<FieldChange>& causes) {
                AddCause("cutFill", material.cutFill.get(), fills, causes);
                AddCause("cutMaterial", material.cutMaterial.get(), surfaces, causes);
            },
            attributes);
        const KindOutcome composites = CompareAttributeKind<ac::CompositeAttribute>(
            EntryKind::Composite, a0.Composites(), lines0.composites, indexes0.composites,
            a1.Composites(), lines1.composites, indexes1.composites,
            [&byName](const ac::CompositeAttribute& composite) {
                return Without(entry_json::CompositeJson(composite, byName), {"name"});
            },
            [&buildingMaterials](const ac::CompositeAttribute& composite,
                                 std::vector<FieldChange>& causes) {
                // Every skin is looked up by position, so a building material used in skins 0 and
                // 2 gives two causes, "skins[0].buildingMaterial" and "skins[2].buildingMaterial".
                const auto& skins = composite.Skins();
                for (std::size_t i = 0; i < skins.size(); ++i) {
                    AddCause("skins[" + std::to_string(i) + "].buildingMaterial",
                             skins[i].buildingMaterial.get(), buildingMaterials, causes);
                }
            },
            attributes);

        // Needs all four outcomes complete, affected entries included, but has to append before
        // the attributes do; hence their separate list.
        CompareVariations(fills, surfaces, buildingMaterials, composites, all);
        for (Change& change : attributes) {
            all.push_back(std::move(change));
        }
    }

    // Compares the variations like the other kinds, then adds causes to the unchanged ones and
    // figures to both the affected and the changed ones. Nothing refers to variations, so the
    // affected ones are not entered in the outcome.
    void CompareVariations(const KindOutcome& fills, const KindOutcome& surfaces,
                           const KindOutcome& buildingMaterials, const KindOutcome& composites,
                           std::vector<Change>& all) {
        const Side<ProductVariation> side0(before.Products().GetVariations(),
                                           before.ProductLinesRead().variations,
                                           before.ProductFile(), IdKey);
        const Side<ProductVariation> side1(after.Products().GetVariations(),
                                           after.ProductLinesRead().variations, after.ProductFile(),
                                           IdKey);
        const Values<ProductVariation> values = [](const ProductVariation& variation) {
            // Its display name is a copy of its tooltip: the tooltip tells it.
            Json json = Without(entry_json::HeadJson(variation), {"id", "name"});
            json["product"] = IdOf(variation.GetParent());
            Json values = entry_json::VariationValuesJson(variation);
            // Merges the variation's own values into the head fields at the same level; where both
            // have a key, the value written here wins.
            for (auto value = values.begin(); value != values.end(); ++value) {
                json[value.key()] = std::move(value.value());
            }
            return json;
        };
        const KindComparison<ProductVariation> comparison(EntryKind::Variation, side0, side1, IdKey,
                                                          values);
        KindChanges changes;
        const KindOutcome outcome = comparison.Run(changes);

        // A variation refers to attributes by name, not by pointer, so even a name that found
        // nothing in the old catalogue gets a cause once the new one adds that attribute.
        const auto causesOf = [&](const ProductVariation& variation) {
            const AttributeIds& ids = variation.attributeIds;
            std::vector<FieldChange> causes;
            AddCause("attributeIds.fill2D", ids.fill2D, fills, causes);
            AddCause("attributeIds.imageFill2D", ids.imageFill2D, fills, causes);
            AddCause("attributeIds.buildingMaterial", ids.buildingMaterial, buildingMaterials,
                     causes);
            AddCause("attributeIds.surfaceMaterial", ids.surfaceMaterial, surfaces, causes);
            for (std::size_t i = 0; i < ids.composites.size(); ++i) {
                AddCause("attributeIds.composites[" + std::to_string(i) + "]", ids.composites[i],
                         composites, causes);
            }
            return causes;
        };
        for (const auto& [i, j] : outcome.unchanged) {
            std::vector<FieldChange> causes = causesOf(*side1.list[j]);
            // Figures are worked out only once a cause is found; a difference in figures alone
            // does not make a variation affected.
            if (!causes.empty()) {
                Change change = comparison.Entry(side1.list[j]->id, ChangeKind::Affected, i, j);
                AddFigures(*side0.list[i], *side1.list[j], causes);
                change.fields = std::move(causes);
                changes.affected.push_back(std::move(change));
            }
        }
        // A changed variation's create changes too; its figures show by how much.
        for (std::size_t k = 0; k < changes.changed.size(); ++k) {
            // Run filled both lists in the same step, so element k of each is the same variation.
            // Sorting or filtering one of them would attach figures to the wrong change.
            const auto& [i, j] = outcome.changed[k];
            AddFigures(*side0.list[i], *side1.list[j], changes.changed[k].fields);
        }
        changes.AppendTo(all);
    }

    // The figures either side has, old → new where they differ (null: that side has none).
    void AddFigures(const ProductVariation& variation0, const ProductVariation& variation1,
                    std::vector<FieldChange>& fields) {
        // Each side's figures come from its own catalogue's attributes, so they can differ even
        // when the two variations are equal.
        const auto figures0 = figuresBefore.Of(variation0);
        const auto figures1 = figuresAfter.Of(variation1);
        const auto valueIn = [](const auto& figures, const std::string& name) {
            for (const auto& [candidate, value] : figures) {
                if (candidate == name) {
                    return value;
                }
            }
            // A null value stands for a figure this side does not have.
            return Json();
        };
        // Goes through the old side's figures: one that went from 2 to 3 is recorded as 2 → 3, one
        // the new side lacks as 2 → null, and equal ones are left out.
        for (const auto& [name, value0] : figures0) {
            const Json value1 = valueIn(figures1, name);
            if (value0 != value1) {
                fields.push_back({"figures." + name, value0, value1, {}});
            }
        }
        // Picks up the figures that only the new side has, which the loop over the old side's
        // names cannot reach.
        for (const auto& [name, value1] : figures1) {
            if (valueIn(figures0, name).is_null() && !value1.is_null()) {
                fields.push_back({"figures." + name, Json(), value1, {}});
            }
        }
    }

    // References only: both catalogues must outlive the comparison.
    const LoadedCatalogue& before;
    const LoadedCatalogue& after;
    CreateFigures figuresBefore;
    CreateFigures figuresAfter;
};

}  // namespace

// The argument order sets the direction: swapping the catalogues turns added into removed. The
// comparison object and its maps last only for this call.
std::vector<Change> CompareCatalogues(const LoadedCatalogue& before, const LoadedCatalogue& after) {
    return Comparison(before, after).Run();
}

}  // namespace brenk::catalogue_diff
