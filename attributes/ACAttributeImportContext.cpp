/*
 * Turns the elements of an attribute file into model attributes, with one Read overload for each
 * concrete kind. A Read first takes the name and index and registers the attribute, then reads the
 * kind's own values from the child elements. References between attributes are looked up among
 * those registered so far, so fills have to be read before surface materials, both before building
 * materials, and these before composites. A missing required value ends the Read with an
 * exception, whereas an unresolved reference or an unpaired dash is at most reported and reading
 * goes on.
 */
#include "attributes/ACAttributeImportContext.hpp"

#include <cstring>
#include <glm/vec2.hpp>
#include <limits>
#include <string>
#include <utility>

#include "attributes/AttributeCodes.hpp"
#include "attributes/AttributeRecordReaders.hpp"
#include "attributes/ChildValueReader.hpp"
#include "support/LoadProblem.hpp"
#include "support/TextConversion.hpp"
#include "support/ValkorException.hpp"
#include "support/XmlQuery.hpp"

namespace valkor::ac {

namespace {

using detail::ChildValueReader;
using importers::ReadRequired;
using importers::ValueOf;

// The value of one element found by walking the children directly.
template <class T>
T ElementValue(const pugi::xml_node& element) {
    return ValueOf<T>(pugi::xpath_node(element));
}

// As ReadRequired for the query "@" + name, without parsing the query.
template <class T>
T RequiredXmlAttribute(const pugi::xml_node& node, const char* name, const char* query) {
    const pugi::xml_attribute attribute = node.attribute(name);
    // When the attribute is absent the query is run after all, so that ReadRequired raises its
    // usual error for a missing value.
    return attribute ? ValueOf<T>(pugi::xpath_node(attribute, node)) : ReadRequired<T>(node, query);
}

// Calls `read` for every element matching the path "outer/inner", in document order.
template <class Read>
void ForEachAtPath(const pugi::xml_node& node, const char* outer, const char* inner, Read read) {
    // Repeated outer elements act as one list: two groups with two and three inner elements give
    // five calls. When nothing matches, `read` is not called and no error is raised.
    for (const pugi::xml_node group : node.children(outer)) {
        for (const pugi::xml_node element : group.children(inner)) {
            read(element);
        }
    }
}

// The attribute file's booleans are case-sensitive: only the exact text "true" is true.
bool IsTrue(const char* text) {
    // Texts such as "True" or "1" therefore count as false. The text must not be null, as strcmp
    // would read through it.
    return std::strcmp(text, "true") == 0;
}

// The host's long is 32 bits wide; a wider value does not fit and gives 0 like any other.
std::int32_t ToHostLong(long value) {
    // Matters where long has 64 bits: 2147483648 becomes 0 there instead of wrapping round to a
    // negative number. Where long has 32 bits the test always holds.
    const bool fits = value >= std::numeric_limits<std::int32_t>::min() &&
                      value <= std::numeric_limits<std::int32_t>::max();
    return fits ? static_cast<std::int32_t>(value) : 0;
}

}  // namespace

template <class T, class Key>
std::shared_ptr<T> ACAttributeImportContext::Resolve(const pugi::xml_node& owner,
                                                     const pugi::xml_node& element,
                                                     ChildValueReader& values, const char* name,
                                                     const char* field) {
    const Key key = values.Required<Key>(name);
    // Finds only what was registered earlier in the load. A reference to an element further down
    // the file stays empty, even though its target will be read later.
    std::shared_ptr<T> found = Find<T>(key);
    // Below 1 an index names no attribute on purpose.
    if (!found && key >= 1 && HasProblemSink()) {
        LoadProblem problem;
        problem.kind = LoadProblemKind::UnresolvedReference;
        // Not the reader's Find: it hands each child out once.
        problem.element = element.child(name);
        // Kept apart from `name` because the two can differ: for a composite's skin the child is
        // "BuildingMaterialIndex" but the field is "Skin/BuildingMaterialIndex".
        problem.field = field;
        // The name comes from `owner`, since `element` may be a nested part such as a skin. An
        // attribute named Wall with the unknown index 12 gives the ids "Wall" and "12".
        problem.ids = {owner.attribute("Name").value(), std::to_string(key)};
        Report(std::move(problem));
    }
    return found;
}

// Has to run before the rest of a Read, because later steps use the name and key it sets, for
// instance in the error text for a bad fill pattern.
void ACAttributeImportContext::ReadAttribute(const pugi::xml_node& node,
                                             const std::shared_ptr<Attribute>& attribute,
                                             std::int32_t& key) {
    attribute->name = RequiredXmlAttribute<std::wstring>(node, "Name", "@Name");
    const pugi::xml_attribute idx = node.attribute("Idx");
    // A present index goes through ObservedNumber, so the value observer is passed along with the
    // element; an absent one is left to ReadRequired, which throws.
    key =
        idx ? importers::ObservedNumber<std::int32_t>(idx.value(), GetValueObserver(), node, "Idx")
            : ReadRequired<std::int32_t>(node, "@Idx");
    // Happens before the kind's own values are read, so when one of those throws, the attribute
    // has already been registered with only part of its data.
    Register<Attribute>(attribute, key);
}

// Shares the caller's `values` reader, so that the caller can go on with the children that belong
// to its own kind of fill.
template <class Fill>
void ACAttributeImportContext::ReadFill(const pugi::xml_node& node, ChildValueReader& values,
                                        const std::shared_ptr<Fill>& fill, std::int32_t& key) {
    ReadAttribute(node, fill, key);
    const auto pattern = detail::ParseFillPattern(values.Text("Pattern"));
    if (!pattern) {
        throw ValkorException("Invalid Pattern in fill Idx=" + std::to_string(key) +
                              " Name=" + ToUtf8(fill->name) + ": 16 hexadecimal digits expected");
    }
    fill->pattern = *pattern;
    fill->angle = values.Required<double>("Angle");
    // The file format reports a missing spacing as a missing coordinate.
    fill->spacingX = values.Required<double, glm::dvec2>("XSpace");
    fill->spacingY = values.Required<double, glm::dvec2>("YSpace");
    // Materials refer to a fill without knowing its concrete kind and look it up as FillAttribute.
    // Without this second registration those references would stay empty.
    Register<FillAttribute>(fill, key);
    // Tokens add up as bits: "SectionFill|DrawingFill" gives 2 + 4 = 6.
    fill->flags = detail::ParseFillFlags(values.Text("Flags"));
    fill->c1 = values.Coordinate("C1");
    fill->c2 = values.Coordinate("C2");
}

void ACAttributeImportContext::Read(const pugi::xml_node& node,
                                    std::shared_ptr<SymbolFillAttribute>& fill, std::int32_t& key) {
    ChildValueReader values(node, GetValueObserver());
    ReadFill(node, values, fill, key);
    // Each line gets its own reader, as its coordinates are children of the SFLine element and not
    // of the fill. A fill without any SFLine is accepted and has no lines.
    ForEachAtPath(node, "SymbolFillData", "SFLine", [&](const pugi::xml_node& element) {
        ChildValueReader line(element, GetValueObserver());
        const glm::dvec2 begin = line.Coordinate("BeginCoord");
        const glm::dvec2 end = line.Coordinate("EndCoord");
        fill->lines.push_back({begin, end});
    });
}

void ACAttributeImportContext::Read(const pugi::xml_node& node,
                                    std::shared_ptr<VectorFillAttribute>& fill, std::int32_t& key) {
    ChildValueReader values(node, GetValueObserver());
    ReadFill(node, values, fill, key);
    ForEachAtPath(node, "VectorFillData", "OffsetedFillLine", [&](const pugi::xml_node& element) {
        ChildValueReader lineValues(element, GetValueObserver());
        VectorFillLine line;
        line.frequency = lineValues.Required<double>("Frequency");
        line.angle = lineValues.Required<double>("Angle");
        line.offsetLine = lineValues.Required<double>("OffsetLine");
        line.offset = lineValues.Coordinate("Offset");
        // The parts alternate, starting with a dash: lengths 5, 2, 1 give the dashes 5 and 1 and
        // the gap 2. The last dash then has no gap and is removed below, which leaves the pair (5,
        // 2).
        bool isDash = true;
        for (const pugi::xml_node part : element.children("LinePartLen")) {
            (isDash ? line.dashes : line.gaps)
                .push_back(importers::ObservedNumber<double>(
                    importers::detail::NodeText(pugi::xpath_node(part)), GetValueObserver(), part));
            isDash = !isDash;
        }
        // Because a dash comes first, the dashes can outnumber the gaps by one at most, so a
        // single removal evens them out. This matters later: VectorFillResource draws a line solid
        // when the two counts differ.
        if (line.dashes.size() > line.gaps.size()) {
            line.dashes.pop_back();
            const std::string name = ToUtf8(fill->name);
            LoadProblem problem;
            problem.kind = LoadProblemKind::UnpairedLinePart;
            problem.line = "Unpaired LinePartLen ignored in fill " + name;
            problem.element = element;
            problem.ids = {name};
            // Called without asking for a problem sink, unlike in Resolve, because this problem
            // also has a text line for the error stream.
            Report(std::move(problem));
        }
        fill->lines.push_back(std::move(line));
    });
}

void ACAttributeImportContext::Read(const pugi::xml_node& node,
                                    std::shared_ptr<ImageFillAttribute>& fill, std::int32_t& key) {
    ChildValueReader values(node, GetValueObserver());
    ReadFill(node, values, fill, key);
    // Required here, whereas a surface material may lack its texture name.
    fill->textureName = values.Required<std::wstring>("TextureName");
    fill->textureStatus = values.Required<std::int16_t>("TextureStatus");
    fill->textureSizeX = values.Required<double>("TextureXSize");
    fill->textureSizeY = values.Required<double>("TextureYSize");
    fill->textureRotation = values.Required<double>("TextureRotAng");
}

void ACAttributeImportContext::Read(const pugi::xml_node& node,
                                    std::shared_ptr<SurfaceMaterialAttribute>& material,
                                    std::int32_t& key) {
    ReadAttribute(node, material, key);
    SurfaceMaterialAttribute& m = *material;
    ChildValueReader values(node, GetValueObserver());
    // The values from Type to EmissionColor lie one level deeper, inside ImageAttributes, and need
    // a reader of their own. Those from FillIndex on are again children of the material element
    // itself.
    ChildValueReader image(node, values.Find("ImageAttributes"), "ImageAttributes",
                           GetValueObserver());
    m.materialType = image.Required<std::int16_t>("Type");
    m.ambientReflection = image.Required<std::int16_t>("AmbientReflection");
    m.diffuseReflection = image.Required<std::int16_t>("DiffuseReflection");
    m.specularReflection = image.Required<std::int16_t>("SpecularReflection");
    m.transparency = image.Required<std::int16_t>("Transparency");
    m.shine = image.Required<std::int16_t>("Shine");
    m.transparencyAttenuation = image.Required<std::int16_t>("TransparencyAttenuation");
    m.emissionAttenuation = image.Required<std::int16_t>("EmissionAttenuation");
    m.surfaceColor = image.Required<ColorRGB>("SurfaceColor");
    m.specularColor = image.Required<ColorRGB>("SpecularColor");
    m.emissionColor = image.Required<ColorRGB>("EmissionColor");
    m.fill = Resolve<FillAttribute, std::int32_t>(node, node, values, "FillIndex", "FillIndex");
    m.fillColor = values.Required<std::int16_t>("FillColor");
    m.textureStatus = values.Required<std::int16_t>("TextStatus");
    m.textureSizeX = values.Required<double>("XSize");
    m.textureSizeY = values.Required<double>("YSize");
    m.textureRotation = values.Required<double>("RotationAngle");
    // Every Name child is converted, so a malformed one fails even when a later one follows.
    for (const pugi::xml_node name : node.children("Name")) {
        // The last Name child wins, and with none the texture name keeps its default. These
        // children are separate from the XML attribute "Name", which holds the material's own
        // name.
        m.textureName = ElementValue<std::wstring>(name);
    }
}

void ACAttributeImportContext::Read(const pugi::xml_node& node,
                                    std::shared_ptr<BuildingMaterialAttribute>& material,
                                    std::int32_t& key) {
    ReadAttribute(node, material, key);
    BuildingMaterialAttribute& m = *material;
    ChildValueReader values(node, GetValueObserver());
    m.id = values.Required<std::wstring>("ID");
    // XML names are case-sensitive, so the unusual capital must stay: with another spelling the
    // value would silently become the empty default.
    m.manufacturer = values.Optional<std::wstring>("ManuFacturer", std::wstring());
    m.description = values.Optional<std::wstring>("Description", std::wstring());
    m.connectionPriority = ToHostLong(values.Required<long>("ConnPriority"));
    // The index is read as a 16-bit number here, while a surface material reads its FillIndex with
    // 32 bits.
    m.cutFill = Resolve<FillAttribute, std::int16_t>(node, node, values, "CutFill", "CutFill");
    m.cutFillPen = values.Required<std::int16_t>("CutFillPen");
    m.cutFillBackgroundPen = values.Required<std::int16_t>("CutFillBackgroundPen");
    m.cutMaterial = Resolve<SurfaceMaterialAttribute, std::int16_t>(node, node, values,
                                                                    "CutMaterial", "CutMaterial");
    // Every CutFillOrientation text gives the project-origin orientation, 0.
    m.cutFillOrientation = 0;
    m.thermalConductivity = values.Required<double>("ThermalConductivity");
    m.density = values.Required<double>("Density");
    m.heatCapacity = values.Required<double>("HeatCapacity");
    // An absent value becomes 0.0, so afterwards the model cannot tell "not given" from a real
    // zero. The same holds for the embodied carbon.
    m.embodiedEnergy = values.Optional<double>("EmbodiedEnergy", 0.0);
    m.embodiedCarbon = values.Optional<double>("EmbodiedCarbon", 0.0);
    m.showUncutLines = IsTrue(values.Text("ShowUncutLines"));
    m.collisionDetection = IsTrue(values.Text("CollisionDetection"));
}

void ACAttributeImportContext::Read(const pugi::xml_node& node,
                                    std::shared_ptr<CompositeAttribute>& composite,
                                    std::int32_t& key) {
    ReadAttribute(node, composite, key);
    ChildValueReader values(node, GetValueObserver());
    composite->flags = detail::ParseCompositeFlags(values.Text("Flags"));
    composite->totalThickness = values.Required<double>("TotalThickness");
    for (const pugi::xml_node element : node.children("Skin")) {
        ChildValueReader skinValues(element, GetValueObserver());
        CompositeSkin skin;
        // If the material is not found, the skin is still added with an empty pointer, so the
        // number and order of the skins stay as in the file.
        skin.buildingMaterial = Resolve<BuildingMaterialAttribute, std::int16_t>(
            node, element, skinValues, "BuildingMaterialIndex", "Skin/BuildingMaterialIndex");
        skin.endFacePen = skinValues.Required<std::int32_t>("EndFacePen");
        skin.thickness = skinValues.Required<double>("FillThickness");
        // Takes one token only, unlike the composite's own flags: "SkinIsCore" gives 2, but two
        // tokens joined by "|" give 0.
        skin.flags = detail::ParseSkinFlags(skinValues.Text("FlagBits"));
        composite->skins.push_back(std::move(skin));
    }
    // The count is not checked while loading. The later import into the project throws unless
    // there is one more line component than skins, for example four for three skins.
    for (const pugi::xml_node element : node.children("SkinFaceLine")) {
        composite->lineComponents.push_back(
            importers::XmlElementReader<CompositeLineComponent>::Read(element, GetValueObserver()));
    }
}

}  // namespace valkor::ac
