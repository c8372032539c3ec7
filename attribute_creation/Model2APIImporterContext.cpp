/*
 * Keeps the table that lets attributes sharing a reference import it once. Import looks there
 * first, then sends the attribute through the visitor; the import step this leads to calls
 * Register, which fills the table and sets lastStatus, and Import returns that status. Referenced
 * attributes pass through the same table and lastStatus, so the outermost registration has to come
 * last.
 */
#include "attribute_creation/Model2APIImporterContext.hpp"

#include <stdexcept>
#include <streambuf>

#include "attribute_creation/Model2APIVisitor.hpp"
#include "support/ValkorException.hpp"

namespace valkor::ac::interop {

namespace {

class DiscardingBuffer : public std::streambuf {
protected:
    // An eof result would put the stream into a failed state; not_eof turns even an eof argument
    // into another value.
    int_type overflow(int_type character) override { return traits_type::not_eof(character); }
    std::streamsize xsputn(const char_type*, std::streamsize count) override { return count; }
};

}  // namespace

int Model2APIImporterContext::ImportConfiguration::ExistingAttributePolicy(
    const AttributeAPIResourceBase&) const {
    return 1;
}

Model2APIImporterContext::Model2APIImporterContext(
    std::ostream& errors, std::unique_ptr<ImportConfiguration> configuration)
    : configuration(configuration ? std::move(configuration)
                                  : std::make_unique<ImportConfiguration>()),
      errors(&errors) {}

// Defined here, where Model2APIVisitor.hpp is included: the header only forward-declares the
// visitor, and unique_ptr needs the complete type to delete it.
Model2APIImporterContext::~Model2APIImporterContext() = default;

void Model2APIImporterContext::SetVisitor(std::unique_ptr<detail::Model2APIVisitor> newVisitor) {
    visitor = std::move(newVisitor);
}

ImportStatus Model2APIImporterContext::Import(const std::shared_ptr<Attribute>& attribute) {
    if (!attribute) {
        throw std::invalid_argument("Model2APIImporterContext::Import: no attribute");
    }
    if (table.contains(attribute.get())) {
        lastStatus = ImportStatus::AlreadyImported;
        return lastStatus;
    }
    if (!visitor) {
        throw std::logic_error("Model2APIImporterContext::Import: no visitor was set");
    }
    attribute->Accept(*visitor);
    return lastStatus;
}

std::int16_t Model2APIImporterContext::IndexOf(const std::shared_ptr<Attribute>& attribute) const {
    const ImportedAttribute* imported = Find(attribute);
    if (imported == nullptr) {
        throw ValkorException("Attribute not imported yet :(");
    }
    // Can be 0 or the index of an existing same-named attribute when the import was rejected or
    // refused; being in the table does not mean created.
    return imported->index;
}

void Model2APIImporterContext::Register(const std::shared_ptr<Attribute>& attribute,
                                        const ImportedAttribute& imported, ImportStatus status) {
    table.insert_or_assign(attribute.get(), imported);
    lastStatus = status;
}

const ImportedAttribute* Model2APIImporterContext::Find(
    const std::shared_ptr<Attribute>& attribute) const {
    const auto found = table.find(attribute.get());
    return found == table.end() ? nullptr : &found->second;
}

std::ostream& Model2APIImporterContext::DiscardedLines() {
    static DiscardingBuffer buffer;
    static std::ostream stream(&buffer);
    return stream;
}

}  // namespace valkor::ac::interop
