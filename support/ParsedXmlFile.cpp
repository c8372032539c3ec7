#include "support/ParsedXmlFile.hpp"

#include <utility>

#include "support/FileStreams.hpp"

namespace valkor {

ParsedXmlFile::ParsedXmlFile(const std::string& path)
    : ParsedXmlFile(path, ReadRegularFile(path)) {}

ParsedXmlFile::ParsedXmlFile(std::string path, std::string contents)
    : path(std::move(path)), contents(std::move(contents)) {
    // In place, from a buffer of the file's size: a stream of unknown size (a folder) would have
    // the parser ask for an impossible allocation.
    result = document.load_buffer_inplace(this->contents.data(), this->contents.size());
}

}  // namespace valkor
