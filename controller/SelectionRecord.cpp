/*
 * Converts the remembered selection to and from a small XML document with pugixml. Writer and
 * reader share the element names below, so renaming one of the three value elements makes files
 * saved earlier fail to read.
 */
#include "controller/SelectionRecord.hpp"

#include <pugixml.hpp>

#include "support/PugiXmlImportException.hpp"
#include "support/XmlQuery.hpp"

namespace brenk {

namespace {

constexpr const char* kRootName = "BrenkProductManagerData";
constexpr const char* kTypeName = "SelectedType";
constexpr const char* kFamilyName = "SelectedFamily";
constexpr const char* kProductName = "SelectedProduct";

void AppendText(pugi::xml_node& parent, const char* name, const std::string& text) {
    // Setting the text even when empty keeps the element as an opening and a closing tag.
    parent.append_child(name).text().set(text.c_str());
}

}  // namespace

void WriteSelectionRecord(const SelectionRecord& record, std::ostream& stream) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRootName);
    AppendText(root, kTypeName, record.type);
    AppendText(root, kFamilyName, record.family);
    AppendText(root, kProductName, record.product);
    document.save(stream);
}

SelectionRecord ReadSelectionRecord(std::istream& stream) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load(stream);
    // An empty stream fails here too, because pugixml reports a document without an element as a
    // parse error.
    if (!parsed) {
        throw valkor::importers::PugiXmlImportException(
            std::string("the selection file is not well-formed: ") + parsed.description());
    }
    using valkor::importers::ReadRequired;
    // The default parse options keep the declaration and comments out of the tree, so the first
    // child is the root element.
    const pugi::xml_node root = document.first_child();
    SelectionRecord record;
    record.type = ReadRequired<std::string>(root, kTypeName);
    record.family = ReadRequired<std::string>(root, kFamilyName);
    record.product = ReadRequired<std::string>(root, kProductName);
    return record;
}

}  // namespace brenk
