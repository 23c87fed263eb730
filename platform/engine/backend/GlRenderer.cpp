/*
 * Draws passes of textured quads with OpenGL ES 3, keeping GPU copies of textures and linked
 * programs between frames. BeginFrame advances the frame counter, Draw uploads what a pass needs
 * and issues one indexed call per batch, and EndFrame rebinds the screen framebuffer and now and
 * then drops textures that went unused. Vertices of all passes go through one shared vertex array,
 * vertex buffer and index buffer. A shader that is absent or fails to build is replaced by the
 * built-in fallback program. All of it, destructor included, needs the GL context to be current.
 */
#include "platform/engine/backend/GlRenderer.h"

#include "platform/core/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine::backend {

namespace {

// Used when a material has no shader (its files are missing), so drawing never stops.
const char* kFallbackVs = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_TexCoord;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_ViewProjection;
out vec2 v_TexCoord;
out vec4 v_Color;
void main() { v_TexCoord = a_TexCoord; v_Color = a_Color; gl_Position = u_ViewProjection * vec4(a_Position, 1.0); }
)";
const char* kFallbackFs = R"(#version 300 es
precision mediump float;
in vec2 v_TexCoord;
in vec4 v_Color;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_TexCoord) * v_Color; }
)";

// Returns 0 on failure, after logging the driver's message, cut to what fits in 1024 bytes. On
// success the caller owns the shader.
unsigned Compile(GLenum type, const std::string& src, const std::string& name) {
    const GLuint s = glCreateShader(type);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        core::Log(core::LogLevel::Error, "render", "shader \"" + name + "\" does not compile: " + log);
        return 0;
    }
    return s;
}

unsigned Link(const std::string& vs, const std::string& fs, const std::string& name) {
    // Both stages are compiled even if the first fails, so one attempt logs the errors of both.
    const unsigned v = Compile(GL_VERTEX_SHADER, vs, name), f = Compile(GL_FRAGMENT_SHADER, fs, name);
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return 0;
    }
    const GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here and disappear together with the program,
    // so nothing else has to track them.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        glDeleteProgram(p);
        core::Log(core::LogLevel::Error, "render", "shader \"" + name + "\" does not link: " + log);
        return 0;
    }
    return p;
}

}  // namespace

// The vertex array records the attribute layout and the buffers bound now, so Draw only has to
// bind it again. Locations 0, 1 and 2 carry position, texture coordinate and colour; a shader must
// declare its inputs at these locations, as the fallback does. Throws if the fallback cannot be
// built, because ProgramFor relies on it.
GlRenderer::GlRenderer(unsigned screenFramebuffer) : _screenFramebuffer(screenFramebuffer) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    _fallback.id = Link(kFallbackVs, kFallbackFs, "fallback");
    if (!_fallback.id) throw std::runtime_error("the GL driver cannot compile the built-in sprite shader");
    _fallback.viewProjection = glGetUniformLocation(_fallback.id, "u_ViewProjection");
}

GlRenderer::~GlRenderer() {
    for (auto& [id, t] : _textures) {
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.id);
    }
    for (auto& [s, p] : _programs)
        if (p.id && p.id != _fallback.id) glDeleteProgram(p.id);
    glDeleteProgram(_fallback.id);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
    glDeleteVertexArrays(1, &_vao);
}

// Links a shader on first use and remembers its active uniforms by name with location and type,
// which lets Draw and ApplyProperties set them without asking the driver again.
GlRenderer::Program& GlRenderer::ProgramFor(const Shader* shader) {
    if (!shader) return _fallback;
    auto it = _programs.find(shader);
    if (it != _programs.end()) return it->second.id ? it->second : _fallback;
    Program p;
    p.id = Link(shader->VertexSource(), shader->FragmentSource(), shader->Name());
    if (p.id) {
        p.viewProjection = glGetUniformLocation(p.id, "u_ViewProjection");
        GLint count = 0;
        glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
        for (GLint i = 0; i < count; ++i) {
            char name[128] = {};
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
            p.uniforms[name] = {glGetUniformLocation(p.id, name), type};
        }
    }
    // A failed program is stored too, with id 0. Later draws then go straight to the fallback
    // instead of compiling and logging the same error again.
    auto& stored = _programs[shader] = std::move(p);
    return stored.id ? stored : _fallback;
}

// Returns the GPU copy, sending pixels only when it is new or the texture's version differs from
// the uploaded one. Marking the frame comes before the early return, so a cached texture in use is
// not released. A real upload leaves the texture bound on the active unit, and a new render target
// also leaves its framebuffer bound.
GlRenderer::GpuTexture& GlRenderer::Upload(const Texture* texture) {
    GpuTexture& g = _textures[texture->Uid()];
    g.lastUsed = _frame;
    if (g.id && g.version == texture->Version()) return g;
    if (!g.id) glGenTextures(1, &g.id);
    glBindTexture(GL_TEXTURE_2D, g.id);
    const GLint filter = texture->Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool hasPixels = !texture->Pixels().empty();
    // Without pixels the null pointer makes GL allocate storage of this size with undefined
    // contents.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 hasPixels ? texture->Pixels().data() : nullptr);
    // Created once: later uploads respecify the same texture name, so the attachment remains in
    // place.
    if (texture->IsRenderTarget() && !g.framebuffer) {
        glGenFramebuffers(1, &g.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.id, 0);
    }
    g.version = texture->Version();
    return g;
}

unsigned GlRenderer::TextureFor(const Texture* texture) {
    // White stands in for no texture because multiplying by it leaves the vertex colour unchanged.
    return Upload(texture ? texture : Texture::White().get()).id;
}

// The indices depend only on the number of quads, so the buffer is rebuilt only to grow, at least
// doubling to keep that rare: with room for 100, a request for 120 makes 200. The element buffer
// binding belongs to the bound vertex array, so Draw binds _vao before calling this.
void GlRenderer::EnsureIndices(size_t quads) {
    if (quads <= _indexQuads) return;
    _indexQuads = std::max(quads, _indexQuads * 2);
    std::vector<uint32_t> idx(_indexQuads * 6);
    for (size_t q = 0; q < _indexQuads; ++q) {
        const auto b = static_cast<uint32_t>(q * 4);
        // Two triangles share the diagonal from the first to the third corner. Quad 1 starts at
        // vertex 4 and gets 4, 5, 6 and 4, 6, 7.
        const uint32_t quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
        std::memcpy(&idx[q * 6], quad, sizeof quad);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
}

void GlRenderer::BeginFrame(int width, int height) {
    _width = width;
    _height = height;
    // This count dates texture use, so it has to advance once per frame for ReleaseUnused to
    // measure age.
    ++_frame;
}

// Sets those properties the program has under the same name and with a matching type; others are
// skipped, since a glUniform call of the wrong type is a GL error. The program must already be in
// use. `unit` is the next free texture unit and carries over between calls, so a second block does
// not rebind units taken by the first.
void GlRenderer::ApplyProperties(Program& p, const MaterialPropertyBlock& props, int& unit) {
    for (const auto& [id, v] : props.Floats())
        if (auto it = p.uniforms.find(id.Name()); it != p.uniforms.end() && it->second.type == GL_FLOAT)
            glUniform1f(it->second.location, v);
    for (const auto& [id, c] : props.Colors())
        if (auto it = p.uniforms.find(id.Name()); it != p.uniforms.end() && it->second.type == GL_FLOAT_VEC4)
            glUniform4f(it->second.location, c.r, c.g, c.b, c.a);
    for (const auto& [id, v] : props.Vectors())
        if (auto it = p.uniforms.find(id.Name()); it != p.uniforms.end() && it->second.type == GL_FLOAT_VEC4)
            glUniform4f(it->second.location, v.x, v.y, v.z, v.w);
    for (const auto& [id, t] : props.Textures()) {
        // _MainTex comes from the batch, which Draw binds to unit 0 afterwards.
        if (id.Name() == "_MainTex" || !t) continue;
        auto it = p.uniforms.find(id.Name());
        if (it == p.uniforms.end() || it->second.type != GL_SAMPLER_2D || unit >= 8) continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, TextureFor(t.get()));
        glUniform1i(it->second.location, unit);
        ++unit;
    }
}

// Expects vertices in groups of four, one group per quad, with each batch starting on a multiple
// of four.
void GlRenderer::Draw(const RenderPass& pass) {
    // Upload every texture first: uploading a render texture binds its framebuffer.
    for (const DrawBatch& b : pass.batches) TextureFor(b.texture);
    unsigned fb = _screenFramebuffer;
    if (pass.target) fb = Upload(pass.target).framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    const Rect r = pass.pixelRect;
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
               static_cast<GLsizei>(r.height));
    // glClear ignores the viewport, so the scissor confines it to the pass's rectangle. With x 100
    // and width 200, only columns 100 to 299 are cleared.
    if (pass.clearColor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
                  static_cast<GLsizei>(r.height));
        glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    // A pass without batches still had to clear its rectangle.
    if (pass.batches.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one so that coverage adds up properly. Drawing alpha 0.5
    // over an opaque pixel gives 0.5 + 1 * 0.5 = 1; with the colour factors it would give 0.25 +
    // 0.5 = 0.75 and leave a render texture partly transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pass.vertices.size() * sizeof(Vertex)), pass.vertices.data(),
                 GL_STREAM_DRAW);
    EnsureIndices(pass.vertices.size() / 4);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    for (const DrawBatch& b : pass.batches) {
        const Shader* shader = b.material ? b.material->GetShader().get() : nullptr;
        // A replacement shader overrides the shader of every batch in the pass, while the
        // material's properties still apply.
        Program& p = ProgramFor(pass.replacementShader ? pass.replacementShader : shader);
        glUseProgram(p.id);
        glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, pass.viewProjection.m.data());
        // Defaults the shaders may rely on: white tints, zero amounts.
        for (const auto& [name, u] : p.uniforms) {
            // Uniform values stay with the program, so without this reset a batch would inherit
            // what an earlier batch with the same shader had set.
            if (u.type == GL_FLOAT_VEC4)
                glUniform4f(u.location, 1, 1, 1, 1);
            else if (u.type == GL_FLOAT)
                glUniform1f(u.location, 0);
            else if (u.type == GL_SAMPLER_2D)
                glUniform1i(u.location, 7);
        }
        // Unit 7 is where the sampler defaults point. The unit is selected first because
        // TextureFor may itself bind a texture while uploading.
        glActiveTexture(GL_TEXTURE7);
        glBindTexture(GL_TEXTURE_2D, TextureFor(nullptr));
        int unit = 1;
        // The material goes first so that the batch's own block wins where both set the same name.
        if (b.material) ApplyProperties(p, b.material->Properties(), unit);
        if (b.block) ApplyProperties(p, *b.block, unit);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureFor(b.texture));
        // The fallback's uniform list is never filled, so its sampler is looked up by name here.
        // If a program has no _MainTex the location is -1, which GL ignores.
        if (auto it = p.uniforms.find("_MainTex"); it != p.uniforms.end())
            glUniform1i(it->second.location, 0);
        else
            glUniform1i(glGetUniformLocation(p.id, "_MainTex"), 0);
        // The offset is in bytes: a batch starting at vertex 8 is quad 2, so it begins at index
        // 12, byte 48.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(b.firstVertex / 4 * 6 * sizeof(uint32_t)));
    }
    glBindVertexArray(0);
}

void GlRenderer::EndFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
    if (_frame % 60 == 0) ReleaseUnused();
}

void GlRenderer::ReleaseUnused() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // EndFrame calls this every 60th frame, so release comes somewhat after the limit. A
        // texture last used in frame 100 is kept at frame 180 (age 80) and freed at 240 (age 140).
        // If it is drawn again later, Upload recreates it from its pixels.
        if (_frame - it->second.lastUsed > 120) {
            if (it->second.framebuffer) glDeleteFramebuffers(1, &it->second.framebuffer);
            glDeleteTextures(1, &it->second.id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Reads the screen framebuffer at the size given to BeginFrame, as tightly packed RGBA rows from
// top to bottom. Returns false, leaving the outputs untouched, while that size is not positive.
bool GlRenderer::ReadScreen(int& width, int& height, std::vector<uint8_t>& rgba) {
    if (_width <= 0 || _height <= 0) return false;
    width = _width;
    height = _height;
    std::vector<uint8_t> raw(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // GL returns the bottom row first, so rows are copied in reverse: with height 3, output row 0
    // comes from raw row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * row], &raw[static_cast<size_t>(height - 1 - y) * row], row);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine::backend
