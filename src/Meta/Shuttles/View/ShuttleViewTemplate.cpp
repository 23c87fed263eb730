/*
 * Builds the card's object tree in code, then adds the components and links their handles to the
 * parts just made. Pointer hits land on the root's nearly transparent image, while the drawn parts
 * sit under ViewRoot. ShuttleView can therefore hide the picture and leave the root, with its drag
 * components, active.
 */
#include "Meta/Shuttles/View/ShuttleViewTemplate.h"

#include "Meta/Shuttles/View/DraggableShuttleComponent.h"
#include "Meta/Shuttles/View/DraggableShuttleView.h"
#include "Meta/Shuttles/View/ShuttleStarsHandler.h"
#include "Meta/Shuttles/View/ShuttleView.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace Meta::Shuttles::View {

using UI::Templates::TemplateParts;

void ShuttleViewTemplate::BuildDraggable(engine::GameObject& go) {
    auto* rect = engine::ui::RectTransform::Of(&go);
    rect->SetSizeDelta({CardSize, CardSize});
    // The card's own image takes the pointer; the parts drawn over it do not.
    auto* hit = go.AddComponent<engine::ui::Image>();
    hit->SetColor(engine::Color(1.f, 1.f, 1.f, 0.01f));

    auto* viewRoot = TemplateParts::Fill(go, "ViewRoot");
    TemplateParts::Panel(*viewRoot, engine::Color::FromBytes(32, 44, 78))->SetRaycastTarget(false);
    auto* iconRect =
        TemplateParts::Child(*viewRoot->GetGameObject(), "Shuttle", {0.5f, 0.5f}, {0.f, 10.f}, {96.f, 96.f});
    auto* icon = TemplateParts::Panel(*iconRect, engine::Color::White());
    icon->SetRaycastTarget(false);

    auto* starsRect =
        TemplateParts::Child(*viewRoot->GetGameObject(), "Stars", {0.5f, 0.f}, {0.f, 18.f}, {120.f, 20.f});
    auto* stars = starsRect->GetGameObject()->AddComponent<ShuttleStarsHandler>();
    for (int look = 1; look <= StarLooks; ++look) {
        const std::string name = "Stars_" + std::to_string(look);
        auto* lookRect = TemplateParts::Fill(*starsRect->GetGameObject(), name.c_str());
        // Each star takes 20 units and the row is centred on its look. For look 3 the width is 60,
        // so the star centres fall at -20, 0 and 20; being 16 wide, the stars stand 4 apart.
        const float width = 20.f * static_cast<float>(look);
        for (int star = 0; star < look; ++star) {
            const std::string starName = "Star_" + std::to_string(star + 1);
            auto* starRect =
                TemplateParts::Child(*lookRect->GetGameObject(), starName.c_str(), {0.5f, 0.5f},
                                     {-width / 2.f + 10.f + 20.f * static_cast<float>(star), 0.f}, {16.f, 16.f});
            TemplateParts::Panel(*starRect, engine::Color::FromBytes(255, 208, 96))->SetRaycastTarget(false);
        }
        // Every look starts hidden, so no stars show until SetStars picks one.
        lookRect->GetGameObject()->SetActive(false);
        // The order of adding matters: SetStars finds a look by its index, so the look with one
        // star must be entry 0 and the look with five must be entry 4.
        stars->starRoots.emplace_back(lookRect);
    }

    auto* equippedRect =
        TemplateParts::Child(*viewRoot->GetGameObject(), "Equipped", {1.f, 1.f}, {-20.f, -20.f}, {28.f, 28.f});
    TemplateParts::Panel(*equippedRect, engine::Color::FromBytes(96, 220, 120))->SetRaycastTarget(false);
    // Hidden until UpdateIsEquipped runs with the shuttle's data.
    equippedRect->GetGameObject()->SetActive(false);
    auto* markerRect = TemplateParts::Fill(*viewRoot->GetGameObject(), "SelectedForMerge");
    TemplateParts::Panel(*markerRect, engine::Color(0.f, 0.f, 0.f, 0.55f))->SetRaycastTarget(false);
    markerRect->GetGameObject()->SetActive(false);

    auto* view = go.AddComponent<ShuttleView>();
    view->viewRoot = viewRoot;
    view->raycastImage = hit;
    view->shuttleImage = icon;
    view->starsHandler = stars;
    view->equippedRoot = equippedRect->GetGameObject();
    view->selectedForMergeRoot = markerRect->GetGameObject();

    auto* card = go.AddComponent<DraggableShuttleView>();
    auto* draggable = go.AddComponent<DraggableShuttleComponent>();
    // The card and its drag component refer to each other, so both must be added before either
    // link is set.
    draggable->draggableView = card;
    card->view = view;
    card->draggable = draggable;
}

}  // namespace Meta::Shuttles::View
