#pragma once

#include <string>

#include "catalogue/ProductDB.hpp"
#include "catalogue/ProductDBPlaces.hpp"
#include "support/LoadProblem.hpp"
#include "support/ParsedXmlFile.hpp"
#include "support/ValueObserver.hpp"

namespace brenk {

// Loads the catalogue file at `path` (UTF-8). Content faults (duplicates, dangling references)
// become lines of the database's error text, which ends with one extra "\n". Throws
// valkor::FileNotFoundException when the file does not open, valkor::ValkorException when it has
// no Root element, valkor::importers::PugiXmlImportException when a required value is missing,
// and utf8::exception for malformed text; no database is returned then.
ProductDB LoadProductDB(const std::string& path);
// The same from a file already read and parsed (the parse's own result is reported as above).
// `problems`, when given, receives a record of every line of the load's error text; `places`,
// the element of every entry read (as ProductDBPlaces says); `values`, every number read.
ProductDB LoadProductDB(const valkor::ParsedXmlFile& file,
                        valkor::LoadProblemSink* problems = nullptr,
                        ProductDBPlaces* places = nullptr,
                        valkor::importers::ValueObserver* values = nullptr);

}  // namespace brenk
