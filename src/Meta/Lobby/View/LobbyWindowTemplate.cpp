/*
 * Builds the whole lobby window in code. Register ties Build to the prefab path; Build dresses the
 * root with the view, then adds the labels, wallet, buttons and tutorial hooks under it. The
 * helpers create child objects and store references to them in the view, and the listeners they
 * add lead taps back to the view or to its feature buttons.
 */
#include "Meta/Lobby/View/LobbyWindowTemplate.h"

#include "Meta/Lobby/View/LobbyWindowView.h"
#include "Meta/LockButton/View/LockButtonNotificationViewTemplate.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::Lobby::View {

namespace {

using LockButton::FeatureType;
using UI::Templates::TemplateParts;

// The other sizes derive from this one: the selection frame adds 20 each way, giving 210 by 170,
// and the tutorial light adds 40, giving 230 by 190.
constexpr engine::Vector2 FeatureSize{190.f, 150.f};

// A feature button: a selection frame behind it, the button (its image is the icon) and a
// badge dot at its corner.
void FeatureButton(engine::GameObject& root, LobbyWindowView* view, FeatureLobbyButton& target, FeatureType type,
                   const char* name, const std::string& label, engine::Vector2 anchor, engine::Vector2 position) {
    const std::string frameName = std::string(name) + "Selected";
    // Created before the button under the same root: later siblings are drawn on top, so the other
    // order would put the frame over the icon.
    auto* frame =
        TemplateParts::Child(root, frameName.c_str(), anchor, position, {FeatureSize.x + 20.f, FeatureSize.y + 20.f});
    target.selectedImage = TemplateParts::Panel(*frame, engine::Color::FromBytes(250, 214, 90));
    // Stays off until UpdateView gets data that says the button is selected.
    frame->GetGameObject()->SetActive(false);

    auto* button = TemplateParts::Button(root, name, anchor, position, FeatureSize, target.enabledColor, label, 34);
    target.button = button;
    // The icon is the image on the button's own object, so when UpdateView hides the icon it hides
    // the whole button, label and badge included.
    target.iconImage = button->GetGameObject()->GetComponent<engine::ui::Image>();
    target.featureType = type;

    auto* badge =
        TemplateParts::Child(*button->GetGameObject(), "Announcement", {1.f, 1.f}, {-14.f, -14.f}, {34.f, 34.f});
    target.announcementImage = TemplateParts::Panel(*badge, engine::Color::FromBytes(230, 60, 50));
    // Stays off until SetAnnouncement(true).
    badge->GetGameObject()->SetActive(false);

    // The features that start locked say so when pressed.
    if (type == FeatureType::Shuttles || type == FeatureType::Boosters || type == FeatureType::Modules ||
        type == FeatureType::Talents || type == FeatureType::Shop) {
        // Flag and handle are set together, because ShowLockNotification checks both. The types
        // not listed, such as Missions or Craft, keep the flag false and show nothing.
        target.hasLockNotification = true;
        target.lockNotification =
            LockButton::View::LockButtonNotificationViewTemplate::BuildUnder(*button->GetGameObject());
    }

    // The listener keeps a raw pointer to a member of the view, so the view must stay at its
    // address for as long as the button can be pressed.
    FeatureLobbyButton* clicked = &target;
    button->OnClick().AddPersistentListener([clicked] { clicked->Click(); });
    (void)view;
}

// An empty 10 by 10 child at the parent's centre; being a child, it follows the button when that
// moves or scales.
engine::Transform* TutorialAnchor(engine::GameObject& parent) {
    return TemplateParts::Child(parent, "TutorialAnchor", {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f})
        ->GetGameObject()
        ->GetTransform();
}

// Plain pointers to parts that live on the button's object or under it; they last no longer than
// that object.
struct MechanicHooks {
    engine::Transform* anchor;
    engine::ui::Image* highlight;
    LobbyButtonPulsation* pulsation;
};

// What a tutorial needs of a mechanic button: a place to point at, a light behind it and a pulse.
MechanicHooks TutorialHooks(FeatureLobbyButton& button) {
    // FeatureButton must have run for this button first: it sets the `button` handle that is
    // dereferenced here without a check.
    auto* object = button.button->GetGameObject();
    auto* light = TemplateParts::Child(*object, "TutorialHighlight", {0.5f, 0.5f}, {0.f, 0.f},
                                       {FeatureSize.x + 40.f, FeatureSize.y + 40.f});
    auto* highlight = TemplateParts::Panel(*light, engine::Color{1.f, 0.95f, 0.6f, 0.3f});
    light->GetGameObject()->SetActive(false);
    // The pulsation goes on the button's object, so label, badge and light swell with it. The
    // selection frame is a sibling and keeps its size.
    return {TutorialAnchor(*object), highlight, object->AddComponent<LobbyButtonPulsation>()};
}

// The gift button's own look: a turning glow under its label, twinkling stars over it and
// the countdown beneath. Its taps come through the gift view, which drops them while the
// gift is hidden.
Offers::View::GiftView* GiftView(engine::ui::Button& button, LobbyWindowView* view) {
    auto& object = *button.GetGameObject();
    auto* gift = object.AddComponent<Offers::View::GiftView>();
    gift->root = engine::ui::RectTransform::Of(&object);
    auto* glowRect = TemplateParts::Child(object, "Glow", {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 200.f});
    // The button already has its label by now; index 0 moves the glow ahead of it in drawing
    // order, so the text stays readable.
    glowRect->GetTransform()->SetSiblingIndex(0);
    auto* glow = TemplateParts::Panel(*glowRect, engine::Color(1.f, 1.f, 1.f, 0.55f));
    glow->SetSprite(engine::SpriteLibrary::Get("offers/gift_glow"));
    // Glow and stars are larger than or as large as the button and would otherwise catch the
    // touches meant for it.
    glow->SetRaycastTarget(false);
    gift->glowImage = glow;
    // The colour starts with alpha 0, so the stars cannot be seen until something raises it.
    auto* stars = TemplateParts::Panel(*TemplateParts::Fill(object, "Stars"), engine::Color(1.f, 1.f, 1.f, 0.f));
    stars->SetSprite(engine::SpriteLibrary::Get("offers/gift_stars"));
    stars->SetRaycastTarget(false);
    gift->starsImage = stars;
    gift->timerLabel = TemplateParts::LabelAt(object, "TimerLabel", {0.f, -90.f}, {240.f, 44.f}, 30, "");
    gift->GiftClick().AddPersistentListener([view] { view->CallGiftButtonEvent(); });
    // Comes last, so Hide acts on a gift view whose root, images and label are all set. The gift
    // starts hidden.
    gift->Hide();
    return gift;
}

}  // namespace

void LobbyWindowTemplate::Register() { engine::Resources::RegisterPrefab(Path, &LobbyWindowTemplate::Build); }

void LobbyWindowTemplate::Build(engine::GameObject& root) {
    // Comes first because everything below stores its parts in this view or captures it in a
    // listener.
    auto* view = Windows::WindowTemplates::Dress<LobbyWindowView>(root);
    // The container sizes the window to its root when it opens.

    // No background: the global map shows through, and touches between the buttons reach it.
    auto* title = TemplateParts::Label(root, "Title", {1000.f, 160.f}, 90, "DRILLSHIP");
    // Label takes a size but no position, so the offset from the centre is set afterwards through
    // the rect.
    engine::ui::RectTransform::Of(title->GetGameObject())->SetAnchoredPosition({0.f, 560.f});
    view->planetText = TemplateParts::Label(root, "PlanetText", {900.f, 100.f}, 56, "Planet");
    engine::ui::RectTransform::Of(view->planetText->GetGameObject())->SetAnchoredPosition({0.f, -250.f});

    // Top panel: the wallet in the middle, settings and shop at the corners.
    auto* soft = TemplateParts::Child(root, "SoftCurrency", {0.5f, 1.f}, {-150.f, -90.f}, {260.f, 90.f});
    // The two wallet boxes are 260 wide with their positions 300 apart, at x -150 and 150, which
    // leaves a gap of 40 between them.
    TemplateParts::Panel(*soft, engine::Color::FromBytes(40, 48, 80));
    view->softText = TemplateParts::Label(*soft->GetGameObject(), "Value", {250.f, 80.f}, 46, "0",
                                          engine::Color::FromBytes(250, 214, 90));
    // The root is the whole box, not the number inside it.
    view->softRoot = soft->GetGameObject()->GetTransform();
    auto* hard = TemplateParts::Child(root, "HardCurrency", {0.5f, 1.f}, {150.f, -90.f}, {260.f, 90.f});
    TemplateParts::Panel(*hard, engine::Color::FromBytes(40, 48, 80));
    view->hardText = TemplateParts::Label(*hard->GetGameObject(), "Value", {250.f, 80.f}, 46, "0",
                                          engine::Color::FromBytes(140, 220, 255));
    view->hardRoot = hard->GetGameObject()->GetTransform();
    // The anchor names a point of the parent and the position is an offset from it: {0, 1} is the
    // top left corner, so {120, -90} goes right and down. The shop mirrors this from {1, 1} with x
    // -120.
    FeatureButton(root, view, view->settingsButton, FeatureType::Settings, "settingsButton", "SET", {0.f, 1.f},
                  {120.f, -90.f});
    FeatureButton(root, view, view->shopButton, FeatureType::Shop, "shopButton", "SHOP", {1.f, 1.f}, {-120.f, -90.f});

    // HUD panel: boosters and missions at the sides, Play in the middle.
    FeatureButton(root, view, view->boostersButton, FeatureType::Boosters, "boostersButton", "BOOST", {0.f, 0.5f},
                  {120.f, 0.f});
    FeatureButton(root, view, view->missionsButton, FeatureType::Missions, "missionsButton", "QUESTS", {1.f, 0.5f},
                  {-120.f, 0.f});
    // Built without FeatureButton, so the gift has no feature type, selection frame, badge or lock
    // notification. It shares the missions button's anchor and x, 200 above it.
    auto* gift = TemplateParts::Button(root, "giftButton", {1.f, 0.5f}, {-120.f, 200.f}, {160.f, 130.f},
                                       engine::Color::FromBytes(200, 80, 160), "GIFT", 36);
    view->giftButton = gift;
    view->giftView = GiftView(*gift, view);

    auto* play = TemplateParts::Button(root, "PlayButton", {0.5f, 0.f}, {0.f, 420.f}, {560.f, 170.f},
                                       engine::Color::FromBytes(226, 150, 48), "PLAY", 80);
    play->OnClick().AddPersistentListener([view] { view->CallPlayButtonEvent(); });
    view->playButton = play;

    // The play button's tutorial shine and pointing place.
    auto* shine = TemplateParts::Child(*play->GetGameObject(), "Shine", {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 200.f});
    // At 600 by 200 the shine is 40 wider and 30 taller than the button, so it shows past the
    // edges.
    view->tutorialElements.PlayButtonShine = TemplateParts::Panel(*shine, engine::Color{1.f, 1.f, 0.8f, 0.35f});
    shine->GetGameObject()->SetActive(false);
    view->tutorialElements.PlayAnchor = TutorialAnchor(*play->GetGameObject());

    // Bottom panel, left to right.
    FeatureButton(root, view, view->talentsButton, FeatureType::Talents, "talentsButton", "TALENT", {0.5f, 0.f},
                  {-420.f, 120.f});
    FeatureButton(root, view, view->shuttlesButton, FeatureType::Shuttles, "shuttlesButton", "SHUTTLE", {0.5f, 0.f},
                  {-210.f, 120.f});
    FeatureButton(root, view, view->lobbyButton, FeatureType::Lobby, "lobbyButton", "LOBBY", {0.5f, 0.f}, {0.f, 120.f});
    FeatureButton(root, view, view->modulesButton, FeatureType::Modules, "modulesButton", "MODULE", {0.5f, 0.f},
                  {210.f, 120.f});
    // The craft feature uses the view's `inventoryButton`; taps on it carry FeatureType::Craft,
    // and the tutorials get it as CraftButton.
    FeatureButton(root, view, view->inventoryButton, FeatureType::Craft, "inventoryButton", "CRAFT", {0.5f, 0.f},
                  {420.f, 120.f});

    // A reference, so the assignments below write straight into the view. This part has to stay
    // after the FeatureButton calls.
    auto& e = view->tutorialElements;
    const auto talents = TutorialHooks(view->talentsButton);
    e.TalentsButton = &view->talentsButton;
    e.TalentsAnchor = talents.anchor;
    e.TalentHighlight = talents.highlight;
    e.TalentsPulsation = talents.pulsation;
    const auto modules = TutorialHooks(view->modulesButton);
    e.ModulesButton = &view->modulesButton;
    e.ModulesAnchor = modules.anchor;
    e.ModulesHighlight = modules.highlight;
    e.ModulesPulsation = modules.pulsation;
    const auto craft = TutorialHooks(view->inventoryButton);
    e.CraftButton = &view->inventoryButton;
    e.CraftAnchor = craft.anchor;
    e.CraftHighlight = craft.highlight;
    e.CraftPulsation = craft.pulsation;
    // The shop's pulsation is not passed on, as the struct has no field for one.
    const auto shop = TutorialHooks(view->shopButton);
    e.ShopButton = &view->shopButton;
    e.ShopAnchor = shop.anchor;
    e.ShopHighlight = shop.highlight;
}

}  // namespace Meta::Lobby::View
