#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiGeneration.h"

#include <vector>

namespace engine {
class Transform;
}

namespace engine::ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const RectOffset&) const = default;
};

/// Places the active children of its object (those without an ignoring LayoutElement).
/// Children are anchored to the group's top-left corner and positioned from there.
class LayoutGroup : public Component {
public:
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset p) { UiGeneration::Set(_padding, p); }
    TextAnchor ChildAlignment() const { return _alignment; }
    void SetChildAlignment(TextAnchor a) { UiGeneration::Set(_alignment, a); }

    /// Positions and (where controlled) sizes the children.
    virtual void SetLayout() = 0;
    /// The size the children need along an axis, padding included.
    virtual float PreferredSize(Axis axis) = 0;

    /// The children that take part, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    /// What a child asks for along an axis: its LayoutElement, a nested group's
    /// preferred size, or its current size.
    static float ChildPreferred(RectTransform* child, Axis axis);
    static float ChildFlexible(RectTransform* child, Axis axis);
    /// Places a child anchored at the top-left, `pos` from that corner (y downwards).
    static void PlaceChild(RectTransform* child, Axis axis, float pos, float size);

    /// Runs content fitters and groups of a tree, parents before children.
    static void RunLayout(Transform* root);

protected:
    RectOffset _padding;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace engine::ui
