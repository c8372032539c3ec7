#pragma once

#include <ostream>
#include <pugixml.hpp>
#include <string>

#include "support/FileNotFoundException.hpp"
#include "support/FileStreams.hpp"
#include "support/LoadTrace.hpp"
#include "support/ValkorException.hpp"
#include "support/XmlQuery.hpp"

namespace valkor {

// Loads one data file: reads it whole (FileNotFoundException when it is not a regular file or
// does not open), parses it, selects the root element with `rootQuery` (ValkorException "Xml
// object ... not found in ..." when there is none), and builds the Database from (context, root)
// with a fresh Context, whose error text is then appended to the database. A document that is not
// well-formed is still read as far as the parser got, but one "Xml parse error: " line goes to the
// context's error stream first, so a truncated file never passes as a clean one. Exceptions of the
// Database's reading propagate unchanged; a LoadTrace, when there is one, learns the file and the
// lines collected before them (and the lines of every load that succeeds).
template <class Database, class Context>
Database ImportFromXmlFile(const std::string& path, const char* rootQuery) {
    // Parsed in place from a buffer of the file's size: a stream of unknown size (a folder) would
    // have the parser ask for an impossible allocation.
    std::string contents = ReadRegularFile(path);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer_inplace(contents.data(), contents.size());

    const pugi::xml_node root = importers::detail::SelectFirst(document, rootQuery).node();
    if (!root) {
        throw ValkorException(std::string("Xml object ") + rootQuery + " not found in " + path);
    }

    Context context;
    if (!parsed) {
        context.ErrorStream() << "Xml parse error: " << parsed.description() << " at offset "
                              << parsed.offset << " in " << path << std::endl;
    }
    try {
        Database database(context, root);
        database.AppendErrors(context);
        LoadTrace::RecordLoad(context.ErrorText());
        return database;
    } catch (...) {
        LoadTrace::RecordFailure(path, context.ErrorText());
        throw;
    }
}

}  // namespace valkor
