/*
 * Keeps a UI rectangle and its object's Transform in step, in both directions. Setters first adopt
 * any direct move of the Transform, then change their field, then apply the resulting position.
 * The last written x and y are remembered, and a difference from them is how a direct move is
 * noticed. Positions depend on the parent's rectangle, so chains and trees are applied from the
 * top down.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiGeneration.h"

#include <algorithm>
#include <vector>

namespace engine::ui {

RectTransform* RectTransform::Of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

// Skips ancestors without a rectangle, so the result may lie several levels up.
RectTransform* RectTransform::ParentRect() const {
    Transform* t = GetTransform();
    if (!t) return nullptr;
    for (Transform* p = t->Parent(); p; p = p->Parent())
        if (auto* rt = p->GetGameObject()->GetComponent<RectTransform>()) return rt;
    return nullptr;
}

// Asks the parent's GetRect, which in turn asks its own parent, up to the root. Without a parent
// the rectangle is empty, so anchors span nothing and the reference point is 0.
Rect RectTransform::ParentRectValue() const {
    RectTransform* p = ParentRect();
    return p ? p->GetRect() : Rect{};
}

// Turns a direct move into an anchored position: with the reference at 20, a local x set to 50
// gives 30. Const queries call this too, hence the mutable fields. Before the first write there is
// nothing to compare with, so an earlier Transform position is not adopted.
void RectTransform::Adopt(const Rect& parent) const {
    Transform* t = GetTransform();
    if (!t || !_hasWritten) return;
    const Vector3 local = t->LocalPosition();
    if (local.x == _written.x && local.y == _written.y) return;
    // Someone moved the Transform itself: the rectangle follows.
    const Vector2 ref = RectLayout::AnchorReference(parent, _anchorMin, _anchorMax, _pivot);
    _anchoredPosition = Vector2{local.x, local.y} - ref;
    _written = {local.x, local.y};
    UiGeneration::Touch();
}

// Compares first, so the walk up for the parent's rectangle happens only after a direct move.
void RectTransform::Adopt() const {
    Transform* t = GetTransform();
    if (!t || !_hasWritten) return;
    const Vector3 local = t->LocalPosition();
    if (local.x != _written.x || local.y != _written.y) Adopt(ParentRectValue());
}

void RectTransform::Apply() { ApplyIn(ParentRectValue()); }

void RectTransform::ApplyIn(const Rect& parent) {
    Transform* t = GetTransform();
    if (!t) return;
    t->CountMoves();
    // Must come before the position is worked out, or a direct move of the Transform would be
    // overwritten with the old anchored position.
    Adopt(parent);
    const Vector2 ref = RectLayout::AnchorReference(parent, _anchorMin, _anchorMax, _pivot);
    const Vector2 pos = ref + _anchoredPosition;
    const Vector3 local = t->LocalPosition();
    // An unchanged position is not written again, except the first time. The current z is passed
    // back as it was.
    if (!_hasWritten || local.x != pos.x || local.y != pos.y)
        UiGeneration::OwnMoves([&] { t->SetLocalPosition({pos.x, pos.y, local.z}); });
    _written = pos;
    _hasWritten = true;
}

void RectTransform::ApplyChain() {
    std::vector<RectTransform*> chain;
    // Collected from this rectangle up to the root and applied in reverse, so parents come first.
    for (RectTransform* r = this; r; r = r->ParentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Apply();
}

void RectTransform::ApplyTree() { ApplyTreeIn(ParentRectValue()); }

// Top-down, each rectangle is worked out once and handed to the rectangles below it: an
// apply moves only positions, never a rectangle, so it is the one each would look up.
void RectTransform::ApplyTreeIn(const Rect& parent) {
    ApplyIn(parent);
    Transform* t = GetTransform();
    if (!t) return;
    // Kept from here on, so that any later move of it is counted.
    t->LocalToWorldMatrix();
    const Rect own = RectIn(parent);
    // Pushed in reverse so that the children are popped in sibling order.
    std::vector<Transform*> stack(t->Children().rbegin(), t->Children().rend());
    while (!stack.empty()) {
        Transform* c = stack.back();
        stack.pop_back();
        if (auto* rt = c->GetGameObject()->GetComponent<RectTransform>()) {
            // The call covers that child's whole subtree, so the loop must not go down into it as
            // well.
            rt->ApplyTreeIn(own);
            continue;
        }
        // An object without a rectangle is looked through, and what lies below it still gets
        // `own`, the same parent that ParentRect would find.
        stack.insert(stack.end(), c->Children().rbegin(), c->Children().rend());
    }
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Has to run before the anchor changes: a direct move is measured from the reference point of
    // the old anchors. The other setters keep the same order.
    Adopt();
    UiGeneration::Set(_anchorMin, v);
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Adopt();
    UiGeneration::Set(_anchorMax, v);
    Apply();
}

void RectTransform::SetPivot(Vector2 v) {
    Adopt();
    UiGeneration::Set(_pivot, v);
    Apply();
}

Vector2 RectTransform::AnchoredPosition() const {
    Adopt();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Brings the stored value up to date before it is compared with v and replaced.
    Adopt();
    // A move alone lays nothing out, unless a layout group or a canvas places this rectangle.
    if (_anchoredPosition != v && PlacedByOthers()) UiGeneration::Touch();
    _anchoredPosition = v;
    Apply();
}

// Looks at a canvas on this object or a layout group on the direct parent; groups further up do
// not count, and neither component is checked for being enabled.
bool RectTransform::PlacedByOthers() const {
    if (GetComponent<Canvas>()) return true;
    Transform* parent = GetTransform() ? GetTransform()->Parent() : nullptr;
    return parent && parent->GetGameObject()->GetComponent<LayoutGroup>();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Adopt();
    UiGeneration::Set(_sizeDelta, v);
    Apply();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + _sizeDelta * (Vector2::One() - _pivot); }

void RectTransform::SetOffsetMin(Vector2 v) {
    // OffsetMin adopts a direct move, so `_anchoredPosition` can be read as it is below.
    const Vector2 offset = v - OffsetMin();
    UiGeneration::Set(_sizeDelta, _sizeDelta - offset);
    // The pivot's share of the move keeps the upper-right corner in place. With size 100, pivot
    // 0.5 and position 0, moving the minimum from -50 to -30 gives size 80 and position 10, and
    // the maximum stays at 50.
    SetAnchoredPosition(_anchoredPosition + offset * (Vector2::One() - _pivot));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    UiGeneration::Set(_sizeDelta, _sizeDelta + offset);
    // Here the lower-left corner stays in place, so the position moves by the pivot's share of the
    // growth.
    SetAnchoredPosition(_anchoredPosition + offset * _pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parent = ParentRectValue().Size();
    Vector2 d = _sizeDelta;
    if (axis == Axis::Horizontal)
        d.x = size - parent.x * (_anchorMax.x - _anchorMin.x);
    else
        d.y = size - parent.y * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(d);
}

Rect RectTransform::GetRect() const { return RectIn(ParentRectValue()); }

Rect RectTransform::RectIn(const Rect& parent) const {
    // The anchored position is passed as zero because it affects only pivotPosition, never the
    // rectangle.
    return RectLayout::Compute(parent, _anchorMin, _anchorMax, _pivot, {}, _sizeDelta).rect;
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    // Ancestors may hold positions not yet written, so the chain is applied before any corner is
    // transformed. This makes a const query write to Transforms.
    const_cast<RectTransform*>(this)->ApplyChain();
    const Rect r = GetRect();
    Transform* t = GetTransform();
    std::array<Vector3, 4> c{Vector3{r.x, r.y, 0}, Vector3{r.x, r.y + r.height, 0},
                             Vector3{r.x + r.width, r.y + r.height, 0}, Vector3{r.x + r.width, r.y, 0}};
    if (!t) return c;
    for (Vector3& p : c) p = t->TransformPoint(p);
    return c;
}

Rect RectTransform::ScreenRect() const {
    Canvas* canvas = GetGameObject() ? GetGameObject()->GetComponentInParent<Canvas>() : nullptr;
    if (!canvas) return {};
    canvas = canvas->RootCanvas();
    // Start values beyond usual screen coordinates, so that the first corner replaces them.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vector3& w : WorldCorners()) {
        const Vector2 s = canvas->WorldToScreenPoint(w);
        minX = std::min(minX, s.x);
        minY = std::min(minY, s.y);
        maxX = std::max(maxX, s.x);
        maxY = std::max(maxY, s.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine::ui
