/*
 * Streams an AttributeSet as XML in four groups: fills, surfaces, building materials, composites.
 * Entries refer to one another by number, and this order puts each referenced group ahead of the
 * one that refers to it. WriteAttributeFile calls WriteGroup for each group; WriteGroup walks the
 * copies and gives a CopyWriter every entry with its 1-based position. CopyWriter turns positions
 * into file numbers through ReplicaPlan, always with the size of the list the position belongs to.
 * Text goes to the XmlWriter in call order, so each element opened must be ended by the same path.
 */
#include "tools/catalogue_generator/AttributeFileWriter.hpp"

#include <string>

namespace brenk::generator {
namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// newly added kind. The empty string after it is reached only by a value outside the four
// enumerators.
const char* FillTypeName(FillKind kind) {
    switch (kind) {
        case FillKind::Solid:
            return "SolidFill";
        case FillKind::Symbol:
            return "SymbolFill";
        case FillKind::Vector:
            return "VectorFill";
        case FillKind::Image:
            return "ImageFill";
    }
    return "";
}

void WritePoint(XmlWriter& out, const char* name, Point point) {
    out.Start(name);
    out.LeafNumber("X", point.x);
    out.LeafNumber("Y", point.y);
    out.End(name);
}

void WriteColour(XmlWriter& out, const char* name, Rgb colour) {
    // The file's colour components are 16-bit: 255 becomes 65535.
    out.Start(name);
    // 257 is 65535 / 255, so both ends of the range map exactly: 0 stays 0, and 128 becomes 32896.
    // The LL suffix makes the product a long long.
    out.LeafInteger("Red", colour.red * 257LL);
    out.LeafInteger("Green", colour.green * 257LL);
    out.LeafInteger("Blue", colour.blue * 257LL);
    out.End(name);
}

// Leaves the element open after its Idx and Name attributes, so that the caller can add children.
// The caller must end it with the same element name.
void OpenAttribute(XmlWriter& out, const char* element, long long index, const std::string& name,
                   const std::string& suffix) {
    out.Open(element);
    out.Attribute("Idx", std::to_string(index));
    out.Attribute("Name", name, suffix);
    out.Close();
}

// Writes entries of one copy. It keeps references to the set, the plan and the writer, so all
// three must outlive it; the name suffix is worked out once, because it is the same for every
// entry of the copy.
class CopyWriter {
public:
    CopyWriter(const AttributeSet& attributes, const ReplicaPlan& plan, XmlWriter& out,
               std::size_t copy)
        : attributes(attributes), plan(plan), out(out), copy(copy), suffix(NameSuffix(copy)) {}

    // The position counts from 1 within the fills of one copy. The children common to all kinds
    // come first, then those of the fill's own kind.
    void Fill(const FillSpec& fill, int position) {
        OpenAttribute(out, "Fill", ReplicaPlan::Index(copy, position, attributes.fills.size()),
                      fill.name, suffix);
        out.Leaf("FillType", FillTypeName(fill.kind));
        out.Leaf("Pattern", fill.pattern);
        out.LeafNumber("Angle", fill.angle);
        out.LeafNumber("XSpace", fill.xSpace);
        out.LeafNumber("YSpace", fill.ySpace);
        out.Leaf("Flags", fill.flags);
        WritePoint(out, "C1", fill.c1);
        WritePoint(out, "C2", fill.c2);
        // The kind alone decides which extra data is written: hatch lines stored in a symbol fill
        // would be left out. A solid fill has no branch here and ends after its common children.
        if (fill.kind == FillKind::Symbol) {
            SymbolData(fill);
        } else if (fill.kind == FillKind::Vector) {
            VectorData(fill);
        } else if (fill.kind == FillKind::Image) {
            out.Leaf("TextureName", fill.textureName);
            out.LeafInteger("TextureStatus", fill.textureStatus);
            out.LeafNumber("TextureXSize", fill.textureSizeX);
            out.LeafNumber("TextureYSize", fill.textureSizeY);
            out.LeafNumber("TextureRotAng", fill.textureRotation);
        }
        out.End("Fill");
    }

    void Surface(const SurfaceSpec& surface, int position) {
        OpenAttribute(out, "Material",
                      ReplicaPlan::Index(copy, position, attributes.surfaces.size()), surface.name,
                      suffix);
        out.Start("ImageAttributes");
        out.LeafInteger("Type", surface.materialType);
        out.LeafInteger("AmbientReflection", surface.ambientReflection);
        out.LeafInteger("DiffuseReflection", surface.diffuseReflection);
        out.LeafInteger("SpecularReflection", surface.specularReflection);
        out.LeafInteger("Transparency", surface.transparency);
        out.LeafInteger("Shine", surface.shine);
        out.LeafInteger("TransparencyAttenuation", surface.transparencyAttenuation);
        out.LeafInteger("EmissionAttenuation", surface.emissionAttenuation);
        WriteColour(out, "SurfaceColor", surface.surfaceColor);
        WriteColour(out, "SpecularColor", surface.specularColor);
        WriteColour(out, "EmissionColor", surface.emissionColor);
        out.End("ImageAttributes");
        // The position refers to the fills, so the fill count is passed, not the surface count. It
        // is the same calculation that gives a fill its Idx, which makes the two numbers agree
        // within a copy.
        out.LeafInteger("FillIndex",
                        ReplicaPlan::Index(copy, surface.fill, attributes.fills.size()));
        out.LeafInteger("FillColor", surface.fillColor);
        out.LeafInteger("TextStatus", surface.textureStatus);
        out.LeafNumber("XSize", surface.textureSizeX);
        out.LeafNumber("YSize", surface.textureSizeY);
        out.LeafNumber("RotationAngle", surface.textureRotation);
        // This child holds the texture's name, while the Name attribute of the element holds the
        // surface's own. It gets no suffix, so all copies share one texture name.
        out.Leaf("Name", surface.textureName);
        out.End("Material");
    }

    void BuildingMaterial(const BuildingMaterialSpec& material, int position) {
        OpenAttribute(out, "BuildingMaterial",
                      ReplicaPlan::Index(copy, position, attributes.buildingMaterials.size()),
                      material.name, suffix);
        // The ID takes the id suffix, whereas the Name attribute above takes the name suffix.
        out.Leaf("ID", material.id, IdSuffix(copy));
        out.Leaf("ManuFacturer", "Brenk");
        out.Leaf("Description", material.description);
        out.LeafInteger("ConnPriority", material.connectionPriority);
        // References from building materials and composites go through the plan's ShortIndex,
        // while Idx values and a surface's fill use the static Index. The last argument must be
        // the size of the referenced list.
        out.LeafInteger("CutFill",
                        plan.ShortIndex(copy, material.cutFill, attributes.fills.size()));
        out.LeafInteger("CutFillPen", material.cutFillPen);
        out.LeafInteger("CutFillBackgroundPen", material.cutFillBackgroundPen);
        out.LeafInteger("CutMaterial",
                        plan.ShortIndex(copy, material.cutMaterial, attributes.surfaces.size()));
        out.Leaf("CutFillOrientation", "BuildingMaterialProjectOrigin");
        out.LeafNumber("ThermalConductivity", material.thermalConductivity);
        out.LeafNumber("Density", material.density);
        out.LeafNumber("HeatCapacity", material.heatCapacity);
        out.LeafNumber("EmbodiedEnergy", material.embodiedEnergy);
        out.LeafNumber("EmbodiedCarbon", material.embodiedCarbon);
        out.LeafBool("ShowUncutLines", material.showUncutLines);
        out.LeafBool("CollisionDetection", material.collisionDetection);
        out.End("BuildingMaterial");
    }

    void Composite(const CompositeSpec& composite, int position) {
        OpenAttribute(out, "CompositeWall",
                      ReplicaPlan::Index(copy, position, attributes.composites.size()),
                      composite.name, suffix);
        out.Leaf("Flags", composite.flags);
        // Summed from the skins at this moment, so it agrees with the FillThickness values below:
        // skins of 0.06 and 0.1 metres give 0.16.
        out.LeafNumber("TotalThickness", composite.TotalThickness());
        for (const SkinSpec& skin : composite.skins) {
            out.Start("Skin");
            out.LeafInteger(
                "BuildingMaterialIndex",
                plan.ShortIndex(copy, skin.buildingMaterial, attributes.buildingMaterials.size()));
            out.LeafInteger("EndFacePen", skin.endFacePen);
            out.LeafNumber("FillThickness", skin.thickness);
            out.Leaf("FlagBits", skin.flagBits);
            out.End("Skin");
        }
        // Lines follow after all the skins, not between them. The model expects one more line than
        // skins, so two skins come with three lines; the count is not checked here.
        for (const SkinLineSpec& line : composite.lines) {
            out.Start("SkinFaceLine");
            out.LeafInteger("LineType", line.lineType);
            out.LeafInteger("Pen", line.pen);
            out.End("SkinFaceLine");
        }
        out.End("CompositeWall");
    }

private:
    void SymbolData(const FillSpec& fill) {
        out.Start("SymbolFillData");
        for (const SymbolLine& line : fill.symbolLines) {
            out.Start("SFLine");
            WritePoint(out, "BeginCoord", line.begin);
            WritePoint(out, "EndCoord", line.end);
            out.End("SFLine");
        }
        out.End("SymbolFillData");
    }

    // The container element is written even when the fill has no hatch lines.
    void VectorData(const FillSpec& fill) {
        out.Start("VectorFillData");
        for (const HatchLine& line : fill.hatchLines) {
            out.Start("OffsetedFillLine");
            out.LeafNumber("Frequency", line.frequency);
            out.LeafNumber("Angle", line.angle);
            out.LeafNumber("OffsetLine", line.offsetLine);
            WritePoint(out, "Offset", line.offset);
            // The lengths alternate between dash and gap and carry no label, so only their order
            // tells them apart. An empty list writes no LinePartLen at all.
            for (double length : line.partLengths) {
                out.LeafNumber("LinePartLen", length);
            }
            out.End("OffsetedFillLine");
        }
        out.End("VectorFillData");
    }

    const AttributeSet& attributes;
    const ReplicaPlan& plan;
    XmlWriter& out;
    std::size_t copy;
    std::string suffix;
};

// The entries must be the list in the attribute set that the given CopyWriter method numbers by,
// since that method takes the count from the set and not from this argument.
template <typename Entry, typename Write>
void WriteGroup(XmlWriter& out, const char* type, const std::vector<Entry>& entries,
                const AttributeSet& attributes, const ReplicaPlan& plan, Write write) {
    out.Open("Attributes");
    out.Attribute("Type", type);
    out.Close();
    // Runs over attributeCopies, which may be fewer than the copies in the product file. All
    // copies of one group are written before the next group starts.
    for (std::size_t copy = 0; copy < plan.attributeCopies; ++copy) {
        CopyWriter writer(attributes, plan, out, copy);
        // Positions restart for every copy, and the increment before use makes them start at 1:
        // two copies of three entries get 1, 2, 3, 1, 2, 3. The copy number held by the writer
        // keeps their indices apart.
        int position = 0;
        for (const Entry& entry : entries) {
            (writer.*write)(entry, ++position);
        }
    }
    out.End("Attributes");
}

}  // namespace

// Closes the root element but leaves Finish to the caller, which either takes the text from it or
// completes a file with it.
void WriteAttributeFile(const AttributeSet& attributes, const ReplicaPlan& plan, XmlWriter& out) {
    out.Declaration();
    out.Start("AttributeFile");
    out.Start("RegisteredAttributes");
    WriteGroup(out, "Fill Types", attributes.fills, attributes, plan, &CopyWriter::Fill);
    WriteGroup(out, "Surfaces", attributes.surfaces, attributes, plan, &CopyWriter::Surface);
    WriteGroup(out, "Building Materials", attributes.buildingMaterials, attributes, plan,
               &CopyWriter::BuildingMaterial);
    WriteGroup(out, "Composite Structures", attributes.composites, attributes, plan,
               &CopyWriter::Composite);
    out.End("RegisteredAttributes");
    out.End("AttributeFile");
}

}  // namespace brenk::generator
