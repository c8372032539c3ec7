#include "platform/host/AttributeRecords.hpp"

#include "platform/host/SpreadCount.hpp"

namespace {

// One count per process: this library is shared by the program and its modules.
constinit platform::SpreadCount liveTextureImages;

}  // namespace

API_TextureImage::API_TextureImage(const GS::UniString& textureName) : textureName(textureName) {
    liveTextureImages.Add();
}

API_TextureImage::~API_TextureImage() {
    liveTextureImages.Remove();
}

std::size_t API_TextureImage::LiveCount() {
    return liveTextureImages.Total();
}
