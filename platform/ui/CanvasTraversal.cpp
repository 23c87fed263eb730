/*
 * Flattens the hierarchy under a root canvas into a list of enabled graphics, parents before
 * children. One recursive walk carries the masks met so far and their combined rectangle, and
 * stamps both on each entry.
 */
#include "platform/ui/CanvasTraversal.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

#include <algorithm>

namespace engine::ui {

namespace {

// No value means unclipped. Rectangles that don't meet give a zero-sized one instead, so "nothing
// visible" stays distinct from "no clip".
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void Walk(Transform* t, Canvas& root, std::vector<Mask*>& masks, std::optional<Rect> clip,
          std::vector<CanvasTraversal::Entry>& out) {
    GameObject* go = t->GetGameObject();
    // ActiveSelf is enough here: inactive parents already ended the walk, and Collect tests those
    // above the root.
    if (!go->ActiveSelf() || go->IsDestroying()) return;
    // A switched-off canvas hides what it holds; a root canvas below draws in its own pass.
    if (auto* c = go->GetComponent<Canvas>(); c && c != &root && (!c->Enabled() || c->IsRootCanvas())) return;
    Mask* mask = go->GetComponent<Mask>();
    if (mask && !mask->Enabled()) mask = nullptr;
    // GetComponents<Graphic> without a list made per object: this runs over every UI object.
    for (const auto& component : go->Components()) {
        Graphic* g = engine::detail::ComponentCast<Graphic>(component.get());
        if (!g || g->IsDestroying() || !g->Enabled()) continue;
        CanvasTraversal::Entry e;
        e.graphic = g;
        // Copied, because the shared stack changes as the walk goes on.
        e.masks = masks;
        e.clip = clip;
        e.visible = !(mask && !mask->ShowMaskGraphic());
        e.depth = static_cast<int>(out.size());
        out.push_back(std::move(e));
    }
    // Pushed after the object's own graphics are listed, so a mask clips its children but not
    // itself. The clip is passed by value and needs no undoing; the stack is shared and must be
    // popped.
    if (mask) {
        masks.push_back(mask);
        clip = Intersect(clip, mask->WorldClipRect());
    }
    for (Transform* child : t->Children()) Walk(child, root, masks, clip, out);
    if (mask) masks.pop_back();
}

}  // namespace

std::optional<Rect> CanvasTraversal::ClipOf(const std::vector<Mask*>& masks) {
    std::optional<Rect> clip;
    for (Mask* m : masks) clip = Intersect(clip, m->WorldClipRect());
    return clip;
}

std::vector<CanvasTraversal::Entry> CanvasTraversal::Collect(Canvas& root) {
    std::vector<Entry> out;
    std::vector<Mask*> masks;
    if (root.GetGameObject()->ActiveInHierarchy()) Walk(root.GetTransform(), root, masks, std::nullopt, out);
    return out;
}

}  // namespace engine::ui
