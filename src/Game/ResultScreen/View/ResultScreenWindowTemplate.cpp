/*
 * Builds the result popup and its two line prefabs in code, from nested rectangles, panels, labels
 * and buttons. Register ties each builder to a path, and a builder then receives an empty root to
 * fill. Build stores the parts it creates in the handles of ResultScreenWindowView, which later
 * reads and changes the popup only through them. The lines are separate prefabs meant for the
 * columns that Build leaves empty, so line sizes and column sizes have to be kept in step.
 */
#include "Game/ResultScreen/View/ResultScreenWindowTemplate.h"

#include "Game/ResultScreen/View/ResultScreenResourceView.h"
#include "Game/ResultScreen/View/ResultScreenRewardView.h"
#include "Game/ResultScreen/View/ResultScreenWindowView.h"
#include "Meta/Currency/Data/GameResourceType.h"
#include "UI/Components/CurrencyWidget.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Game::ResultScreen::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
// White at 6% opacity, so a row lightens the panel behind it instead of covering it.
const engine::Color kRow = engine::Color(1.f, 1.f, 1.f, 0.06f);
const engine::Color kButton = engine::Color::FromBytes(40, 62, 104);
const engine::Color kAccent = engine::Color::FromBytes(226, 150, 48);
const engine::Color kVideo = engine::Color::FromBytes(70, 150, 90);
const engine::Color kText = engine::Color::FromBytes(245, 240, 225);
// Shared by the result title and the core resource's texts; a change here recolours both.
const engine::Color kCore = engine::Color::FromBytes(255, 196, 72);
constexpr const char* CoinSprite = "ui/coin";
constexpr const char* HardSprite = "ui/hard";

// Moves a part after it has been created, which labels need because TemplateParts::Label is given
// a size but no position. The component must not be null.
engine::ui::RectTransform* Place(engine::Component* component, engine::Vector2 position) {
    auto* rect = engine::ui::RectTransform::Of(component->GetGameObject());
    rect->SetAnchoredPosition(position);
    return rect;
}

// A wallet counter: the icon the flying currency lands on and the amount beside it.
UI::Components::CurrencyWidget* Widget(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                       Meta::Currency::Data::GameResourceType type, const char* sprite) {
    auto* back = TemplateParts::Child(parent, name, {0.5f, 1.f}, position, {360.f, 96.f});
    // Raycasts are off on the counter's back and icon, so these pictures do not catch touches.
    TemplateParts::Panel(*back, engine::Color(0.f, 0.f, 0.f, 0.35f))->SetRaycastTarget(false);
    auto* iconRect = TemplateParts::Child(*back->GetGameObject(), "Icon", {0.f, 0.5f}, {56.f, 0.f}, {76.f, 76.f});
    auto* icon = TemplateParts::Panel(*iconRect, engine::Color::White());
    icon->SetSprite(engine::SpriteLibrary::Get(sprite));
    icon->SetRaycastTarget(false);
    auto* widget = back->GetGameObject()->AddComponent<UI::Components::CurrencyWidget>();
    widget->resourceType = type;
    // The icon's rectangle doubles as the landing point: SoftRoot and HardRoot in the window view
    // reach it through the widget.
    widget->targetPoint = iconRect;
    widget->label = TemplateParts::Label(*back->GetGameObject(), "Amount", {240.f, 80.f}, 48, "0");
    // The label is 240 wide and centred 50 right of the middle, so it spans -70 to 170 in a back
    // that ends at 180, clear of the icon on the left.
    Place(widget->label.Get(), {50.f, 0.f});
    return widget;
}

// A column that stacks its lines from the top.
engine::ui::RectTransform* Column(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                  engine::Vector2 size) {
    auto* rect = TemplateParts::Child(parent, name, {0.5f, 0.5f}, position, size);
    auto* group = rect->GetGameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    group->SetSpacing(12.f);
    group->SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    // With control and forced expansion both off, the group only positions the lines. Each keeps
    // the size its own builder set; turning these on would let the column resize them.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    return rect;
}

}  // namespace

// Has to run before a prefab is requested by one of these paths. Each path must stay paired with
// its own builder, since the lines get different view components.
void ResultScreenWindowTemplate::Register() {
    engine::Resources::RegisterPrefab(Path, &ResultScreenWindowTemplate::Build);
    engine::Resources::RegisterPrefab(ResourceLinePath, &ResultScreenWindowTemplate::BuildResourceLine);
    engine::Resources::RegisterPrefab(RewardLinePath, &ResultScreenWindowTemplate::BuildRewardLine);
}

// Fills the view's handles as the parts are made. The view's Awake subscribes only to buttons
// whose handles are set by then, so a button left out here would raise no event.
void ResultScreenWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<ResultScreenWindowView>(root);
    // The run stays visible, dimmed, and takes no touch while the popup is up.
    TemplateParts::Panel(*TemplateParts::Fill(root, "Backdrop"), engine::Color(0.f, 0.f, 0.f, 0.6f));

    // The two counters mirror each other at x -200 and 200; being 360 wide, they leave a gap of 40
    // between them.
    view->softWidget =
        Widget(root, "SoftWidget", {-200.f, -110.f}, Meta::Currency::Data::GameResourceType::Coins, CoinSprite);
    view->hardWidget =
        Widget(root, "HardWidget", {200.f, -110.f}, Meta::Currency::Data::GameResourceType::Hard, HardSprite);

    // Parts below are placed from the panel's centre. Its height of 1460 gives a range of 730 to
    // -730, and its width of 940 gives -470 to 470.
    auto* panelRect = TemplateParts::Child(root, "Panel", {0.5f, 0.5f}, {0.f, -40.f}, {940.f, 1460.f});
    TemplateParts::Panel(*panelRect, kPanel);
    auto& panel = *panelRect->GetGameObject();

    // Placeholder text, replaced when the view's SetInfo runs.
    view->planetNameText = TemplateParts::Label(panel, "PlanetNameText", {880.f, 90.f}, 56, "PLANET №1");
    Place(view->planetNameText.Get(), {0.f, 640.f});
    auto* droneRect = TemplateParts::Child(panel, "DroneImage", {0.5f, 0.5f}, {0.f, 470.f}, {220.f, 220.f});
    view->droneImage = TemplateParts::Panel(*droneRect, engine::Color::White());
    view->droneImage->SetRaycastTarget(false);
    view->resultTitleText = TemplateParts::Label(panel, "ResultTitleText", {880.f, 90.f}, 60, "");
    view->resultTitleText->SetColor(kCore);
    Place(view->resultTitleText.Get(), {0.f, 310.f});

    // The core resource has a column of its own so that it can be hidden separately. At 96 high it
    // has room for one 84-high line.
    auto* core = Column(panel, "CoreResourceContainer", {0.f, 200.f}, {820.f, 96.f});
    view->coreResourceContainer = core->GetTransform();
    // Four 84-high lines with three gaps of 12 take 372 of the 420 available here.
    auto* resources = Column(panel, "ResourceContainer", {0.f, -70.f}, {820.f, 420.f});
    view->resourceContainer = resources->GetTransform();

    // Caption and reward column are both children of this object, so SetRewardContainerActive
    // hides or shows the whole strip by switching it alone.
    auto* rewardObject =
        TemplateParts::Child(panel, "RewardContainerObject", {0.5f, 0.5f}, {0.f, -370.f}, {820.f, 110.f});
    TemplateParts::Panel(*rewardObject, kRow)->SetRaycastTarget(false);
    auto* rewardCaption = TemplateParts::Label(*rewardObject->GetGameObject(), "Caption", {300.f, 90.f}, 44, "REWARD");
    Place(rewardCaption, {-230.f, 0.f});
    // The column starts at 130 - 210 = -80, exactly where the caption ends (-230 + 150).
    auto* rewards = Column(*rewardObject->GetGameObject(), "RewardContainer", {130.f, 0.f}, {420.f, 96.f});
    view->rewardContainer = rewards->GetTransform();
    view->rewardContainerObject = rewardObject->GetGameObject();

    auto* multiply = TemplateParts::Button(panel, "MultiplyButton", {0.5f, 0.5f}, {0.f, -520.f}, {600.f, 130.f}, kVideo,
                                           "GET X2", 56);
    view->multiplyButton = multiply;
    // The button's own label is looked up and kept because SetInfo rewrites it with the actual
    // multiplier.
    view->multiplyButtonText = multiply->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);
    // Next stays in the middle whether Restart is offered or not.
    view->nextButton =
        TemplateParts::Button(panel, "NextButton", {0.5f, 0.5f}, {0.f, -655.f}, {400.f, 110.f}, kAccent, "NEXT", 56);
    // Spans -450 to -240, which leaves 40 before Next begins at -200 and 20 to the panel's edge.
    view->restartButton = TemplateParts::Button(panel, "RestartButton", {0.5f, 0.5f}, {-345.f, -655.f}, {210.f, 110.f},
                                                kButton, "RETRY", 40);
}

// The root itself is the row: it carries both the background and the line's view component.
void ResultScreenWindowTemplate::BuildResourceLine(engine::GameObject& root) {
    auto* rect = engine::ui::RectTransform::Of(&root);
    // The column does not size its children, so this is the line's final size, 10 narrower than
    // the 820 column on either side.
    rect->SetSizeDelta({800.f, 84.f});
    TemplateParts::Panel(*rect, kRow)->SetRaycastTarget(false);
    auto* line = root.AddComponent<ResultScreenResourceView>();
    auto* iconRect = TemplateParts::Child(root, "Icon", {0.f, 0.5f}, {54.f, 0.f}, {72.f, 72.f});
    line->icon = TemplateParts::Panel(*iconRect, engine::Color::White());
    line->icon->SetRaycastTarget(false);
    line->nameText = TemplateParts::Label(root, "NameText", {480.f, 80.f}, 44, "");
    // Name and amount are aligned to opposite sides, so names start at one edge and amounts of any
    // length end at the other.
    line->nameText->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    Place(line->nameText.Get(), {-60.f, 0.f});
    line->valueText = TemplateParts::Label(root, "ValueText", {220.f, 80.f}, 48, "0");
    line->valueText->SetAlignment(engine::ui::TextAnchor::MiddleRight);
    Place(line->valueText.Get(), {270.f, 0.f});
    // SetBaseInfo picks between these two; without them both kinds of line would keep the view's
    // default white.
    line->normalColorText = kText;
    line->coreColorText = kCore;
}

// Has no background of its own, because the reward strip in Build already draws one.
void ResultScreenWindowTemplate::BuildRewardLine(engine::GameObject& root) {
    auto* rect = engine::ui::RectTransform::Of(&root);
    // Fits the 420 by 96 reward column as a single line.
    rect->SetSizeDelta({400.f, 90.f});
    auto* line = root.AddComponent<ResultScreenRewardView>();
    auto* iconRect = TemplateParts::Child(root, "Icon", {0.f, 0.5f}, {50.f, 0.f}, {76.f, 76.f});
    line->icon = TemplateParts::Panel(*iconRect, engine::Color::White());
    line->icon->SetRaycastTarget(false);
    line->valueText = TemplateParts::Label(root, "ValueText", {280.f, 84.f}, 52, "0");
    line->valueText->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    Place(line->valueText.Get(), {80.f, 0.f});
}

}  // namespace Game::ResultScreen::View
