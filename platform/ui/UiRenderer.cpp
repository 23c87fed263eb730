/*
 * Turns the root canvases into render passes and keeps the result between frames. The overlay hook
 * calls Draw, which takes its passes from CurrentPasses; that compares the present UiGeneration
 * key and root list with the kept ones and rebuilds only what the difference asks for. BuildQuads
 * places one graphic in the world, Fill joins a root's graphics into batches, and Frame sets
 * target, viewport and projection on every call, even when nothing was rebuilt.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/core/Event.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IRenderer.h"
#include "platform/engine/RenderPipeline.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasTraversal.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/QuadClipper.h"
#include "platform/ui/UiGeneration.h"

#include <cstring>
#include <optional>

namespace engine::ui {

void UiRenderer::Install() {
    // A function-local static: the overlay is added on the first call only, and the subscription
    // lives until the program ends.
    static core::Subscription hook =
        RenderPipeline::AddOverlay([](IRenderer& renderer, int width, int height) { Draw(renderer, width, height); });
}

namespace {

// The screen placement of a root's pass; asked every frame, as cameras move on their own.
void Frame(RenderPass& pass, Canvas& canvas, int screenWidth, int screenHeight) {
    const std::string& name = canvas.GetGameObject()->Name();
    // The prefix is three characters long, so the length test also keeps position 3 valid for
    // compare. "UI:Hud" has 6 characters and matches the name "Hud"; the string is built again
    // only when the name differs.
    if (pass.cameraName.size() != name.size() + 3 || pass.cameraName.compare(3, std::string::npos, name) != 0)
        pass.cameraName = "UI:" + name;
    pass.clearColor = false;
    pass.clearDepth = false;
    // A canvas in another mode that has no event camera takes the whole-screen branch as well.
    if (Camera* cam = canvas.EffectiveMode() == RenderMode::ScreenSpaceOverlay ? nullptr : canvas.EventCamera()) {
        pass.target = cam->TargetTexture().get();
        pass.pixelRect = cam->PixelRect();
        pass.viewProjection = cam->ProjectionMatrix() * cam->WorldToCameraMatrix();
    } else {
        const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
        pass.target = nullptr;
        pass.pixelRect = {0, 0, w, h};
        // A zero size becomes 1, since an empty range would make the projection divide by zero.
        pass.viewProjection = Matrix4x4::Ortho(0, w > 0 ? w : 1, 0, h > 0 ? h : 1, -10000.f, 10000.f);
    }
}

// A graphic of a root canvas in draw order, with its quads as last drawn: placed in the
// world, alpha applied, clipped.
struct KeptGraphic {
    CanvasTraversal::Entry entry;
    float alpha = 0.f;
    uint64_t meshVersion = 0;
    Matrix4x4 localToWorld;
    // False asks for BuildQuads once the graphic is visible with alpha above 0; until then it
    // stays false.
    bool built = false;
    const Material* material = nullptr;
    std::vector<RenderQuad> quads;
};

// Rebuilds one graphic's quads and records the mesh version and matrix they came from, which later
// frames compare against. `quads` is scratch space shared by all graphics, so its old content is
// dropped first.
void BuildQuads(KeptGraphic& k, std::vector<RenderQuad>& quads) {
    Graphic* g = k.entry.graphic;
    k.meshVersion = g->MeshVersion();
    k.built = true;
    k.quads.clear();
    quads.clear();
    g->PopulateMesh(quads);
    const Matrix4x4 m = g->GetTransform()->LocalToWorldMatrix();
    k.localToWorld = m;
    k.material = g->GetMaterial().get();
    for (RenderQuad& q : quads) {
        for (Vertex& v : q.corners) {
            const Vector3 p = m.MultiplyPoint({v.x, v.y, v.z});
            v.x = p.x;
            v.y = p.y;
            v.z = p.z;
            v.a *= k.alpha;
        }
        if (k.entry.clip)
            QuadClipper::Clip(q, *k.entry.clip, k.quads);
        else
            k.quads.push_back(q);
    }
}

// Joins a quad to the last batch only, never to an earlier one, so the draw order holds. With one
// material and textures A, A, B, A this gives three batches of 2, 1 and 1 quads, starting at
// vertices 0, 8 and 12.
void Fill(RenderPass& pass, const std::vector<KeptGraphic>& graphics) {
    for (const KeptGraphic& k : graphics) {
        if (!k.entry.visible || k.alpha <= 0.f) continue;
        for (const RenderQuad& c : k.quads) {
            DrawBatch* last = pass.batches.empty() ? nullptr : &pass.batches.back();
            if (last && last->material == k.material && last->texture == c.texture) {
                ++last->quadCount;
            } else {
                pass.batches.push_back({k.material, c.texture, nullptr, pass.vertices.size(), 1});
            }
            pass.vertices.insert(pass.vertices.end(), c.corners, c.corners + 4);
        }
    }
}

// The passes of the last frame, kept while nothing they were built from changed. A new
// look, alpha or place rebuilds only the graphics it concerns; anything else collects anew.
struct KeptPasses {
    bool valid = false;
    UiGeneration::Key key;
    std::vector<Canvas*> roots;
    std::vector<std::vector<KeptGraphic>> graphics;  // per root
    std::vector<int> passOf;                         // per root: its pass, -1 when it drew nothing
    std::vector<RenderPass> passes;
};

const std::vector<RenderPass>& CurrentPasses(int screenWidth, int screenHeight) {
    static KeptPasses kept;
    Canvas::UpdateAll();
    const std::vector<Canvas*> roots = Canvas::RootCanvasesInDrawOrder();
    // Taken after UpdateAll, so that what the update touched is already counted, and before the
    // rebuild, so that anything touched while building shows up as a difference next frame.
    const UiGeneration::Key key = UiGeneration::Current();
    if (!kept.valid || !(kept.key == key) || kept.roots != roots) {
        // If only the look count rose, collect, alphas and moved are all false, and just the
        // graphics with a new mesh version are rebuilt.
        const bool collect = !kept.valid || !kept.key.SameLayout(key) || kept.roots != roots;
        const bool alphas = collect || kept.key.alpha != key.alpha;
        const bool moved = !collect && kept.key.moves != key.moves;
        if (collect) {
            kept.graphics.assign(roots.size(), {});
            for (size_t i = 0; i < roots.size(); ++i)
                for (CanvasTraversal::Entry& e : CanvasTraversal::Collect(*roots[i]))
                    kept.graphics[i].push_back({std::move(e)});
        }
        std::vector<RenderQuad> quads;
        kept.passes.clear();
        kept.passOf.clear();
        for (std::vector<KeptGraphic>& graphics : kept.graphics) {
            for (KeptGraphic& k : graphics) {
                if (!k.entry.visible) continue;
                // A mask can move while the graphic under it stays put, so the clip is worked out
                // again and compared.
                if (moved && !k.entry.masks.empty()) {
                    std::optional<Rect> clip = CanvasTraversal::ClipOf(k.entry.masks);
                    if (clip != k.entry.clip) k.built = false;
                    k.entry.clip = clip;
                }
                if (alphas) {
                    const float alpha = CanvasGroup::InheritedAlpha(k.entry.graphic->GetGameObject());
                    if (alpha != k.alpha) k.built = false;
                    k.alpha = alpha;
                }
                // Skipping the checks below is harmless here: a change of alpha to 0 has already
                // cleared `built`, so the graphic is rebuilt when it shows again.
                if (k.alpha <= 0.f) continue;
                if (moved && k.entry.graphic->MeshFollowsOtherPlaces()) k.built = false;
                if (moved && k.built) {
                    // Compares the exact bits with the matrix of the last build, so graphics that
                    // stayed in place keep their quads though something else moved.
                    const Matrix4x4 m = k.entry.graphic->GetTransform()->LocalToWorldMatrix();
                    if (std::memcmp(m.m.data(), k.localToWorld.m.data(), sizeof(float) * 16) != 0) k.built = false;
                }
                if (!k.built || k.meshVersion != k.entry.graphic->MeshVersion()) BuildQuads(k, quads);
            }
            RenderPass pass;
            Fill(pass, graphics);
            // The index is read before the push. Three roots of which the second draws nothing
            // give 0, -1, 1.
            kept.passOf.push_back(pass.batches.empty() ? -1 : static_cast<int>(kept.passes.size()));
            if (!pass.batches.empty()) kept.passes.push_back(std::move(pass));
        }
        kept.valid = true;
        kept.key = key;
        kept.roots = roots;
    }
    // `passOf` runs parallel to `roots`: a different root list has forced a new collection above.
    for (size_t i = 0; i < roots.size(); ++i)
        if (kept.passOf[i] >= 0)
            Frame(kept.passes[static_cast<size_t>(kept.passOf[i])], *roots[i], screenWidth, screenHeight);
    return kept.passes;
}

}  // namespace

// Returns a copy, which later frames do not change; Draw reads the kept passes directly.
std::vector<RenderPass> UiRenderer::BuildPasses(int screenWidth, int screenHeight) {
    return CurrentPasses(screenWidth, screenHeight);
}

void UiRenderer::Draw(IRenderer& renderer, int screenWidth, int screenHeight) {
    for (const RenderPass& pass : CurrentPasses(screenWidth, screenHeight)) renderer.Draw(pass);
}

}  // namespace engine::ui
