#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class FilterMode { Point, Bilinear };

/// RGBA8 image kept on the CPU; the GL backend uploads it when its version changes.
class Texture {
public:
    Texture(int width, int height, std::string name = "");
    virtual ~Texture() = default;

    static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint8_t> rgba, std::string name = "");
    /// A shared 1x1 white texture.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }
    /// Rows bottom to top, 4 bytes a pixel.
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    void SetPixels(std::vector<uint8_t> rgba);
    FilterMode Filter() const { return _filter; }
    void SetFilter(FilterMode f) {
        _filter = f;
        ++_version;
    }
    uint64_t Version() const { return _version; }
    /// Unique for the life of the process, so back ends can cache by it.
    uint64_t Uid() const { return _uid; }
    virtual bool IsRenderTarget() const { return false; }

protected:
    int _width;
    int _height;
    std::string _name;
    std::vector<uint8_t> _pixels;
    FilterMode _filter = FilterMode::Bilinear;
    uint64_t _version = 1;
    uint64_t _uid;
};

}  // namespace engine
