/*
 * Builds the rate-us popup in code and registers the builder as a prefab. Build dresses the root
 * with the popup view, adds the backdrop, panel and labels, and lets BuildStars fill the row of
 * stars. The widgets that the view works with are handed to it through its fields. No event is
 * subscribed and no animation started here; the stars manager does both in its Initialize.
 */
#include "RateUs/View/RateUsPopupTemplate.h"

#include "RateUs/View/RateUsPopup.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace RateUs::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kGrey = engine::Color::FromBytes(90, 96, 120);
const engine::Color kGold = engine::Color::FromBytes(250, 214, 90);
const engine::Color kRate = engine::Color::FromBytes(60, 150, 76);

// A step of 160 with stars 140 wide leaves a gap of 20 between neighbours.
constexpr float kStarSize = 140.f;
constexpr float kStarStep = 160.f;

RateUsStarsManager* BuildStars(engine::GameObject& panel) {
    // The row is as wide as all its steps, 160 * 5 = 800, which fits the 900 wide panel.
    auto& row = *TemplateParts::Child(panel, "RateUsStarsManager", {0.5f, 0.5f}, {0.f, 0.f},
                                      {kStarStep * RateUsPopupTemplate::StarsCount, kStarSize})
                     ->GetGameObject();
    auto* manager = row.AddComponent<RateUsStarsManager>();
    manager->enabledStarSprite = engine::SpriteLibrary::Get("rate_us/star_enabled");
    manager->disabledStarSprite = engine::SpriteLibrary::Get("rate_us/star_disabled");
    // Offset of the leftmost star that keeps the row centred: -160 * 4 / 2 = -320, so five stars
    // stand at -320, -160, 0, 160 and 320. The product is a float, so an even count is centred
    // too.
    const float first = -kStarStep * (RateUsPopupTemplate::StarsCount - 1) / 2;
    for (int i = 0; i < RateUsPopupTemplate::StarsCount; ++i) {
        auto* rect = TemplateParts::Child(row, ("Star" + std::to_string(i)).c_str(), {0.5f, 0.5f},
                                          {first + kStarStep * i, 0.f}, {kStarSize, kStarSize});
        auto* image = TemplateParts::Panel(*rect, engine::Color::White());
        image->SetSprite(manager->disabledStarSprite);
        auto* button = rect->GetGameObject()->AddComponent<RateUsButton>();
        button->SetTargetGraphic(image);
        auto* star = rect->GetGameObject()->AddComponent<RateUsStarButtonView>();
        star->starButton = button;
        star->starImage = image;
        // The order of this list is the rating: the manager takes each star's index from its place
        // here, so the leftmost star has to go in first.
        manager->starButtons.emplace_back(star);
    }
    return manager;
}

}  // namespace

// Path is the key that leads to Build, so this has to run before the popup is first requested by
// it.
void RateUsPopupTemplate::Register() { engine::Resources::RegisterPrefab(Path, &RateUsPopupTemplate::Build); }

void RateUsPopupTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<RateUsPopup>(root);
    // The dimmed backdrop keeps taps from reaching the lobby and the map under the popup.
    TemplateParts::Panel(*TemplateParts::Fill(root, "Backdrop"), engine::Color(0.f, 0.f, 0.f, 0.7f));
    auto* panelRect = TemplateParts::Child(root, "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 760.f});
    TemplateParts::Panel(*panelRect, kPanel);
    auto& panel = *panelRect->GetGameObject();
    TemplateParts::LabelAt(panel, "TitleLabel", {0.f, 260.f}, {760.f, 90.f}, 60, "ENJOYING THE GAME?", kGold);
    TemplateParts::LabelAt(panel, "TextLabel", {0.f, 150.f}, {760.f, 70.f}, 40, "Tap a star to rate us");
    view->rateUsStarsManager = BuildStars(panel);
    view->rateUsButton =
        TemplateParts::Button(panel, "RateUsButton", {0.5f, 0.5f}, {0.f, -230.f}, {360.f, 130.f}, kRate, "RATE", 52);
    // Offsets count from the panel's middle, so 380 of the 450 half width and 310 of the 380 half
    // height put the button in the upper right corner.
    view->closeButton =
        TemplateParts::Button(panel, "rateUsCloseButton", {0.5f, 0.5f}, {380.f, 310.f}, {100.f, 100.f}, kGrey, "X", 56);
}

}  // namespace RateUs::View
