/*
 * Hands the pixels to stb_image_write as tightly packed RGBA rows, after checking that the buffer
 * covers the stated size.
 */
#include "platform/engine/Screenshot.h"

#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace engine
