#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace brenk {

class ProductVariation;
class VariationUsageImplementation;

// One ArchiCAD tool a variation can become. Usages hold no data and never change, so one object
// may serve any number of variations (see SharedVariationUsage).
class VariationUsage {
public:
    // The kind number: 0 wall, 1 slab, 2 roof, 3 fill, 4 mesh, 5 object, 6 skylight.
    virtual int GetIndex() const = 0;
    // The kind's fixed ASCII label (the dialog shows a resource text instead).
    virtual std::wstring GetName() const = 0;
    // Calls the implementation's operation of this kind with the variation and the mode.
    virtual void Accept(VariationUsageImplementation& implementation,
                        const ProductVariation& variation, int symbol2DMode) const = 0;

    virtual ~VariationUsage() = default;
};

class WallUsage : public VariationUsage {
public:
    int GetIndex() const override { return 0; }
    std::wstring GetName() const override;
    void Accept(VariationUsageImplementation& implementation, const ProductVariation& variation,
                int symbol2DMode) const override;
};

class SlabUsage : public VariationUsage {
public:
    int GetIndex() const override { return 1; }
    std::wstring GetName() const override;
    void Accept(VariationUsageImplementation& implementation, const ProductVariation& variation,
                int symbol2DMode) const override;
};

class RoofUsage : public VariationUsage {
public:
    int GetIndex() const override { return 2; }
    std::wstring GetName() const override;
    void Accept(VariationUsageImplementation& implementation, const ProductVariation& variation,
                int symbol2DMode) const override;
};

class FillUsage : public VariationUsage {
public:
    int GetIndex() const override { return 3; }
    std::wstring GetName() const override;
    void Accept(VariationUsageImplementation& implementation, const ProductVariation& variation,
                int symbol2DMode) const override;
};

class MeshUsage : public VariationUsage {
public:
    int GetIndex() const override { return 4; }
    std::wstring GetName() const override;
    void Accept(VariationUsageImplementation& implementation, const ProductVariation& variation,
                int symbol2DMode) const override;
};

class ObjectUsage : public VariationUsage {
public:
    int GetIndex() const override { return 5; }
    std::wstring GetName() const override;
    void Accept(VariationUsageImplementation& implementation, const ProductVariation& variation,
                int symbol2DMode) const override;
};

// Kind 6; its labels name a roof system, while the applier works with the library part.
class SkylightUsage : public VariationUsage {
public:
    int GetIndex() const override { return 6; }
    std::wstring GetName() const override;
    void Accept(VariationUsageImplementation& implementation, const ProductVariation& variation,
                int symbol2DMode) const override;
};

// The number of usage kinds.
inline constexpr int kVariationUsageKinds = 7;

// The token of each kind, by kind number: the name of its switch in the product database, and
// the word the tools take for it.
inline constexpr std::array<std::string_view, kVariationUsageKinds> kVariationUsageTokens = {
    "wall", "slab", "roof", "fill", "mesh", "object", "skylight"};

// The token of kind `kind`, or an empty view for a number that is no kind.
constexpr std::string_view VariationUsageToken(int kind) {
    return kind >= 0 && kind < kVariationUsageKinds
               ? kVariationUsageTokens[static_cast<std::size_t>(kind)]
               : std::string_view();
}

// The one process-wide usage object of kind `kind` (0..6, as GetIndex numbers them); throws
// std::out_of_range for any other number. Handing every variation the same object saves one
// allocation per usage on large catalogues, and since a usage holds no state nothing can tell it
// from a private copy.
const std::shared_ptr<VariationUsage>& SharedVariationUsage(int kind);

}  // namespace brenk
