#include "platform/host/AttributeRecords.hpp"

#include <atomic>

namespace {

// One count per process: this library is shared by the program and its modules.
std::atomic<std::size_t> liveTextureImages{0};

}  // namespace

API_TextureImage::API_TextureImage(const GS::UniString& textureName) : textureName(textureName) {
    ++liveTextureImages;
}

API_TextureImage::~API_TextureImage() {
    --liveTextureImages;
}

std::size_t API_TextureImage::LiveCount() {
    return liveTextureImages;
}
