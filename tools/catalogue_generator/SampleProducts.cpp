/*
 * Supplies the sample's recipes as literal tables, one function per product type, each returning
 * nested families and products. Types gathers them into one table that SampleBuilder walks from
 * front to back, so the order of the rows becomes the order of the catalogue. Rows go through
 * Product, which splits the blank-separated id lists. Nothing is looked up here: a wrong colour,
 * layout or material id shows only when the builder resolves it. An added row enlarges the sample
 * by its thicknesses times colours times layouts.
 */
#include <string>
#include <string_view>
#include <utility>

#include "tools/catalogue_generator/SampleRecipes.hpp"

// The product tree of the sample: six categories, their families and products.
namespace brenk::generator::sample {
namespace {

// Short spellings of the usage bits, so that a row can join them with |, in whatever order. The
// bits also steer AddVariation: W, S or R bring a surface material, a fill, a building material
// and composites; M brings the same without composites; F brings only the surface material and the
// fill; O and K call for a library part.
constexpr unsigned W = kWall;
constexpr unsigned S = kSlab;
constexpr unsigned R = kRoof;
constexpr unsigned F = kFill;
constexpr unsigned M = kMesh;
constexpr unsigned O = kObject;
constexpr unsigned K = kSkylight;

// The two 2D switches of a product's variations. Without either the dialog offers no 2D symbol
// at all, which a fill usage cannot do without: it takes its fill from the symbol.
struct Switches {
    bool bitmap2D;
    bool empty2D;
};
// Product does not check the rule above. A row with F has to pick one of the other three constants
// itself, as each such row below does.
constexpr Switches kNoChoice{false, false};
// With bitmap2D set, here and in kBoth, the builder also asks for an image fill made from the
// product's material and the variation's colour.
constexpr Switches kBitmap{true, false};
constexpr Switches kEmpty{false, true};
constexpr Switches kBoth{true, true};

// Returns strings of its own, so the result does not depend on the lifetime of text. Only the
// blank separates words; a tab would become part of an id.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    while (!text.empty()) {
        // The last word has no blank behind it: find then gives npos, and min turns that into the
        // length of the remaining text.
        const std::size_t end = std::min(text.find(' '), text.size());
        // A leading or doubled blank gives end 0 and adds nothing, so no empty id gets into the
        // list.
        if (end > 0) {
            words.emplace_back(text.substr(0, end));
        }
        // Drops the word together with its blank; min covers the last word, where end + 1 would
        // pass the end. For "korona kettos" the first round removes 7 characters and the second
        // the remaining 6.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

// colours and layouts are ids separated by blanks; slug "" means no web page.
ProductRecipe Product(const char* id, const char* name, const char* slug, const char* material,
                      std::vector<double> thicknesses, std::string_view colours,
                      std::string_view layouts, unsigned usages, Switches switches,
                      Structure structure, const char* gsmObject = "") {
    // Filled by position, so this order has to follow the members of ProductRecipe; two neighbours
    // of the same type, such as the two switches, could be swapped without a compile error. A row
    // with O or K must pass gsmObject, because AddVariation throws on the empty default.
    return {id,
            name,
            slug,
            material,
            std::move(thicknesses),
            Words(colours),
            Words(layouts),
            usages,
            switches.bitmap2D,
            switches.empty2D,
            structure,
            gsmObject};
}

// Yields 60 variations, 8, 5, 42 and 5 from its four families. MB-HT supplies most of them because
// colours and layouts multiply, as in MB-HT-KT with 1 x 5 x 3 = 15. No row has O or K, so the
// library part argument is left off throughout.
TypeRecipe BuildingConstruction() {
    // The strings before the families are id, display name, motif and colour id; the builder uses
    // this motif and colour for the type's icon only. Each family states its own motif, which the
    // icons of its products and variations take over, so it has to be given even where it equals
    // the type's.
    return {"magasep",
            "Magasépítés",
            "falazat",
            "natur",
            {
                {"MB-FB",
                 "Falazóblokkok",
                 "falazat",
                 {
                     Product("MB-FB-30", "Falazóblokk 30 N+F", "falazoblokk-30-nf", "tegla", {30},
                             "natur", "futosor kereszt", W, kEmpty, Structure::MasonryWall),
                     Product("MB-FB-38", "Falazóblokk 38 N+F", "falazoblokk-38-nf", "tegla", {38},
                             "natur", "futosor kereszt", W, kBitmap, Structure::MasonryWall),
                     Product("MB-FB-44", "Falazóblokk 44 Profi", "falazoblokk-44-profi", "tegla",
                             {44}, "natur", "futosor kereszt", W, kBoth, Structure::MasonryWall),
                     Product("MB-FB-HS", "Hőszigetelt falazóblokk HS", "", "tegla", {38, 44},
                             "natur", "futosor", W, kNoChoice, Structure::MasonryWall),
                 }},
                {"MB-VF",
                 "Válaszfalelemek",
                 "falazat",
                 {
                     Product("MB-VF-NF", "Válaszfallap N+F", "valaszfallap-nf", "tegla",
                             {8, 10, 12}, "natur", "futosor", W, kEmpty, Structure::PartitionWall),
                     Product("MB-VF-HG", "Hanggátló falazóblokk", "", "tegla", {20, 25}, "natur",
                             "futosor", W, kBitmap, Structure::PartitionWall),
                 }},
                {"MB-HT",
                 "Homlokzati téglák",
                 "falazat",
                 {
                     Product("MB-HT-KT", "Kisméretű tömör tégla", "kismeretu-tomor-tegla",
                             "klinker", {12}, "natur voros antik barna grafit",
                             "futosor kereszt vadkotes", W | F, kBitmap, Structure::FacingWall),
                     Product("MB-HT-KL", "Klinker homlokzati tégla", "klinker-homlokzati-tegla",
                             "klinker", {12}, "voros antik grafit fekete",
                             "futosor kereszt vadkotes", W | F, kBoth, Structure::FacingWall),
                     Product("MB-HT-HB", "Hasított burkolótégla", "", "klinker", {2.5},
                             "natur voros antik barna grafit", "futosor kereszt vadkotes", F | W,
                             kEmpty, Structure::None),
                 }},
                {"MB-FR",
                 "Födémrendszerek",
                 "falazat",
                 {
                     Product("MB-FR-KB", "Kerámia béléstestes födém", "keramia-belestestes-fodem",
                             "tegla", {19, 23}, "natur", "alap", S, kNoChoice, Structure::Floor),
                     Product("MB-FR-PN", "Előregyártott födémpanel", "", "beton", {16, 20, 25},
                             "szurke", "alap", S | R, kBitmap, Structure::Floor),
                 }},
            }};
}

// Each product here has the O usage and therefore names a library part. Rows with O alone get no
// surface material, fill, building material or composites, and those elements are written as
// "false". Their colours and layouts still multiply: KE-KF-KL gives 4 x 2 = 8 variations that
// share one library part and differ in id, colour, layout and tooltip.
TypeRecipe Chimneys() {
    // The colour feher occurs in KE-KF-VA and in no other row of the tables. Since only colours in
    // use reach the vocabulary, removing that row would remove the colour from the written file as
    // well.
    return {
        "kemeny",
        "Kéményrendszerek",
        "kemeny",
        "szurke",
        {
            {"KE-EJ",
             "Egyjáratú kémények",
             "kemeny",
             {
                 Product("KE-EJ-16", "Kémény 1J Ø16", "kemeny-1j-16", "konnyubeton", {36}, "szurke",
                         "alap", O | W, kNoChoice, Structure::None, "Brenk_Kemeny_1J_16"),
                 Product("KE-EJ-20", "Kémény 1J Ø20", "kemeny-1j-20", "konnyubeton", {40}, "szurke",
                         "alap", O | W, kEmpty, Structure::None, "Brenk_Kemeny_1J_20"),
                 Product("KE-EJ-25", "Kémény 1J Ø25", "", "konnyubeton", {45}, "szurke", "alap",
                         O | W, kNoChoice, Structure::None, "Brenk_Kemeny_1J_25"),
             }},
            {"KE-KJ",
             "Kétjáratú és szellőzős kémények",
             "kemeny",
             {
                 Product("KE-KJ-1616", "Kémény 2J Ø16+Ø16", "kemeny-2j-16-16", "konnyubeton", {60},
                         "szurke", "alap", O | W, kNoChoice, Structure::None,
                         "Brenk_Kemeny_2J_16_16"),
                 Product("KE-KJ-18SZ", "Kémény 1J Ø18 szellőzővel", "", "konnyubeton", {52},
                         "szurke", "alap", O, kNoChoice, Structure::None,
                         "Brenk_Kemeny_1J_18_Szellozo"),
                 Product("KE-KJ-GY", "Gyűjtőkémény", "", "konnyubeton", {50}, "szurke", "alap", O,
                         kNoChoice, Structure::None, "Brenk_Gyujtokemeny"),
             }},
            {"KE-KF",
             "Kéményfejek",
             "kemeny",
             {
                 Product("KE-KF-KL", "Klinker kéményfej", "klinker-kemenyfej", "klinker", {12},
                         "voros antik grafit barna", "futosor kereszt", O, kNoChoice,
                         Structure::None, "Brenk_Kemenyfej_Klinker"),
                 Product("KE-KF-VA", "Vakolt kéményfej", "", "konnyubeton", {8},
                         "feher szurke homok", "alap", O, kNoChoice, Structure::None,
                         "Brenk_Kemenyfej_Vakolt"),
             }},
            {"KE-TA",
             "Kéménytartozékok",
             "kemeny",
             {
                 Product("KE-TA-AJ", "Kéménytisztító ajtó", "", "beton", {2}, "fekete", "alap", O,
                         kNoChoice, Structure::None, "Brenk_Kemenyajto"),
                 Product("KE-TA-EK", "Esővédő kalap", "esovedo-kalap", "beton", {3},
                         "grafit fekete", "alap", O, kNoChoice, Structure::None,
                         "Brenk_Esovedo_Kalap"),
             }},
        }};
}

// K demands a library part just as O does: TE-KI-TA55 has K alone, and without its last argument
// the build would throw. K brings no surface material either, so the colours of the TE-KI-TA rows
// show only in the colour id, the icon and the tooltip.
TypeRecipe RoofSystems() {
    // The two TE-HF products share motif and colours, so their 20 variations need just five icon
    // files, valtozat_teto_natur.png among them. The colour mediterran is used by TE-HO-NM alone,
    // and the layouts korona and kettos by TE-HF alone; without those rows the ids would drop out
    // of the vocabularies.
    return {
        "tetorendszer",
        "Tetőrendszerek",
        "teto",
        "voros",
        {
            {"TE-HF",
             "Hódfarkú cserepek",
             "teto",
             {
                 Product("TE-HF-SZ", "Hódfarkú cserép szegmensvágású", "hodfarku-cserep-szegmens",
                         "cserep", {1.4}, "natur voros antik barna grafit", "korona kettos", R | F,
                         kBitmap, Structure::Roof),
                 Product("TE-HF-EV", "Hódfarkú cserép egyenes vágású", "", "cserep", {1.4},
                         "natur voros antik barna grafit", "korona kettos", R | F, kEmpty,
                         Structure::Roof),
             }},
            {"TE-HO",
             "Hornyolt cserepek",
             "teto",
             {
                 Product("TE-HO-DU", "Hornyolt cserép Duo", "hornyolt-cserep-duo", "cserep", {2},
                         "natur antik grafit fekete", "soros kotesben", R | F, kBoth,
                         Structure::Roof),
                 Product("TE-HO-NM", "Tetőcserép Nagyhornyolt", "", "cserep", {2.2},
                         "natur mediterran grafit", "soros", R, kNoChoice, Structure::Roof),
                 Product("TE-HO-BP", "Betoncserép Perla", "betoncserep-perla", "beton", {2.5},
                         "grafit barna voros fekete", "soros kotesben", R | F, kBitmap,
                         Structure::Roof),
             }},
            {"TE-KI",
             "Tetőkiegészítők",
             "teto",
             {
                 Product("TE-KI-TA55", "Tetőablak 55x78", "tetoablak-55x78", "fa", {5},
                         "grafit barna", "alap", K, kNoChoice, Structure::None,
                         "Brenk_Tetoablak_55x78"),
                 Product("TE-KI-TA78", "Tetőablak 78x118", "", "fa", {5}, "grafit barna", "alap",
                         K | O, kNoChoice, Structure::None, "Brenk_Tetoablak_78x118"),
                 Product("TE-KI-SZ", "Szellőzőcserép", "", "cserep", {2}, "natur voros grafit",
                         "alap", O, kNoChoice, Structure::None, "Brenk_Szellozocserep"),
                 Product("TE-KI-GE", "Gerinccserép", "gerinccserep", "cserep", {2},
                         "natur voros antik grafit", "alap", O, kNoChoice, Structure::None,
                         "Brenk_Gerinccserep"),
             }},
        }};
}

// TB-TK-6 and TB-TK-8 are two products with one thickness each, not one product with {6, 8}.
// AddVariation therefore adds no thickness to their tooltips, which already have it from the
// product name, and the variation numbers start at 001 in both.
TypeRecipe Paving() {
    // With 61 variations this is the largest of the six tables; TB-TK-6 alone gives 5 colours x 3
    // layouts = 15. In the rows with S | M it is S that brings the composites: with M alone they
    // would keep the building material and lose the composites. The TB-SZ rows get composites
    // through W and need their library part for O.
    return {"terburk",
            "Térburkolatok",
            "terko",
            "homok",
            {
                {"TB-TK",
                 "Térkövek",
                 "terko",
                 {
                     Product("TB-TK-6", "Térkő 6 cm", "terko-6", "beton", {6},
                             "szurke homok okker antik grafit", "halszalka parketta soros",
                             S | M | F, kBitmap, Structure::Paving),
                     Product("TB-TK-8", "Térkő 8 cm", "terko-8", "beton", {8},
                             "szurke homok okker antik grafit", "halszalka parketta soros",
                             S | M | F, kBoth, Structure::Paving),
                     Product("TB-TK-OK", "Öko térkő", "", "beton", {8}, "szurke homok", "soros",
                             S | M, kEmpty, Structure::Paving),
                 }},
                {"TB-KB",
                 "Klinker burkolatok",
                 "terko",
                 {
                     Product("TB-KB-TT", "Klinker térburkoló tégla", "klinker-terburkolo",
                             "klinker", {5}, "voros antik barna grafit", "halszalka parketta soros",
                             S | M | F, kBitmap, Structure::Paving),
                 }},
                {"TB-JL",
                 "Járdalapok",
                 "terko",
                 {
                     Product("TB-JL-30", "Járdalap 30x30", "", "beton", {5}, "szurke homok grafit",
                             "soros atlos", S | M | F, kEmpty, Structure::Paving),
                     Product("TB-JL-40", "Járdalap 40x40", "jardalap-40x40", "beton", {5},
                             "szurke homok grafit", "soros atlos", S | M | F, kEmpty,
                             Structure::Paving),
                 }},
                {"TB-SZ",
                 "Szegélykövek",
                 "terko",
                 {
                     Product("TB-SZ-KE", "Kerti szegélykő", "", "beton", {5}, "szurke grafit homok",
                             "alap", W | O, kNoChoice, Structure::None, "Brenk_Kerti_Szegely"),
                     Product("TB-SZ-UT", "Útszegély", "utszegely", "beton", {15}, "szurke grafit",
                             "alap", W | O, kNoChoice, Structure::None, "Brenk_Utszegely"),
                 }},
            }};
}

// KT-GY-RB, with M | F, is the one row of the tables that gets a building material but no
// composites. KT-VE-F10, with O | F, gets a library part, a surface material and a fill, but
// neither of those two.
TypeRecipe EnvironmentalProducts() {
    // KT-GY uses the motif terko like the families of Paving. Icon files of variations are named
    // by motif and colour, so both tables share valtozat_terko_szurke.png and
    // valtozat_terko_grafit.png, and a new look for one of these files shows in both places.
    return {
        "kornyezettech",
        "Környezettechnika",
        "vizelvezetes",
        "szurke",
        {
            {"KT-VE",
             "Vízelvezetés",
             "vizelvezetes",
             {
                 Product("KT-VE-F10", "Folyóka 100", "folyoka-100", "beton", {10}, "szurke grafit",
                         "alap", O | F, kEmpty, Structure::None, "Brenk_Folyoka_100"),
                 Product("KT-VE-F15", "Folyóka 150", "", "beton", {15}, "szurke grafit", "alap",
                         O | F, kBoth, Structure::None, "Brenk_Folyoka_150"),
                 Product("KT-VE-SA", "Szikkasztó akna", "szikkaszto-akna", "beton", {100}, "szurke",
                         "alap", O, kNoChoice, Structure::None, "Brenk_Szikkaszto_Akna"),
             }},
            {"KT-TF",
             "Támfalelemek",
             "tamfal",
             {
                 Product("KT-TF-25", "Támfalelem 25", "tamfalelem-25", "beton", {25},
                         "szurke homok okker", "futosor vadkotes", W | O, kEmpty,
                         Structure::Retaining, "Brenk_Tamfalelem_25"),
                 Product("KT-TF-NL", "Növényládás támfalelem", "", "beton", {40}, "szurke homok",
                         "alap", O | W, kNoChoice, Structure::Retaining,
                         "Brenk_Novenyladas_Tamfal"),
             }},
            {"KT-GY",
             "Gyeprácsok és rézsűburkolók",
             "terko",
             {
                 Product("KT-GY-10", "Gyeprács 10", "gyeprac-10", "beton", {10}, "szurke grafit",
                         "soros", S | M | F, kBitmap, Structure::Paving),
                 Product("KT-GY-RB", "Rézsűburkoló elem", "", "beton", {8}, "szurke", "atlos",
                         M | F, kEmpty, Structure::None),
             }},
        }};
}

// SP-KG takes the motif kemeny from the chimneys and SP-AK takes falazat from the masonry, so
// their variations add no icon files of their own: valtozat_kemeny_voros.png serves KE-KF-KL and
// SP-KG-GR alike. Only SP-KR has a motif that no other table uses.
TypeRecipe SpecialProducts() {
    // SP-AK-KO lists two thicknesses, so its two tooltips state them, while the single one of
    // SP-AK-AT does not. SP-KR-HE joins W with O and so carries both the wall resources and a
    // library part; its 3 colours x 2 layouts give 6 variations.
    return {
        "specialis",
        "Speciális termékek",
        "kerites",
        "antik",
        {
            {"SP-KR",
             "Kerítésrendszerek",
             "kerites",
             {
                 Product("SP-KR-HE", "Hasított kerítéselem", "hasitott-kerites-elem", "beton", {20},
                         "homok antik grafit", "futosor vadkotes", W | O, kBitmap, Structure::Fence,
                         "Brenk_Keritesoszlop"),
                 Product("SP-KR-OF", "Oszlopfedlap", "", "beton", {6}, "homok antik grafit", "alap",
                         O, kNoChoice, Structure::None, "Brenk_Oszlopfedlap"),
             }},
            {"SP-KG",
             "Kerti grillek és kandallók",
             "kemeny",
             {
                 Product("SP-KG-GR", "Kerti grill", "kerti-grill", "klinker", {40}, "voros antik",
                         "alap", O, kNoChoice, Structure::None, "Brenk_Kerti_Grill"),
                 Product("SP-KG-KA", "Kerti kandalló", "", "klinker", {60}, "voros antik", "alap",
                         O, kNoChoice, Structure::None, "Brenk_Kerti_Kandallo"),
             }},
            {"SP-AK",
             "Áthidalók és koszorúelemek",
             "falazat",
             {
                 Product("SP-AK-AT", "Kerámia áthidaló", "keramia-athidalo", "tegla", {12}, "natur",
                         "alap", W | S, kNoChoice, Structure::None),
                 Product("SP-AK-KO", "Hőszigetelt koszorúelem", "", "tegla", {30, 38}, "natur",
                         "alap", W, kBoth, Structure::MasonryWall),
             }},
        }};
}

}  // namespace

// Built on the first call and kept for the process, so references into the table stay valid.
const std::vector<TypeRecipe>& Types() {
    // This order fixes the type indices and decides what a cut-short copy keeps. The tables give
    // 60 + 20 + 50 + 61 + 16 + 16 = 223 variations. A plan for 500 then has 722 / 223 = 3 copies,
    // and the last keeps 500 - 446 = 54 variations, which end inside MB-HT-HB, so that copy has
    // neither MB-FR nor a family of the later types.
    static const std::vector<TypeRecipe> table = {BuildingConstruction(),  Chimneys(),
                                                  RoofSystems(),           Paving(),
                                                  EnvironmentalProducts(), SpecialProducts()};
    return table;
}

}  // namespace brenk::generator::sample
