/*
 * Creates CPU-side images and replaces their pixels, giving each image its own number and raising
 * its version with every accepted change.
 */
#include "platform/engine/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Texture::Texture(int width, int height, std::string name)
    : _width(std::max(1, width)), _height(std::max(1, height)), _name(std::move(name)) {
    static uint64_t next = 1;
    _uid = next++;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint8_t> rgba, std::string name) {
    auto t = std::make_shared<Texture>(width, height, std::move(name));
    t->SetPixels(std::move(rgba));
    return t;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = Create(1, 1, {255, 255, 255, 255}, "white");
    return white;
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    // A 2 by 3 texture needs exactly 24 bytes. A mismatch throws before anything is assigned, so
    // the old pixels and version stay.
    if (rgba.size() != static_cast<size_t>(_width) * _height * 4)
        throw std::invalid_argument("texture '" + _name + "': pixel data does not match its size");
    _pixels = std::move(rgba);
    ++_version;
}

}  // namespace engine
