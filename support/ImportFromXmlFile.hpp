#pragma once

#include <ostream>
#include <pugixml.hpp>
#include <string>
#include <utility>

#include "support/FileNotFoundException.hpp"
#include "support/FileStreams.hpp"
#include "support/InvalidUtf8Text.hpp"
#include "support/LoadProblem.hpp"
#include "support/LoadTrace.hpp"
#include "support/ParsedXmlFile.hpp"
#include "support/ValkorException.hpp"
#include "support/XmlQuery.hpp"

namespace valkor {

// The preparation of a context that needs none.
struct NoPreparation {
    template <class Context>
    void operator()(Context&) const {}
};

// Builds the Database from an already parsed data file: selects the root element with
// `rootQuery` (ValkorException "Xml object ... not found in ..." when there is none), and builds
// the Database from (context, root) with a fresh Context, whose error text is then appended to
// the database. A document that is not well-formed is still read as far as the parser got, but
// one "Xml parse error: " line goes to the context's error stream first, so a truncated file
// never passes as a clean one. Exceptions of the Database's reading propagate unchanged, but for
// utfcpp's: malformed UTF-8 in a text throws InvalidUtf8Text naming the file and the place of its
// first malformed sequence. A LoadTrace, when there is one, learns the file and the lines
// collected before them (and the lines of every load that succeeds). `problems`, when given,
// receives a record of every line the load writes (see Context::SetProblemSink); `prepare` is
// called with the fresh context before anything is read (to hand it a side table to fill).
template <class Database, class Context, class Prepare = NoPreparation>
Database ImportFromParsedXml(const ParsedXmlFile& file, const char* rootQuery,
                             LoadProblemSink* problems = nullptr, const Prepare& prepare = {}) {
    const pugi::xml_node root = importers::detail::SelectFirst(file.Document(), rootQuery).node();
    if (!root) {
        throw ValkorException(std::string("Xml object ") + rootQuery + " not found in " +
                              file.Path());
    }

    Context context;
    context.SetProblemSink(problems);
    prepare(context);
    const pugi::xml_parse_result& parsed = file.Result();
    if (!parsed) {
        LoadProblem problem;
        problem.kind = LoadProblemKind::XmlParseError;
        problem.line = std::string("Xml parse error: ") + parsed.description() + " at offset " +
                       std::to_string(parsed.offset) + " in " + file.Path();
        problem.offset = parsed.offset;
        problem.path = file.Path();
        context.Report(std::move(problem));
    }
    try {
        Database database(context, root);
        database.AppendErrors(context);
        LoadTrace::RecordLoad(context.ErrorText());
        return database;
    } catch (const utf8::exception& error) {
        // utfcpp's own text names neither the file nor the place.
        LoadTrace::RecordFailure(file.Path(), context.ErrorText());
        throw InvalidUtf8Text::Of(error, InvalidUtf8Message(file.Path()));
    } catch (...) {
        LoadTrace::RecordFailure(file.Path(), context.ErrorText());
        throw;
    }
}

// Loads one data file: reads it whole (FileNotFoundException when it is not a regular file or
// does not open), parses it and builds the Database as ImportFromParsedXml does.
template <class Database, class Context>
Database ImportFromXmlFile(const std::string& path, const char* rootQuery) {
    const ParsedXmlFile file(path);
    return ImportFromParsedXml<Database, Context>(file, rootQuery);
}

}  // namespace valkor
