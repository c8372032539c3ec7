/*
 * Turns the report's enum values and usage numbers into fixed Hungarian words, and attribute kinds
 * also into page file names. Attribute kinds are looked up in one table by their numeric value;
 * the other inputs go through a switch or a single comparison. Every function returns a view of a
 * string literal, so the results stay valid for the whole run and nobody has to free them.
 */
#include "report/Texts.hpp"

namespace brenk::report {

std::string_view UsageLabel(int usage) {
    switch (usage) {
        case usage_kind::Wall:
            return "ArchiCAD Fal eszközként";
        case usage_kind::Slab:
            return "ArchiCAD Födém eszközként";
        case usage_kind::Roof:
            return "ArchiCAD Tető eszközként";
        case usage_kind::Fill:
            return "ArchiCAD Kitöltés eszközként";
        case usage_kind::Mesh:
            return "ArchiCAD Terep eszközként";
        case usage_kind::Object:
            return "ArchiCAD Tárgy eszközként";
        case usage_kind::Skylight:
            return "ArchiCAD Tetőrendszer eszközként";
        // The usage is a plain int, so any number outside the cases above lands here and still
        // gets readable text.
        default:
            return "ismeretlen eszköz";
    }
}

namespace {

// One table row per attribute kind. Rows must follow the numeric order of the kinds, because
// lookup is by position: two swapped rows would still compile but mislabel both kinds.
struct KindWords {
    std::string_view title;
    std::string_view word;
    std::string_view file;
};

// By AttributeKind.
constexpr KindWords kKindWords[kAttributeKinds] = {
    {"Kitöltések", "kitöltés", "fills"},
    {"Felületek", "felület", "surfaces"},
    {"Építőanyagok", "építőanyag", "building-materials"},
    {"Rétegzett szerkezetek", "rétegzett szerkezet", "composites"},
};

}  // namespace

// The kind's numeric value is the row index and is not checked here, so it must be below
// kAttributeKinds; value 2 reads the third row, "Építőanyagok".
std::string_view AttributeKindTitle(AttributeKind kind) {
    return kKindWords[static_cast<std::size_t>(kind)].title;
}

std::string_view AttributeKindWord(AttributeKind kind) {
    return kKindWords[static_cast<std::size_t>(kind)].word;
}

std::string_view AttributeKindFile(AttributeKind kind) {
    return kKindWords[static_cast<std::size_t>(kind)].file;
}

std::string_view SeverityLabel(validate::Severity severity) {
    // Every severity other than Error reads as a warning.
    return severity == validate::Severity::Error ? "hiba" : "figyelmeztetés";
}

std::string_view ProblemKindLabel(validate::ProblemKind kind) {
    using validate::ProblemKind;
    switch (kind) {
        case ProblemKind::Check:
            return "betöltés";
        case ProblemKind::Reference:
            return "hivatkozás";
        case ProblemKind::Duplicate:
            return "ismétlődés";
        case ProblemKind::Value:
            return "érték";
        case ProblemKind::Host:
            return "ArchiCAD korlát";
        case ProblemKind::Usage:
            return "használat";
        case ProblemKind::DryRun:
            return "próbalétrehozás";
        case ProblemKind::File:
            return "fájl";
        case ProblemKind::Name:
            return "név";
    }
    // Reached only by a value that matches no case. With no default in the switch, compilers can
    // warn about an enumerator that has no label.
    return "";
}

std::string_view SymbolChoiceLabel(SymbolChoice choice) {
    switch (choice) {
        case SymbolChoice::Vector:
            return "vektoros";
        case SymbolChoice::Bitmap:
            return "bitkép";
        case SymbolChoice::Empty:
            return "üres";
        case SymbolChoice::None:
            return "nincs választás";
    }
    return "";
}

std::string_view ShortfallText(ToolShortfall shortfall) {
    switch (shortfall) {
        case ToolShortfall::NoSurfaceMaterial:
            return "nincs felület az attribútumfájlban";
        case ToolShortfall::NoStructure:
            return "nincs építőanyag és első rétegzett szerkezet sem";
        case ToolShortfall::NoThickness:
            return "az építőanyaghoz nincs 0-nál nagyobb vastagság";
        case ToolShortfall::NoBuildingMaterial:
            return "nincs építőanyag";
        case ToolShortfall::NoSymbolChosen:
            return "nincs kiválasztott 2D szimbólum, így nincs kitöltés";
        case ToolShortfall::NoSymbolFill:
            return "a választott 2D szimbólum kitöltése hiányzik";
        case ToolShortfall::NoLibraryPart:
            return "a tárgy (gsmObject) nincs a könyvtárban";
    }
    // An empty text means that the value matched no case.
    return "";
}

}  // namespace brenk::report
