/*
 * Draws a connection by turning the computed bar layout into UI panels, then recolours those
 * panels on request. The bars become children of this object's parent, so their sibling order
 * against the nodes decides what is drawn on top. The last colour is shared: new bars start with
 * it and SetColor compares against it.
 */
#include "Meta/Talents/View/LineBetweenObjects.h"

#include "Meta/Talents/View/TalentLineLayout.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Meta::Talents::View {

void LineBetweenObjects::SetObjects(engine::Vector2 dependent, engine::Vector2 prerequisite, engine::Vector2 nodeSize) {
    auto* parent = GetTransform()->Parent();
    if (!parent) return;
    const auto position = TalentLineLayout::Position(dependent.x, dependent.y, prerequisite.x, prerequisite.y);
    const auto name = TalentLineLayout::Name(position);
    for (const auto& bar :
         TalentLineLayout::Bars(dependent.x, dependent.y, prerequisite.x, prerequisite.y, nodeSize.x / 2, lineWidth)) {
        // Bars are straight: a vertical bar is sized on its side instead of being turned.
        const engine::Vector2 size =
            bar.angle == 90 ? engine::Vector2{lineWidth, bar.length} : engine::Vector2{bar.length, lineWidth};
        // Node positions are top-left corners, so half a node right and down moves the bar to the
        // centres: with 100 by 100 nodes, (50, -20) becomes (100, -70).
        auto* rect = UI::Templates::TemplateParts::Child(*parent->GetGameObject(), name.c_str(), {0.f, 1.f},
                                                         {bar.x + nodeSize.x / 2, bar.y - nodeSize.y / 2}, size);
        // First sibling means drawn first, hence behind the nodes.
        rect->GetTransform()->SetSiblingIndex(0);
        auto* image = UI::Templates::TemplateParts::Panel(*rect, _lastColor);
        image->SetRaycastTarget(false);
        _lines.emplace_back(image);
    }
}

void LineBetweenObjects::SetColor(engine::Color color, bool moveToTop) {
    const float dr = color.r - _lastColor.r, dg = color.g - _lastColor.g, db = color.b - _lastColor.b,
                da = color.a - _lastColor.a;
    // The squared distance absorbs float noise; even a 1/255 step in one channel gives about
    // 1.5e-5 and passes. An unchanged colour also skips the move to the top.
    if (dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f) return;
    _lastColor = color;
    for (const auto& handle : _lines) {
        auto* image = handle.Get();
        if (!image) continue;
        image->SetColor(color);
        if (moveToTop) image->GetTransform()->SetAsLastSibling();
    }
}

}  // namespace Meta::Talents::View
