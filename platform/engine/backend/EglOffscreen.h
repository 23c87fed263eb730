#pragma once

#include <memory>
#include <string>

namespace engine::backend {

/// A GL ES 3.0 context without a window (Mesa surfaceless or a pbuffer), drawing the
/// screen into a framebuffer of a fixed size. For headless screenshots and GL tests.
class EglOffscreen {
public:
    /// Null with `error` set when no context can be made here.
    static std::unique_ptr<EglOffscreen> Create(int width, int height, std::string& error);
    ~EglOffscreen();
    EglOffscreen(const EglOffscreen&) = delete;
    EglOffscreen& operator=(const EglOffscreen&) = delete;

    unsigned Framebuffer() const { return _fbo; }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    EglOffscreen() = default;
    void* _display = nullptr;
    void* _context = nullptr;
    void* _surface = nullptr;
    unsigned _fbo = 0, _color = 0;
    int _width = 0, _height = 0;
};

}  // namespace engine::backend
