#pragma once

#include <initializer_list>
#include <string>

#include "attributes/AttributeDatabase.hpp"

// Small attribute-file fixtures: builders for elements with every required value present, so
// that a test states only what it is about, and a loader that goes through a real file.
namespace bpm::testing::attribute_xml {

// A Fill element whose common part is valid (pattern FF00FF00FF00FF00, angle 0, spacing 1, 1);
// `body` follows the common part.
std::string Fill(const std::string& type, int idx, const std::string& name,
                 const std::string& body = "");
std::string SymbolFill(int idx, const std::string& name, const std::string& body = "");
std::string VectorFill(int idx, const std::string& name, const std::string& body = "");
// An OffsetedFillLine with frequency 2, angle 45, offset line 0.5 and offset (1, 2), then
// `partLengths`.
std::string OffsetedLine(const std::string& partLengths);
// One LinePartLen element per value.
std::string Parts(std::initializer_list<const char*> values);
// With its required texture values (texture "tex.png").
std::string ImageFill(int idx, const std::string& name);

// A Material with every required value; `extra` is appended to its children.
std::string Material(int idx, const std::string& name, int fillIndex,
                     const std::string& extra = "");
// A BuildingMaterial with only the required values; `extra` is appended.
std::string BuildingMaterial(int idx, const std::string& name, int cutFill, int cutMaterial,
                             const std::string& extra = "");
std::string Composite(int idx, const std::string& name, const std::string& body = "");
std::string Skin(int buildingMaterialIndex,
                 const std::string& extra = "<FlagBits>SkinIsCore</FlagBits>");

std::string Group(const std::string& type, const std::string& content);
std::string File(const std::string& groups);

// `text` with the first occurrence of `from` replaced by `to`; `from` must occur.
std::string Replace(std::string text, const std::string& from, const std::string& to);

// Writes `xml` to a temporary file, loads it and removes the file.
valkor::ac::AttributeDatabase Load(const std::string& xml);

}  // namespace bpm::testing::attribute_xml
