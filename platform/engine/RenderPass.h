#pragma once

#include "platform/engine/Matrix4x4.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Material;
class MaterialPropertyBlock;
class RenderTexture;
class Shader;
class Texture;

struct Vertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
};

/// Consecutive quads drawn with one material, texture and property block.
struct DrawBatch {
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    const MaterialPropertyBlock* block = nullptr;
    size_t firstVertex = 0;
    size_t quadCount = 0;
};

/// What one camera draws this frame: target, clear, matrix and batched quads.
struct RenderPass {
    std::string cameraName;
    RenderTexture* target = nullptr;  // null: the screen
    Rect pixelRect;
    bool clearColor = true;
    bool clearDepth = true;
    Color background;
    Matrix4x4 viewProjection;
    /// When set, every batch draws with this shader and its material's values.
    const Shader* replacementShader = nullptr;
    std::vector<Vertex> vertices;  // 4 per quad
    std::vector<DrawBatch> batches;
};

}  // namespace engine
