#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace brenk {

// The remembered selection: the identifiers (UTF-8) of the selected type, family and product,
// each empty when nothing of that level is selected.
struct SelectionRecord {
    std::string type;
    std::string family;
    std::string product;

    friend bool operator==(const SelectionRecord&, const SelectionRecord&) = default;
};

// Writes the selection file's document: the XML declaration, then the root
// "BrenkProductManagerData" with "SelectedType", "SelectedFamily" and "SelectedProduct", one tab
// per level and "\n" line ends; an empty value gives an element with empty text.
void WriteSelectionRecord(const SelectionRecord& record, std::ostream& stream);

// Reads the three texts below the document's first element, whatever its name. Throws
// valkor::importers::PugiXmlImportException when the stream is not well-formed XML or an element
// is missing. The texts are not checked for valid UTF-8.
SelectionRecord ReadSelectionRecord(std::istream& stream);

}  // namespace brenk
