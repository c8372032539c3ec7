#pragma once

#include <cstdint>
#include <string>

#include "catalogue/ToolNeeds.hpp"
#include "catalogue/VariationUsageImplementation.hpp"
#include "support/CreateProblem.hpp"
#include "support/HasErrorStream.hpp"

namespace valkor::ac {
class AttributeDatabase;
}  // namespace valkor::ac

namespace brenk {

class ProductVariation;

// Turns a confirmed variation into the defaults of one host tool: finds the project indexes of
// the attributes the variation names (what the tool needs is PlanToolDefaults's to decide, with
// this object's look-ups), writes the tool's default settings through the current host,
// switches the toolbox to the tool and sends the host's settings request. Each missing attribute
// or index, a library part name too long for the host, and a host call of the tool's setter that
// the host refused ("Could not set the wall tool's defaults: ChangeElementDefaults failed (error
// code 0x80BB0001)", the first such call of the setter only) is one line on this object's error
// stream; nothing is thrown for them. A variation that leaves nothing to set (thickness 0, a
// library part the libraries lack) is silent. Every operation throws
// platform::NoHostError when no host is installed, and utf8::invalid_utf16 when a name it has to
// report is not valid UTF-16.
class ApplyVariationUsage : public VariationUsageImplementation,
                            public ToolNeedsLookUp,
                            public valkor::HasErrorStream {
public:
    // `attributes` is not owned and must outlive this object; it may be null, in which case every
    // attribute look-up finds nothing.
    explicit ApplyVariationUsage(const valkor::ac::AttributeDatabase* attributes);

    // The mode is ignored by the wall, object and skylight operations.
    void VisitWall(const ProductVariation& variation, int symbol2DMode) override;
    void VisitSlab(const ProductVariation& variation, int symbol2DMode) override;
    void VisitRoof(const ProductVariation& variation, int symbol2DMode) override;
    void VisitFill(const ProductVariation& variation, int symbol2DMode) override;
    void VisitMesh(const ProductVariation& variation, int symbol2DMode) override;
    void VisitObject(const ProductVariation& variation, int symbol2DMode) override;
    void VisitSkylight(const ProductVariation& variation, int symbol2DMode) override;

    // The project index of the attribute of that kind and name; -1 when the attribute file lacks
    // it ("Could not find reference for: " line unless the name is empty) and below 1 when the
    // project lacks it ("Could not find index of " line).
    std::int16_t LookUpFillIndex(const std::wstring& name) override;
    std::int16_t LookUpSurfaceMaterialIndex(const std::wstring& name) override;
    std::int16_t LookUpBuildingMaterialIndex(const std::wstring& name) override;
    std::int16_t LookUpCompositeIndex(const std::wstring& name) override;
    // LookUpCompositeIndex of the variation's first composite, or of the empty name.
    std::int16_t LookUpFirstCompositeIndex(const ProductVariation& variation);

    // The host's library part index of the file `name` + ".gsm"; 0 when there is none. A name
    // longer than the host's file-name field allows (251 UTF-16 units) is not searched: 0 and one
    // "Library part name too long for the host" line.
    std::int32_t LibraryPartIndex(const std::wstring& name) override;

    // What the last operation decided (PlanToolDefaults, asked through this object's look-ups)
    // and carried out; an empty plan before the first.
    const ToolPlan& LastPlan() const { return lastPlan; }

    // Also receives, as a record, each line written to the error stream from here on; null (the
    // default): none. Not owned.
    void SetProblemSink(valkor::CreateProblemSink* sink) { problems = sink; }
    valkor::CreateProblemSink* ProblemSink() const { return problems; }

private:
    void Apply(const ProductVariation& variation, int usage, int symbol2DMode);

    const valkor::ac::AttributeDatabase* attributes;
    ToolPlan lastPlan;
    valkor::CreateProblemSink* problems = nullptr;
};

}  // namespace brenk
