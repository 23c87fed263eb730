/*
 * Declares the renderer that takes a frame through BeginFrame, Draw and EndFrame and holds the GL
 * state that outlives a single pass. Programs are looked up by shader address and textures by a
 * 64-bit key, so both caches persist between calls. Copying is deleted because two renderers would
 * then hold the same GL object names.
 */
#pragma once

#include "platform/engine/IRenderer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class MaterialPropertyBlock;
class Shader;
class Texture;
}  // namespace engine

namespace engine::backend {

/// OpenGL ES 3.0 back end. Needs a current GL context for its whole life.
/// `screenFramebuffer` is where the screen's passes go (0: the window).
class GlRenderer final : public IRenderer {
public:
    explicit GlRenderer(unsigned screenFramebuffer = 0);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void BeginFrame(int width, int height) override;
    void Draw(const RenderPass& pass) override;
    void EndFrame() override;
    bool ReadScreen(int& width, int& height, std::vector<uint8_t>& rgba) override;

private:
    struct Uniform {
        int location;
        unsigned type;
    };
    struct Program {
        unsigned id = 0;
        // GL reports -1 for a uniform the program does not have, and setting a uniform at -1 is
        // silently ignored.
        int viewProjection = -1;
        std::map<std::string, Uniform> uniforms;
    };
    struct GpuTexture {
        unsigned id = 0;
        unsigned framebuffer = 0;
        uint64_t version = 0;
        int64_t lastUsed = 0;
    };

    Program& ProgramFor(const Shader* shader);
    unsigned TextureFor(const Texture* texture);
    GpuTexture& Upload(const Texture* texture);
    void ApplyProperties(Program& p, const MaterialPropertyBlock& props, int& unit);
    void EnsureIndices(size_t quads);
    void ReleaseUnused();

    unsigned _screenFramebuffer;
    int _width = 0, _height = 0;
    unsigned _vao = 0, _vbo = 0, _ibo = 0;
    size_t _indexQuads = 0;
    int64_t _frame = 0;
    // std::map keeps references to its elements valid while others are inserted, which matters
    // because ProgramFor and Upload return references.
    std::map<const Shader*, Program> _programs;
    std::map<uint64_t, GpuTexture> _textures;
    Program _fallback;
};

}  // namespace engine::backend
