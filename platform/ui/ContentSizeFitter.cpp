/*
 * Sizes an object to its content on the axes set to PreferredSize. An enabled layout group decides
 * first, then a text, and with neither the current size is kept.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine::ui {

void ContentSizeFitter::Fit() {
    auto* rt = RectTransform::Of(GetGameObject());
    auto* group = GetComponent<LayoutGroup>();
    auto* text = GetComponent<Text>();
    auto preferred = [&](Axis axis) -> float {
        if (group && group->Enabled()) return group->PreferredSize(axis);
        if (text) return axis == Axis::Horizontal ? text->PreferredWidth() : text->PreferredHeight();
        return axis == Axis::Horizontal ? rt->Size().x : rt->Size().y;
    };
    if (_horizontal == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(Axis::Horizontal, preferred(Axis::Horizontal));
    // Asked for after the width is applied, so a preferred height that depends on the width sees
    // the new one.
    if (_vertical == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(Axis::Vertical, preferred(Axis::Vertical));
}

}  // namespace engine::ui
