/*
 * Fits the resource strip to its planet's scale and icon count. Lines and icons are divided by the
 * root scale to cancel what they inherit from the planet root, and the handler whose slot count
 * equals the icon count is switched on while the others are switched off.
 */
#include "Meta/GlobalMap/View/GlobalMapPlanetResourcesView.h"

#include "platform/engine/GameObject.h"

namespace Meta::GlobalMap::View {

void GlobalMapPlanetResourcesView::UpdateResources(float rootScale,
                                                   const std::vector<std::shared_ptr<engine::Sprite>>& icons) {
    const float s = rootScale;
    // With rootScale 2.4 a line of length 1 gets the local length 0.417, which is 1 again in the
    // world. The thickness is not divided, so it grows with the planet. rootScale must not be
    // zero.
    for (size_t i = 0; i < lines.size() && i < startLineSizes.size(); ++i)
        if (auto* line = lines[i].Get()) line->SetSize({startLineSizes[i].x / s, startLineSizes[i].y});

    const int count = static_cast<int>(icons.size());
    for (const auto& handle : handlers) {
        auto* handler = handle.Get();
        if (!handler) continue;
        // With no handler for this count, as for an empty icon list under handlers made for one to
        // four, all handlers go off and the line roots stay where they were.
        const bool matches = handler->ResourcesCount() == count;
        handler->GetGameObject()->SetActive(matches);
        if (!matches) continue;
        if (auto* left = leftLineRoot.Get()) left->SetLocalPosition({handler->leftLineDeltaXPosition, 0.f, 0.f});
        if (auto* right = rightLineRoot.Get()) right->SetLocalPosition({handler->rightLineDeltaXPosition, 0.f, 0.f});
        for (int i = 0; i < count; ++i)
            if (auto* icon = handler->views[static_cast<size_t>(i)].Get())
                if (auto* renderer = icon->spriteRenderer.Get()) renderer->SetSprite(icons[static_cast<size_t>(i)]);
    }
    if (auto* root = resourcesRoot.Get()) {
        const float scale = baseSize / s;
        root->SetLocalScale({scale, scale, scale});
    }
}

}  // namespace Meta::GlobalMap::View
