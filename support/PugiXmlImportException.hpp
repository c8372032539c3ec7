#pragma once

#include <stdexcept>
#include <string>

#include "support/ImportTypeName.hpp"

namespace valkor::importers {

// A fault met while reading XML values. Deliberately not a ValkorException: it derives from
// std::runtime_error only. what() is "Xml ImportError: " followed by the message.
class PugiXmlImportException : public std::runtime_error {
public:
    explicit PugiXmlImportException(const std::string& message)
        : std::runtime_error("Xml ImportError: " + message) {}
};

// A record type T asked for from an XML attribute, which cannot hold a record.
template <class T>
class NotImportableFromXmlAttributeException : public PugiXmlImportException {
public:
    NotImportableFromXmlAttributeException()
        : PugiXmlImportException(ImportTypeName<T>() + " is not importable from xml_attribute!") {}
};

}  // namespace valkor::importers
