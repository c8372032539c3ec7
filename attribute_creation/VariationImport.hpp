#pragma once

// The import step of the create action: the one entry the controller needs, free of host types.

#include <memory>
#include <ostream>
#include <vector>

#include "support/CreateProblem.hpp"

namespace valkor::ac {
class Attribute;
class AttributeDatabase;
}  // namespace valkor::ac

namespace brenk {

class ProductVariation;

// Creates in the open project, or overwrites there, every attribute the variation names, in the
// order CollectAttributes gives them, each referenced attribute before the one that refers to
// it and each attribute at most once. Writes each attribute's project GUID back into it.
//
// Reports: a name the database lacks gives one "Attribute was not found in xml: " line on the
// database's error stream, and the rest is still imported. An attribute that is not created
// gives one line on `errors`: a texture name longer than 255 UTF-16 units ("Texture name too long
// for the host (at most 255 UTF-16 units) in attribute: " and the name), more skins or dashes
// than the host's 16-bit counts hold ("Too many ... for the host ..."), or a create or overwrite
// the host refused ("Host refused to create|overwrite KIND (error code 0xXXXXXXXX): " and the
// name). What refers to such an attribute gets the index of the project's attribute of its name
// (from an earlier run), or 0 when the project has none. Each line on `errors` also goes to
// `problems` as a record, when there is one.
//
// Throws valkor::ValkorException for a composite whose line components do not number its skins
// plus one, or for a reference that could not be imported; what was imported before stays in
// the project. Needs an installed host once there is anything to import (otherwise
// std::logic_error); a variation that names nothing makes no host call.
void ImportVariationAttributes(const ProductVariation& variation,
                               valkor::ac::AttributeDatabase& attributes, std::ostream& errors,
                               valkor::CreateProblemSink* problems = nullptr);

// The same import on a model that is only read, so that several creates may share it at once:
// the project GUIDs stay in the import's own table, and a name the database lacks gives its line
// on `missingNames` instead.
void ImportVariationAttributes(const ProductVariation& variation,
                               const valkor::ac::AttributeDatabase& attributes,
                               std::ostream& errors, std::ostream& missingNames,
                               valkor::CreateProblemSink* problems = nullptr);

// The import of attributes collected beforehand (such as every attribute a catalogue's
// variations name, each once) on a model that is only read, as the form above: each referenced
// attribute before the one that refers to it, each attribute at most once. Reports and throws as
// above; what was imported before a throw stays in the project.
void ImportCollectedAttributes(const std::vector<std::shared_ptr<valkor::ac::Attribute>>& collected,
                               std::ostream& errors, valkor::CreateProblemSink* problems = nullptr);

}  // namespace brenk
