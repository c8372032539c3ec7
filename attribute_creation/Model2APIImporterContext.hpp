#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <unordered_map>

#include "attribute_creation/ImportStatus.hpp"
#include "attribute_creation/ImportedAttribute.hpp"
#include "attributes/Attribute.hpp"
#include "support/CreateProblem.hpp"

namespace valkor::ac::interop {

class AttributeAPIResourceBase;

namespace detail {
class Model2APIVisitor;
}  // namespace detail

// The state of one create action: turns model attributes into project attributes through the
// installed host, each at most once, and remembers the project index of every one it imported.
//
// Usage: build the context, hand it a visitor made with a pointer to it (SetVisitor), Import the
// attributes, drop the context.
class Model2APIImporterContext {
public:
    // Decides what happens to a same-named attribute that the project already holds.
    class ImportConfiguration {
    public:
        virtual ~ImportConfiguration() = default;
        // 1: the existing attribute is overwritten with the resource's data; anything else leaves
        // it alone. Here: 1 for every resource.
        virtual int ExistingAttributePolicy(const AttributeAPIResourceBase& resource) const;
        // Whether a created attribute's project GUID is also written into the model attribute
        // (it is always in the table). Here: true; a model that others read at the same time
        // must stay untouched.
        virtual bool WritesGuidsToModel() const { return true; }
    };

    // `errors` (not owned, must outlive the context) receives one line per attribute the host's
    // records cannot hold; by default such lines are discarded. Without a configuration, the
    // default one is used.
    explicit Model2APIImporterContext(std::ostream& errors = DiscardedLines(),
                                      std::unique_ptr<ImportConfiguration> configuration = {});
    ~Model2APIImporterContext();
    Model2APIImporterContext(const Model2APIImporterContext&) = delete;
    Model2APIImporterContext& operator=(const Model2APIImporterContext&) = delete;

    // Takes ownership of the visitor, which must point at this context.
    void SetVisitor(std::unique_ptr<detail::Model2APIVisitor> visitor);

    // Imports the attribute, its references first, unless the table holds it already
    // (AlreadyImported, no host call). An attribute of a class the visitor does not handle leaves
    // the table alone and returns the previous status. Throws what the import throws (see
    // IndexOf, and the composite's line-component check: valkor::ValkorException; a missing host:
    // std::logic_error), std::logic_error when no visitor was set and std::invalid_argument for an
    // empty pointer.
    ImportStatus Import(const std::shared_ptr<Attribute>& attribute);

    // The project index of an imported attribute; throws valkor::ValkorException
    // "Attribute not imported yet :(" for one that is not in the table.
    std::int16_t IndexOf(const std::shared_ptr<Attribute>& attribute) const;

    // Enters or replaces the attribute's table entry and makes `status` the last status.
    void Register(const std::shared_ptr<Attribute>& attribute, const ImportedAttribute& imported,
                  ImportStatus status);

    // The table entry of the attribute, or null.
    const ImportedAttribute* Find(const std::shared_ptr<Attribute>& attribute) const;

    // The status of the last registration, or AlreadyImported after a repeated import.
    ImportStatus LastStatus() const { return lastStatus; }
    const ImportConfiguration& Configuration() const { return *configuration; }
    std::ostream& Errors() { return *errors; }

    // Also receives, as a record, each line written to the error stream; null (the default): none.
    void SetProblemSink(valkor::CreateProblemSink* sink) { problems = sink; }
    valkor::CreateProblemSink* ProblemSink() const { return problems; }

    // A stream that swallows what is written to it.
    static std::ostream& DiscardedLines();

private:
    std::unique_ptr<ImportConfiguration> configuration;
    std::unique_ptr<detail::Model2APIVisitor> visitor;
    ImportStatus lastStatus = ImportStatus::Created;
    // Keyed by the attribute object's address, which the model keeps alive through the import;
    // no shared_ptr copies, whose counts the workers of a dry run would write side by side.
    std::unordered_map<const Attribute*, ImportedAttribute> table;
    std::ostream* errors;
    valkor::CreateProblemSink* problems = nullptr;
};

}  // namespace valkor::ac::interop
