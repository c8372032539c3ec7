/*
 * Sends an image fill to its visitor overload and prints the inherited lines, then the reference
 * vectors and the texture.
 */
#include "attributes/ImageFillAttribute.hpp"

#include "attributes/AttributePrinting.hpp"
#include "attributes/AttributeVisitor.hpp"

namespace valkor::ac {

void ImageFillAttribute::Accept(AttributeVisitor& visitor) {
    visitor.Visit(shared_from_this());
}

std::string ImageFillAttribute::TypeName() const {
    return "ImageFill";
}

std::ostream& ImageFillAttribute::Print(std::ostream& stream) const {
    // This already writes the name and GUID through Attribute::Print, so calling that here too
    // would repeat them.
    FillAttribute::Print(stream);
    detail::PrintReferenceVectors(stream, c1, c2);
    stream << "Texture data below" << std::endl;
    return detail::PrintTexture(stream, textureName, textureStatus, textureSizeX, textureSizeY,
                                textureRotation);
}

}  // namespace valkor::ac
