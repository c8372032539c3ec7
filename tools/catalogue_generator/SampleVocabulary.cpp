/*
 * Holds the tables of colours, laying patterns, materials and auxiliary materials, and resolves
 * the string keys by which recipes refer to the first three. Each table is a function-local
 * static, built on the first call and handed out by const reference, so callers share one
 * instance. The three look-ups pass their table and the field to match to one template, which
 * scans from the start and throws when nothing fits. The display number stands apart: it takes the
 * text of the XML number format and swaps the decimal sign.
 */
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/catalogue_generator/SampleRecipes.hpp"
#include "tools/catalogue_generator/XmlWriter.hpp"

namespace brenk::generator::sample {
namespace {

// The pointer to member selects the field that serves as key, so one template searches tables
// keyed by id and tables keyed by key. Comparing with a string_view compares characters, not
// addresses, so an id built at run time matches too. The returned reference points into the table
// and lives as long as the table does.
template <typename Entry>
const Entry& FindIn(const std::vector<Entry>& table, const char* Entry::*key, std::string_view id,
                    const char* what) {
    for (const Entry& entry : table) {
        if (entry.*key == id) {
            return entry;
        }
    }
    // The view is copied into a string because it need not be null-terminated.
    throw std::logic_error(std::string("unknown ") + what + ": " + std::string(id));
}

}  // namespace

const std::vector<ColourRecipe>& Colours() {
    // A local static is initialised on first use and thread-safely, so another static initialiser
    // may call this without depending on the order of source files.
    static const std::vector<ColourRecipe> table = {
        {"natur", "natúr", {196, 110, 72}},           {"voros", "vörös", {168, 50, 30}},
        {"antik", "antikolt", {138, 90, 60}},         {"barna", "barna", {107, 66, 38}},
        {"mediterran", "mediterrán", {204, 120, 60}}, {"grafit", "grafit", {60, 60, 64}},
        {"fekete", "fekete", {30, 30, 32}},           {"szurke", "szürke", {140, 140, 140}},
        {"homok", "homokszín", {216, 196, 154}},      {"okker", "okker", {201, 154, 59}},
        {"feher", "fehér", {236, 235, 230}},
    };
    return table;
}

const std::vector<LayoutRecipe>& Layouts() {
    // Rows may share a style and differ in module only: korona and kettos both use Crown, at
    // heights of 0.15 and 0.075, so two courses of the second fill one of the first. The id alap
    // has to stay equal to kBasicLayout.
    static const std::vector<LayoutRecipe> table = {
        {"alap", "alapkiosztás", HatchStyle::Plain, 0.25, 0.25},
        {"futosor", "futósoros kötés", HatchStyle::Bond, 0.25, 0.065},
        {"kereszt", "keresztkötés", HatchStyle::Cross, 0.25, 0.065},
        {"vadkotes", "vadkötés", HatchStyle::Random, 0.25, 0.065},
        {"halszalka", "halszálka", HatchStyle::Herringbone, 0.2, 0.1},
        {"parketta", "parketta", HatchStyle::Parquet, 0.2, 0.1},
        {"soros", "soros", HatchStyle::Row, 0.2, 0.1},
        {"atlos", "átlós", HatchStyle::Diagonal, 0.3, 0.3},
        {"korona", "koronafedés", HatchStyle::Crown, 0.18, 0.15},
        {"kettos", "kettős fedés", HatchStyle::Crown, 0.18, 0.075},
        {"kotesben", "kötésben fedés", HatchStyle::Bond, 0.3, 0.33},
    };
    return table;
}

const std::vector<MaterialRecipe>& Materials() {
    // Values are positional: tegla has 4 cut strokes, conductivity 0.12, density 700, heat
    // capacity 1000, embodied energy 2.5, embodied carbon 0.24 and priority 6. Two swapped
    // neighbours would still compile.
    static const std::vector<MaterialRecipe> table = {
        {"tegla", "tégla", 4, 0.12, 700, 1000, 2.5, 0.24, 6, {196, 110, 72}},
        {"klinker", "klinker", 3, 0.9, 1900, 920, 3.0, 0.25, 7, {168, 50, 30}},
        {"cserep", "cserép", 2, 1.0, 2000, 800, 3.0, 0.3, 5, {196, 110, 72}},
        {"beton", "beton", 5, 1.65, 2300, 1000, 0.9, 0.13, 8, {140, 140, 140}},
        {"konnyubeton", "könnyűbeton", 3, 0.45, 1200, 1000, 1.2, 0.16, 7, {170, 170, 165}},
        {"vakolat", "vakolat", 1, 0.8, 1600, 1000, 1.3, 0.2, 3, {236, 235, 230}},
        {"hoszigeteles", "hőszigetelés", 6, 0.038, 25, 1450, 88, 3.3, 1, {235, 220, 120}},
        {"homok", "homok", 8, 2.0, 1700, 910, 0.08, 0.005, 2, {216, 196, 154}},
        {"zuzottko", "zúzottkő", 7, 2.0, 1800, 1000, 0.1, 0.006, 2, {120, 115, 110}},
        {"fa", "fa", 2, 0.13, 500, 1600, 10, 0.45, 4, {176, 128, 80}},
    };
    return table;
}

const std::vector<AuxiliaryMaterialRecipe>& AuxiliaryMaterials() {
    // The last column must be a key of Materials(), since Material() throws for others. Several
    // rows may share one, as the three plasters share vakolat.
    static const std::vector<AuxiliaryMaterialRecipe> table = {
        {"vakolat-belso", "Brenk belső vakolat", "BRK-AUX-VB", "Mész-cement alapú belső vakolat",
         "vakolat"},
        {"vakolat-kulso", "Brenk homlokzati vakolat", "BRK-AUX-VK",
         "Páraáteresztő homlokzati alapvakolat", "vakolat"},
        {"vekonyvakolat", "Brenk vékonyvakolat", "BRK-AUX-VV", "Hőszigetelő rendszer fedővakolata",
         "vakolat"},
        {"eps", "Brenk EPS hőszigetelés", "BRK-AUX-EPS",
         "Expandált polisztirol homlokzati hőszigetelő lap", "hoszigeteles"},
        {"asvanygyapot", "Brenk ásványgyapot", "BRK-AUX-AGY", "Kőzetgyapot hő- és hangszigetelés",
         "hoszigeteles"},
        {"teherhordo", "Brenk teherhordó falazat", "BRK-AUX-TF",
         "Kerámia falazóblokkból rakott teherhordó fal", "tegla"},
        {"aljzatbeton", "Brenk aljzatbeton", "BRK-AUX-AB", "C16 szilárdságú aljzatbeton", "beton"},
        {"agyazohomok", "Brenk ágyazóhomok", "BRK-AUX-AH", "0/4 frakciójú ágyazóhomok", "homok"},
        {"zuzottko", "Brenk zúzottkő alap", "BRK-AUX-ZK",
         "0/32 frakciójú zúzottkő teherhordó réteg", "zuzottko"},
        {"szivarog", "Brenk szivárgó kavics", "BRK-AUX-SZK", "Támfal mögötti szivárgó réteg",
         "zuzottko"},
        {"lecezes", "Brenk tetőlécezés", "BRK-AUX-TL", "Ellenléc és tetőléc fenyőből", "fa"},
    };
    return table;
}

const ColourRecipe& Colour(std::string_view id) {
    return FindIn(Colours(), &ColourRecipe::id, id, "colour");
}

const LayoutRecipe& Layout(std::string_view id) {
    return FindIn(Layouts(), &LayoutRecipe::id, id, "layout");
}

const MaterialRecipe& Material(std::string_view key) {
    return FindIn(Materials(), &MaterialRecipe::key, key, "material");
}

// The formatted text has at most one point and no digit grouping, so replacing points is enough:
// 2.5 gives "2,5" and 30 stays "30".
std::string DisplayNumber(double value) {
    std::string text = FormatNumber(value);
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}

}  // namespace brenk::generator::sample
