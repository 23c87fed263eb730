/*
 * Supplies what concrete layout groups share: picking the children that take part, asking what
 * size each wants, and placing one along an axis. RunLayout walks a tree and lets each group lay
 * out before going further down, because a group sets the rectangles that the groups below it work
 * in.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : GetTransform()->Children()) {
        GameObject* go = c->GetGameObject();
        if (!go->ActiveSelf() || go->IsDestroying()) continue;
        // A disabled LayoutElement is passed over, so its ignore flag then leaves the child in the
        // layout.
        if (auto* le = go->GetComponent<LayoutElement>(); le && le->Enabled() && le->IgnoreLayout()) continue;
        // RectTransform::Of adds the component when the child has none, so this const query can
        // change the child.
        out.push_back(RectTransform::Of(go));
    }
    return out;
}

float LayoutGroup::ChildPreferred(RectTransform* child, Axis axis) {
    GameObject* go = child->GetGameObject();
    if (auto* le = go->GetComponent<LayoutElement>(); le && le->Enabled()) {
        const float v = axis == Axis::Horizontal ? le->PreferredWidth() : le->PreferredHeight();
        if (v >= 0) return v;
    }
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->Enabled()) return g->PreferredSize(axis);
    const Vector2 size = child->Size();
    return axis == Axis::Horizontal ? size.x : size.y;
}

float LayoutGroup::ChildFlexible(RectTransform* child, Axis axis) {
    if (auto* le = child->GetGameObject()->GetComponent<LayoutElement>(); le && le->Enabled()) {
        const float v = axis == Axis::Horizontal ? le->FlexibleWidth() : le->FlexibleHeight();
        if (v > 0) return v;
    }
    return 0;
}

// Changes one axis and keeps the other, so placing a child fully takes two calls. With both
// anchors on one point the size delta is the whole size.
void LayoutGroup::PlaceChild(RectTransform* child, Axis axis, float pos, float size) {
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({0, 1});
    Vector2 delta = child->SizeDelta();
    Vector2 anchored = child->AnchoredPosition();
    const Vector2 pivot = child->Pivot();
    if (axis == Axis::Horizontal) {
        delta.x = size;
        anchored.x = pos + size * pivot.x;
    } else {
        delta.y = size;
        // Local y grows upwards while pos counts down from the top: pos 10, size 30 and pivot.y
        // 0.5 give -(10 + 15) = -25.
        anchored.y = -(pos + size * (1.f - pivot.y));
    }
    child->SetSizeDelta(delta);
    child->SetAnchoredPosition(anchored);
}

void LayoutGroup::RunLayout(Transform* root) {
    GameObject* go = root->GetGameObject();
    // An inactive object ends the walk for everything below it.
    if (!go->ActiveSelf()) return;
    if (auto* f = go->GetComponent<ContentSizeFitter>(); f && f->Enabled()) f->Fit();
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->Enabled()) g->SetLayout();
    for (Transform* c : root->Children()) RunLayout(c);
}

}  // namespace engine::ui
