/*
 * Converts single catalogue entries into JSON objects, reading the entry and changing nothing. The
 * attribute converters write plain values directly and hand each referenced attribute to the
 * caller's function, so an entry never nests the full content of another one. The small helpers
 * above them give points, colours, usages and attribute names one shape wherever they appear.
 * Members keep the order in which they are inserted, so reordering a list here changes the output.
 */
#include "catalogue_json/EntryJson.hpp"

#include <boost/uuid/uuid_io.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "attributes/AttributePrinting.hpp"
#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SymbolFillAttribute.hpp"
#include "attributes/VectorFillAttribute.hpp"
#include "catalogue/VariationUsage.hpp"
#include "support/TextConversion.hpp"

namespace brenk::catalogue_json {

namespace {

using valkor::ToUtf8;
namespace ac = valkor::ac;

Json Point(const glm::dvec2& point) {
    return Json::array({point.x, point.y});
}

Json Color(const ac::ColorRGB& color) {
    return {{"red", color.red}, {"green", color.green}, {"blue", color.blue}};
}

Json UsageNames(const ProductVariation& variation) {
    // Starting from an explicit array makes a variation without usages come out as [] and not as
    // null.
    Json json = Json::array();
    for (const auto& usage : variation.usages) {
        const std::string_view token = VariationUsageToken(usage->GetIndex());
        // A usage without a token still takes its place as null, so positions in the array keep
        // matching positions in variation.usages.
        json.push_back(token.empty() ? Json(nullptr) : Json(std::string(token)));
    }
    return json;
}

// These references are names held as text, so they are written as they stand, without an
// AttributeReference and without checking that such attributes exist.
Json AttributeNames(const AttributeIds& ids) {
    Json composites = Json::array();
    for (const auto& name : ids.composites) {
        composites.push_back(ToUtf8(name));
    }
    return {{"gsmObject", ToUtf8(ids.gsmObject)},
            {"fill2D", ToUtf8(ids.fill2D)},
            {"imageFill2D", ToUtf8(ids.imageFill2D)},
            {"buildingMaterial", ToUtf8(ids.buildingMaterial)},
            {"surfaceMaterial", ToUtf8(ids.surfaceMaterial)},
            {"composites", std::move(composites)}};
}

}  // namespace

Json FillJson(const ac::FillAttribute& fill) {
    // The members common to all fills go in first; whatever the concrete kind adds below is
    // appended after "angle".
    Json json = {{"kind", fill.TypeName()},
                 {"name", ToUtf8(fill.name)},
                 {"pattern", ac::detail::PatternText(fill.pattern)},
                 {"flags", fill.flags},
                 {"spacingX", fill.spacingX},
                 {"spacingY", fill.spacingY},
                 {"angle", fill.angle}};
    // The kind is found by the object's dynamic type, and at most one branch runs. A fill that
    // matches none of the three keeps just the common members.
    if (const auto* symbol = dynamic_cast<const ac::SymbolFillAttribute*>(&fill)) {
        json["c1"] = Point(symbol->c1);
        json["c2"] = Point(symbol->c2);
        Json lines = Json::array();
        // Each line becomes an object with two points, so a line from (0, 0) to (1, 2) gives
        // "begin" [0.0, 0.0] and "end" [1.0, 2.0].
        for (const auto& line : symbol->lines) {
            lines.push_back({{"begin", Point(line.begin)}, {"end", Point(line.end)}});
        }
        json["lines"] = std::move(lines);
    } else if (const auto* vector = dynamic_cast<const ac::VectorFillAttribute*>(&fill)) {
        json["c1"] = Point(vector->c1);
        json["c2"] = Point(vector->c2);
        Json lines = Json::array();
        for (const auto& line : vector->lines) {
            // The "angle" here belongs to the single line and sits inside its object, apart from
            // the fill's own "angle" at the top level.
            lines.push_back({{"frequency", line.frequency},
                             {"angle", line.angle},
                             {"offsetLine", line.offsetLine},
                             {"offset", Point(line.offset)},
                             {"dashes", line.dashes},
                             {"gaps", line.gaps}});
        }
        json["lines"] = std::move(lines);
    } else if (const auto* image = dynamic_cast<const ac::ImageFillAttribute*>(&fill)) {
        // An image fill has the same two corner members as the other kinds but no "lines" member,
        // so a reader must look at "kind" or test for the member first.
        json["c1"] = Point(image->c1);
        json["c2"] = Point(image->c2);
        json["textureName"] = ToUtf8(image->textureName);
        json["textureStatus"] = image->textureStatus;
        json["textureSizeX"] = image->textureSizeX;
        json["textureSizeY"] = image->textureSizeY;
        json["textureRotation"] = image->textureRotation;
    }
    return json;
}

Json SurfaceMaterialJson(const ac::SurfaceMaterialAttribute& material,
                         const AttributeReference& reference) {
    // The fill is passed on as a raw pointer that is null when the material has none, so the
    // function behind `reference` must accept null. It must also be callable, since an empty
    // std::function throws std::bad_function_call. "fillColor" is written as stored, while the
    // three colours before it become red, green and blue objects.
    return {{"name", ToUtf8(material.name)},
            {"guid", boost::uuids::to_string(material.guid)},
            {"materialType", material.materialType},
            {"ambientReflection", material.ambientReflection},
            {"diffuseReflection", material.diffuseReflection},
            {"specularReflection", material.specularReflection},
            {"transparency", material.transparency},
            {"shine", material.shine},
            {"transparencyAttenuation", material.transparencyAttenuation},
            {"emissionAttenuation", material.emissionAttenuation},
            {"surfaceColor", Color(material.surfaceColor)},
            {"specularColor", Color(material.specularColor)},
            {"emissionColor", Color(material.emissionColor)},
            {"fill", reference(material.fill.get())},
            {"fillColor", material.fillColor},
            {"textureStatus", material.textureStatus},
            {"textureSizeX", material.textureSizeX},
            {"textureSizeY", material.textureSizeY},
            {"textureRotation", material.textureRotation},
            {"textureName", ToUtf8(material.textureName)}};
}

Json BuildingMaterialJson(const ac::BuildingMaterialAttribute& material,
                          const AttributeReference& reference) {
    // Both "cutFill" and "cutMaterial" go through the same function, which sees them as plain
    // Attribute pointers. A function that needs to treat fills and materials differently has to
    // tell them apart by itself.
    return {{"name", ToUtf8(material.name)},
            {"guid", boost::uuids::to_string(material.guid)},
            {"id", ToUtf8(material.id)},
            {"manufacturer", ToUtf8(material.manufacturer)},
            {"description", ToUtf8(material.description)},
            {"connectionPriority", material.connectionPriority},
            {"cutFill", reference(material.cutFill.get())},
            {"cutFillPen", material.cutFillPen},
            {"cutFillBackgroundPen", material.cutFillBackgroundPen},
            {"cutMaterial", reference(material.cutMaterial.get())},
            {"cutFillOrientation", material.cutFillOrientation},
            {"thermalConductivity", material.thermalConductivity},
            {"density", material.density},
            {"heatCapacity", material.heatCapacity},
            {"embodiedEnergy", material.embodiedEnergy},
            {"embodiedCarbon", material.embodiedCarbon},
            {"showUncutLines", material.showUncutLines},
            {"collisionDetection", material.collisionDetection}};
}

Json CompositeJson(const ac::CompositeAttribute& composite, const AttributeReference& reference) {
    Json skins = Json::array();
    // Skins are written in the composite's own order, and their position in the array is the sole
    // record of that order. The same building material may therefore appear several times without
    // being merged.
    for (const auto& skin : composite.Skins()) {
        skins.push_back({{"buildingMaterial", reference(skin.buildingMaterial.get())},
                         {"thickness", skin.thickness},
                         {"endFacePen", skin.endFacePen},
                         {"flags", skin.flags}});
    }
    // The line components form an array of their own beside the skins; nothing in the output ties
    // a line to a skin except its position.
    Json lineComponents = Json::array();
    for (const auto& line : composite.LineComponents()) {
        lineComponents.push_back({{"lineType", line.lineType}, {"pen", line.pen}});
    }
    // The total thickness is the stored value and is not summed from the skins, so a total that
    // disagrees with them stays visible in the output.
    return {{"name", ToUtf8(composite.name)},
            {"flags", composite.flags},
            {"totalThickness", composite.totalThickness},
            {"skins", std::move(skins)},
            {"lineComponents", std::move(lineComponents)}};
}

Json PairJson(const IdNamePair& pair) {
    return {{"id", ToUtf8(pair.id)}, {"name", ToUtf8(pair.name)}};
}

// Adds the icon to what PairJson writes; the icon goes out as stored, without the UTF-8 conversion
// the two texts need.
Json HeadJson(const ProductDBElement& element) {
    return {{"id", ToUtf8(element.id)}, {"name", ToUtf8(element.name)}, {"icon", element.icon}};
}

// The variation's id, name and icon are left out, so a caller that wants the whole entry joins
// this with HeadJson. Colour and layout are written as id and name pairs, which keeps the object
// readable without the catalogue's lists.
Json VariationValuesJson(const ProductVariation& variation) {
    return {{"thickness", variation.thickness},
            {"tooltip", ToUtf8(variation.tooltip)},
            {"color", PairJson(variation.color)},
            {"layout", PairJson(variation.layout)},
            {"usages", UsageNames(variation)},
            {"bitmap2DEnabled", variation.bitmap2DEnabled},
            {"empty2DEnabled", variation.empty2DEnabled},
            {"attributeIds", AttributeNames(variation.attributeIds)}};
}

}  // namespace brenk::catalogue_json
