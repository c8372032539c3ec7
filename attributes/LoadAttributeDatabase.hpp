#pragma once

#include <string>

#include "attributes/AttributeDatabase.hpp"
#include "attributes/AttributePlaces.hpp"
#include "support/LoadProblem.hpp"
#include "support/ParsedXmlFile.hpp"
#include "support/ValueObserver.hpp"

namespace valkor::ac {

// Loads an attribute file (UTF-8 path) whose root is "AttributeFile/RegisteredAttributes".
// Throws valkor::FileNotFoundException when it does not open, valkor::ValkorException when the
// root is missing, and whatever the AttributeDatabase's reading throws; no partial database
// survives. The returned database's error text is the load's problems followed by one "\n".
AttributeDatabase LoadAttributeDatabase(const std::string& path);
// The same from a file already read and parsed (the parse's own result is reported as above).
// `problems`, when given, receives a record of every line of the load's error text, and one
// without a line for each reference by index of 1 or more that names nothing; `places`,
// the element of every attribute read (as AttributePlaces says); `values`, every number read.
AttributeDatabase LoadAttributeDatabase(const ParsedXmlFile& file,
                                        LoadProblemSink* problems = nullptr,
                                        AttributePlaces* places = nullptr,
                                        importers::ValueObserver* values = nullptr);

}  // namespace valkor::ac
