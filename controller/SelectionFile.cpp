// The controller's selection file: where it lives is the add-on's business
// (SelectionFileLocation), what it holds is SelectionRecord's.

#include <utf8.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductType.hpp"
#include "controller/ApplicationController.hpp"
#include "controller/SelectionRecord.hpp"
#include "interop/SelectionFileLocation.hpp"
#include "support/FileReplacement.hpp"
#include "support/FileStreams.hpp"
#include "support/PugiXmlImportException.hpp"
#include "support/TextConversion.hpp"

namespace brenk {

namespace {

std::string IdOf(const ProductDBElement* element) {
    return element != nullptr ? valkor::ToUtf8(element->id) : std::string();
}

void WriteConsoleLine(const SelectionRecord& record) {
    std::cout << "T: " << record.type << " F: " << record.family << " P: " << record.product
              << std::endl;
}

std::filesystem::path FileSystemPath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// A failed or interrupted save leaves the previous file as it was, and says why on `errors`: the
// next run would otherwise start from an older selection with nothing to tell the user so.
void SaveRecord(const std::string& path, const SelectionRecord& record, std::ostream& errors) {
    std::ostringstream document;
    WriteSelectionRecord(record, document);
    try {
        valkor::ReplaceFile(FileSystemPath(path), document.str());
    } catch (const valkor::FileReplacementError& error) {
        errors << "Could not remember the selection: " << error.what() << std::endl;
    }
}

// The record, or nothing when the stream holds none that can be used: not well-formed XML, an
// element missing, or a text that is not UTF-8.
std::optional<SelectionRecord> TryReadSelectionRecord(std::istream& stream) {
    try {
        SelectionRecord record = ReadSelectionRecord(stream);
        for (const std::string* text : {&record.type, &record.family, &record.product}) {
            static_cast<void>(valkor::ToWide(*text));
        }
        return record;
    } catch (const valkor::importers::PugiXmlImportException&) {
    } catch (const utf8::exception&) {
    }
    return std::nullopt;
}

// The child with the identifier, or else the first child; null for no children.
template <class T>
std::shared_ptr<T> ChildOrFirst(const std::vector<std::shared_ptr<T>>& children,
                                const std::wstring& id) {
    for (const auto& child : children) {
        if (child && child->id == id) {
            return child;
        }
    }
    return children.empty() ? nullptr : children.front();
}

}  // namespace

void ApplicationController::SaveSelection() {
    SelectionRecord record;
    try {
        record = {IdOf(productType.get()), IdOf(productFamily.get()), IdOf(product.get())};
    } catch (const utf8::exception&) {
        return;  // an identifier that is no text cannot be remembered
    }
    WriteConsoleLine(record);
    const SelectionFileLocation location = LocateSelectionFile(SelectionFileAccess::Save);
    if (!location.path.empty()) {
        SaveRecord(location.path, record, ErrorStream());
    }
}

void ApplicationController::RestoreSelection() {
    const SelectionFileLocation location = LocateSelectionFile(SelectionFileAccess::Read);
    if (location.path.empty() || !location.folderExisted) {
        return;
    }
    std::ifstream file = valkor::OpenInputFile(location.path);
    if (!file.is_open()) {
        return;
    }
    // A folder in the file's place opens as a stream whose reading fails.
    const std::optional<SelectionRecord> record =
        valkor::IsRegularFile(location.path) ? TryReadSelectionRecord(file) : std::nullopt;
    if (!record) {
        ErrorStream() << "Could not read the selection file: " << location.path << std::endl;
        return;
    }
    WriteConsoleLine(*record);
    if (record->type.empty()) {
        return;
    }
    RestoreChain(valkor::ToWide(record->type), valkor::ToWide(record->family),
                 valkor::ToWide(record->product));
}

void ApplicationController::RestoreChain(const std::wstring& typeId, const std::wstring& familyId,
                                         const std::wstring& productId) {
    std::shared_ptr<ProductType> type = productDB.FindProductType(typeId);
    if (!type) {
        type = productDB.FindProductType(CategoryKey(0));
    }
    if (!type) {
        return;
    }
    SelectProductType(type->id, false);
    const std::shared_ptr<ProductFamily> family = ChildOrFirst(type->GetChildren(), familyId);
    SelectProductFamily(family, false);
    SelectProduct(family ? ChildOrFirst(family->GetChildren(), productId) : nullptr);
}

}  // namespace brenk
