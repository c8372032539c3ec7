/*
 * Lets a visitor handle a surface material and writes its values as labelled text. Print starts
 * with the base class's output, then adds colours, reflections, scalar values, the optional fill's
 * name and finally the texture, whose layout is left to a shared helper. Every step writes to the
 * caller's stream, which is returned for chaining.
 */
#include "attributes/SurfaceMaterialAttribute.hpp"

#include "attributes/AttributePrinting.hpp"
#include "attributes/AttributeVisitor.hpp"
#include "support/TextConversion.hpp"

namespace valkor::ac {

namespace {

std::ostream& PrintColor(std::ostream& stream, const char* label, const ColorRGB& color) {
    return stream << label << " RGB: (" << color.red << "," << color.green << "," << color.blue
                  << ")" << std::endl;
}

}  // namespace

void SurfaceMaterialAttribute::Accept(AttributeVisitor& visitor) {
    visitor.Visit(shared_from_this());
}

std::ostream& SurfaceMaterialAttribute::Print(std::ostream& stream) const {
    Attribute::Print(stream);
    PrintColor(stream, "SurfaceColor", surfaceColor);
    PrintColor(stream, "EmissionColor", emissionColor);
    PrintColor(stream, "SpecularColor", specularColor);
    stream << "Reflections (ambient, diffuse, specular): [" << ambientReflection << ","
           << diffuseReflection << "," << specularReflection << "]" << std::endl;
    stream << "Transparency: " << transparency << std::endl;
    stream << "Shine: " << shine << std::endl;
    stream << "Attenuations (transparency, emission): [" << transparencyAttenuation << ","
           << emissionAttenuation << "]" << std::endl;
    // The fill may be empty, and then its name line is left out; the colour index below is a
    // member of the material itself, so it is printed either way.
    if (fill) {
        stream << "Fillname: " << ToUtf8(fill->name) << std::endl;
    }
    stream << "FillColorIndex: " << fillColor << std::endl;
    stream << "Texture data below:" << std::endl;
    return detail::PrintTexture(stream, textureName, textureStatus, textureSizeX, textureSizeY,
                                textureRotation);
}

}  // namespace valkor::ac
