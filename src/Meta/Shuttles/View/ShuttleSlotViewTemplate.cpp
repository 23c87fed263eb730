/*
 * Builds the object tree of one shuttle slot in code and wires it to a ShuttleSlotView. Three
 * full-size looks lie on top of each other under one root; the locked one is left active and the
 * other two are switched off. The parts are made first and the view component last, when its
 * handles can be filled in one go. None of the drawn parts takes touches, so a tappable slot needs
 * an image on the outer object itself.
 */
#include "Meta/Shuttles/View/ShuttleSlotViewTemplate.h"

#include "Meta/Shuttles/View/ShuttleSlotView.h"
#include "Meta/Shuttles/View/ShuttleStarsHandler.h"
#include "UI/Templates/TemplateParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::Shuttles::View {

using UI::Templates::TemplateParts;

namespace {

// Makes one full-size layer with a coloured background that lets touches through. The caller hangs
// parts on the returned rect and switches the whole look through its game object.
engine::ui::RectTransform* Look(engine::GameObject& parent, const char* name, engine::Color color) {
    auto* rect = TemplateParts::Fill(parent, name);
    TemplateParts::Panel(*rect, color)->SetRaycastTarget(false);
    return rect;
}

}  // namespace

ShuttleSlotView* ShuttleSlotViewTemplate::Build(engine::GameObject& go, float size, bool withButton) {
    auto* viewRoot = TemplateParts::Fill(go, "ViewRoot");
    auto& root = *viewRoot->GetGameObject();
    auto* locked = Look(root, "Locked", engine::Color::FromBytes(24, 28, 44));
    // Sizes are shares of `size`: for 200 the lock is 80 by 80, the shuttle 110 by 110 and the
    // planet 60 by 60.
    auto* lockIcon =
        TemplateParts::Child(*locked->GetGameObject(), "Lock", {0.5f, 0.5f}, {0.f, 0.f}, {size * 0.4f, size * 0.4f});
    auto* lockImage = TemplateParts::Panel(*lockIcon, engine::Color::White());
    lockImage->SetSprite(engine::SpriteLibrary::Get("ui/slot_locked"));
    lockImage->SetRaycastTarget(false);
    auto* without = Look(root, "WithoutShuttle", engine::Color::FromBytes(36, 50, 88));
    auto* emptyLabel = TemplateParts::Label(*without->GetGameObject(), "Empty", {size, 40.f}, 26, "EMPTY");
    emptyLabel->SetRaycastTarget(false);
    auto* with = Look(root, "WithShuttle", engine::Color::FromBytes(40, 62, 104));

    auto* shuttleRect = TemplateParts::Child(*with->GetGameObject(), "Shuttle", {0.5f, 0.5f}, {0.f, size * 0.08f},
                                             {size * 0.55f, size * 0.55f});
    auto* shuttle = TemplateParts::Panel(*shuttleRect, engine::Color::White());
    shuttle->SetRaycastTarget(false);

    auto* starsRect = TemplateParts::Child(*with->GetGameObject(), "Stars", {0.5f, 0.f}, {0.f, 16.f}, {size, 18.f});
    auto* stars = starsRect->GetGameObject()->AddComponent<ShuttleStarsHandler>();
    // One root per star count, in rising order: entry 0 of starRoots has one star and entry 4 has
    // five.
    for (int look = 1; look <= StarLooks; ++look) {
        const std::string name = "Stars_" + std::to_string(look);
        auto* lookRect = TemplateParts::Fill(*starsRect->GetGameObject(), name.c_str());
        // Stars are 14 wide, set 18 apart and centred as a row. For three stars the width is 54,
        // so x starts at -27 + 9 = -18 and goes on to 0 and 18.
        const float width = 18.f * static_cast<float>(look);
        for (int star = 0; star < look; ++star) {
            auto* starRect =
                TemplateParts::Child(*lookRect->GetGameObject(), "Star", {0.5f, 0.5f},
                                     {-width / 2.f + 9.f + 18.f * static_cast<float>(star), 0.f}, {14.f, 14.f});
            TemplateParts::Panel(*starRect, engine::Color::FromBytes(255, 208, 96))->SetRaycastTarget(false);
        }
        // Starts hidden, or all five rows would lie over each other.
        lookRect->GetGameObject()->SetActive(false);
        stars->starRoots.emplace_back(lookRect);
    }

    auto* planetRect = TemplateParts::Child(*with->GetGameObject(), "Planet", {1.f, 1.f},
                                            {-size * 0.17f, -size * 0.17f}, {size * 0.3f, size * 0.3f});
    auto* planet = TemplateParts::Panel(*planetRect, engine::Color::White());
    planet->SetRaycastTarget(false);
    planetRect->GetGameObject()->SetActive(false);
    auto* label = TemplateParts::Label(*with->GetGameObject(), "Multiplier", {size * 0.5f, 34.f}, 26, "");
    label->SetRaycastTarget(false);
    // Both anchors go to the top-left corner, so the position below is an offset from there: (52,
    // -22) for a size of 200.
    engine::ui::RectTransform::Of(label->GetGameObject())->SetAnchorMin({0.f, 1.f});
    engine::ui::RectTransform::Of(label->GetGameObject())->SetAnchorMax({0.f, 1.f});
    engine::ui::RectTransform::Of(label->GetGameObject())->SetAnchoredPosition({size * 0.26f, -22.f});

    with->GetGameObject()->SetActive(false);
    without->GetGameObject()->SetActive(false);

    auto* view = go.AddComponent<ShuttleSlotView>();
    view->viewRoot = &root;
    view->lockedRoot = locked->GetGameObject();
    view->withShuttleRoot = with->GetGameObject();
    view->withoutShuttleRoot = without->GetGameObject();
    view->shuttleImage = shuttle;
    view->starsHandler = stars;
    view->planetImage = planet;
    view->multiplierLabel = label;
    if (withButton) {
        auto* hit = go.GetComponent<engine::ui::Image>();
        // An image already on the object is reused with its own colour; otherwise a nearly
        // transparent one gives the button a surface to hit.
        if (!hit) {
            hit = go.AddComponent<engine::ui::Image>();
            hit->SetColor(engine::Color(1.f, 1.f, 1.f, 0.01f));
        }
        view->selectButton = go.AddComponent<engine::ui::Button>();
        // Agrees with the locked look the slot starts in.
        view->selectButton->SetInteractable(false);
    }
    return view;
}

}  // namespace Meta::Shuttles::View
