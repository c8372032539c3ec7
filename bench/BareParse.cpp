// The floor of the start-up as a whole process: both data files read whole and parsed in place
// with pugixml's default options, as the loaders read and parse them, and nothing else.
// Usage: bare_parse ATTRIBUTE_FILE PRODUCT_FILE; exit 1 when a file cannot be read or parsed.

#include <cstdio>
#include <fstream>
#include <pugixml.hpp>
#include <string>

namespace {

bool Parse(const char* path, std::string& contents, pugi::xml_document& document) {
    std::ifstream file(path, std::ios::in | std::ios::binary | std::ios::ate);
    if (!file) {
        std::fprintf(stderr, "bare_parse: cannot open %s\n", path);
        return false;
    }
    contents.assign(static_cast<std::size_t>(file.tellg()), '\0');
    file.seekg(0);
    file.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    const pugi::xml_parse_result result =
        document.load_buffer_inplace(contents.data(), contents.size());
    if (!result) {
        std::fprintf(stderr, "bare_parse: %s: %s\n", path, result.description());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bare_parse ATTRIBUTE_FILE PRODUCT_FILE\n");
        return 2;
    }
    // Both documents stay alive to the end, as a start-up holds both at some point.
    std::string attributeText;
    std::string productText;
    pugi::xml_document attributes;
    pugi::xml_document products;
    return Parse(argv[1], attributeText, attributes) && Parse(argv[2], productText, products) ? 0
                                                                                              : 1;
}
