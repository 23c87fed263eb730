/*
 * Creates the talents window's objects in code and connects them to the components that run it.
 * Register stores Build as a prefab; Build dresses the root with the view, makes the masked and
 * scrolled board area, then calls BuildInfoPanel and adds the exit button. Each part is handed to
 * the view, the panel or the tutorial component through their public fields as soon as it exists.
 * The board is left empty here: the nodes and lines come when the view builds its tree.
 */
#include "Meta/Talents/View/TalentsWindowTemplate.h"

#include "Meta/Talents/View/ButtonShine.h"
#include "Meta/Talents/View/GrayscaleImage.h"
#include "Meta/Talents/View/TalentInfoPanel.h"
#include "Meta/Talents/View/TalentLevelInfoView.h"
#include "Meta/Talents/View/TalentLevelParameterView.h"
#include "Meta/Talents/View/TalentsTutorialElements.h"
#include "Meta/Talents/View/TalentsWindowView.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/RootUIElement.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Meta::Talents::View {

namespace {

using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
// Used for both the backdrop and the viewport, so the masked board area shows no edge against the
// window behind it.
const engine::Color kBoard = engine::Color::FromBytes(14, 18, 34);
const engine::Color kButton = engine::Color::FromBytes(40, 62, 104);
const engine::Color kAccent = engine::Color::FromBytes(226, 150, 48);
const engine::Color kVideo = engine::Color::FromBytes(70, 150, 90);
// The info panel sits at the bottom, 330 up and 560 high.
constexpr float kInfoPanelTop = 330.f + 560.f / 2;

// Adds the panel component first and fills its fields as each part is created below. It also sets
// the tutorial's panel and buy button handles, so the tutorial component must already exist when
// this is called.
void BuildInfoPanel(engine::GameObject& root, TalentsWindowView& view, TalentsTutorialElements& tutorial) {
    auto* rect = TemplateParts::Child(root, "TalentInfoPanel", {0.5f, 0.f}, {0.f, 330.f}, {1000.f, 560.f});
    TemplateParts::Panel(*rect, kPanel);
    auto& object = *rect->GetGameObject();
    auto* panel = object.AddComponent<TalentInfoPanel>();
    tutorial.InfoPanel = panel;
    tutorial.InfoPanelHighlight = rect;
    // Centred 6 below the top edge and 12 high, the line lies flush with the panel's upper border.
    auto* lineRect = TemplateParts::Child(object, "LineImage", {0.5f, 1.f}, {0.f, -6.f}, {1000.f, 12.f});
    auto* lineGrey = lineRect->GetGameObject()->AddComponent<GrayscaleImage>();
    lineGrey->image = TemplateParts::Panel(*lineRect, kAccent);
    panel->lineImage = lineGrey;
    // The 110 icon inside the 150 back leaves a rim of 20 on each side, where the back's colour
    // shows.
    auto* backRect = TemplateParts::Child(object, "TalentIconBack", {0.f, 1.f}, {110.f, -110.f}, {150.f, 150.f});
    panel->talentIconBack = TemplateParts::Panel(*backRect, engine::Color::White());
    panel->talentIcon = TemplateParts::Panel(
        *TemplateParts::Child(*backRect->GetGameObject(), "TalentIcon", {0.5f, 0.5f}, {0.f, 0.f}, {110.f, 110.f}),
        engine::Color::White());
    panel->talentNameText = TemplateParts::LabelAt(object, "Name", {60.f, 220.f}, {780.f, 70.f}, 50);
    panel->talentDescription = TemplateParts::LabelAt(object, "Description", {60.f, 150.f}, {780.f, 60.f}, 26);
    auto* effectsRect = TemplateParts::Child(object, "TalentLevelInfoView", {0.5f, 0.5f}, {0.f, 80.f}, {900.f, 60.f});
    auto& effects = *effectsRect->GetGameObject();
    auto* levelInfo = effects.AddComponent<TalentLevelInfoView>();
    levelInfo->levelText = TemplateParts::LabelAt(effects, "FullText", {0.f, 0.f}, {900.f, 60.f}, 34);
    const char* rows[] = {"Damage", "Fuel", "Capacity", "Speed"};
    for (size_t k = 0; k < 4; ++k) {
        // The row centres fall at -330, -110, 110 and 330; at 200 wide each, neighbours are 20
        // apart. They lie over the same strip as FullText, so the two forms of the level's effects
        // can't be read together.
        auto* value = TemplateParts::LabelAt(effects, rows[k], {-330.f + 220.f * k, 0.f}, {200.f, 60.f}, 36);
        auto* row = value->GetGameObject()->AddComponent<TalentLevelParameterView>();
        row->valueText = value;
        levelInfo->parametersViews.emplace_back(row);
    }
    panel->talentLevelInfoView = levelInfo;
    panel->levelText = TemplateParts::LabelAt(object, "LevelText", {-260.f, 10.f}, {420.f, 60.f}, 34);
    panel->upgradeToLevelText = TemplateParts::LabelAt(object, "UpgradeText", {220.f, 10.f}, {480.f, 60.f}, 34);
    // Shares its height in the panel with the two level texts above and overlaps both, so it can't
    // be shown along with them.
    panel->maxLevelText = TemplateParts::LabelAt(object, "MaxLevelText", {0.f, 10.f}, {600.f, 60.f}, 40);
    panel->maxLevelText->SetText("MAX LEVEL");

    auto* open = TemplateParts::Child(object, "OpenRoot", {0.5f, 0.5f}, {0.f, -150.f}, {1000.f, 240.f});
    panel->openRoot = open->GetGameObject();
    panel->coinsText = TemplateParts::LabelAt(*open->GetGameObject(), "CoinsText", {0.f, 80.f}, {900.f, 60.f}, 36);
    panel->buyButton = TemplateParts::Button(*open->GetGameObject(), "BuyButton", {0.5f, 0.5f}, {-200.f, -40.f},
                                             {360.f, 110.f}, kAccent, "UPGRADE", 44);
    panel->purchaseNormalSprite = engine::SpriteLibrary::Get("talents/purchase_normal");
    panel->purchaseForCoreSprite = engine::SpriteLibrary::Get("talents/purchase_core");
    auto& buyObject = *panel->buyButton->GetGameObject();
    tutorial.BuyButtonAnchor = engine::ui::RectTransform::Of(&buyObject);
    auto* stripe =
        TemplateParts::Panel(*TemplateParts::Child(buyObject, "Shine", {0.5f, 0.5f}, {0.f, 0.f}, {46.f, 110.f}),
                             engine::Color(1.f, 1.f, 1.f, 0.35f));
    // The stripe covers part of the button; without this it would be the target of clicks meant
    // for the button below it.
    stripe->SetRaycastTarget(false);
    auto* shine = buyObject.AddComponent<ButtonShine>();
    shine->stripe = stripe;
    // The stripe starts hidden, so a new window shows a plain button until the stripe's object is
    // made active.
    stripe->GetGameObject()->SetActive(false);
    tutorial.BuyButtonShine = shine;
    auto* skip = TemplateParts::Child(*open->GetGameObject(), "SkipRoot", {0.5f, 0.5f}, {220.f, -40.f}, {380.f, 110.f});
    panel->skipButtonRoot = skip->GetGameObject();
    panel->rewardVideoSkipButton = TemplateParts::Button(*skip->GetGameObject(), "RewardVideoSkipButton", {0.5f, 0.5f},
                                                         {0.f, 0.f}, {360.f, 110.f}, kVideo, "GET FREE", 40);
    // Has the same place and size as the video button, so with both active one would cover the
    // other. The label starts empty, and its text component is kept below so that it can be
    // written later.
    panel->hardCurrencySkipButton = TemplateParts::Button(*skip->GetGameObject(), "HardCurrencySkipButton",
                                                          {0.5f, 0.5f}, {0.f, 0.f}, {360.f, 110.f}, kButton, "", 40);
    panel->hardCurrencySkipText =
        panel->hardCurrencySkipButton->GetGameObject()->GetComponentInChildren<engine::ui::Text>(true);

    // Takes exactly the place and size of OpenRoot, with its coins text at the same spot. The
    // price line therefore stays put when one root is swapped for the other, but both active at
    // once would print over each other.
    auto* locked = TemplateParts::Child(object, "LockedRoot", {0.5f, 0.5f}, {0.f, -150.f}, {1000.f, 240.f});
    panel->lockedRoot = locked->GetGameObject();
    panel->coinsTextLock =
        TemplateParts::LabelAt(*locked->GetGameObject(), "CoinsTextLock", {0.f, 80.f}, {900.f, 60.f}, 36);
    TemplateParts::LabelAt(*locked->GetGameObject(), "LockedHint", {0.f, -30.f}, {900.f, 60.f}, 34)
        ->SetText("OPEN THE PREVIOUS TALENT FIRST");
    panel->closeButton =
        TemplateParts::Button(object, "CloseButton", {1.f, 1.f}, {-50.f, -50.f}, {80.f, 80.f}, kButton, "X", 40);
    view.talentInfoPanel = panel;
}

}  // namespace

// Creates no objects: it only ties Path to Build, so it has to run before the window is loaded by
// that path.
void TalentsWindowTemplate::Register() { engine::Resources::RegisterPrefab(Path, &TalentsWindowTemplate::Build); }

void TalentsWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<TalentsWindowView>(root);
    view->root = root.AddComponent<UI::Components::RootUIElement>();
    TemplateParts::Panel(*TemplateParts::Fill(root, "Backdrop"), kBoard);
    // The board ends above the info panel, so a centred node is never under it.
    auto* viewport = TemplateParts::Fill(root, "Viewport");
    // Raises only the bottom edge, by 330 + 280 = 610. In a window 1920 high the board keeps the
    // upper 1310.
    viewport->SetOffsetMin({0.f, kInfoPanelTop});
    TemplateParts::Panel(*viewport, kBoard);
    // The mask clips nodes and lines to the viewport's panel image, which is why the image is
    // added first. Showing the mask graphic keeps that image visible as the board's background.
    viewport->GetGameObject()->AddComponent<engine::ui::Mask>()->SetShowMaskGraphic(true);
    auto* tutorial = root.AddComponent<TalentsTutorialElements>();
    tutorial->View = view;
    view->tutorial = tutorial;
    // The view keeps the board in its own limits; the scroll area only drags and flings it.
    auto* scroll = viewport->GetGameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->SetViewport(viewport);
    // Any other movement type would apply the scroll area's own bounds too, and these could pull
    // against the limits the view enforces in LateUpdate.
    scroll->SetMovementType(engine::ui::ScrollRect::MovementType::Unrestricted);
    view->scroll = scroll;
    tutorial->Scroll = scroll;
    // Anchored at the viewport's top-left, pivot in the middle: the board's scroll limits
    // and centring are worked out in that frame.
    auto* container =
        TemplateParts::Child(*viewport->GetGameObject(), "TreeContainer", {0.f, 1.f}, {0.f, 0.f}, {100.f, 100.f});
    // TalentsTreeLayout's formulas hold only for this pivot. The 100 by 100 size is a placeholder
    // until the view's BuildTree sets the fitted one.
    container->SetPivot({0.5f, 0.5f});
    view->treeContainer = container;
    scroll->SetContent(container);
    tutorial->TreeContainer = container;
    // Both roots stretch with the container, so a position measured from the top-left corner means
    // the same point in either, also after a resize. The lines' root comes first among the
    // children, which keeps lines behind nodes.
    view->linesRoot = TemplateParts::Fill(*container->GetGameObject(), "LinesRoot")->GetGameObject();
    view->nodesRoot = TemplateParts::Fill(*container->GetGameObject(), "NodesRoot")->GetGameObject();
    BuildInfoPanel(root, *view, *tutorial);
    auto* exit =
        TemplateParts::Button(root, "ExitButton", {1.f, 1.f}, {-90.f, -110.f}, {130.f, 130.f}, kButton, "X", 60);
    // The view holds the closing component, through which it switches the button on and off, while
    // the tutorial gets just the button's rectangle.
    auto* close = exit->GetGameObject()->AddComponent<UI::Components::CloseWindowButton>();
    close->closeButton = exit;
    view->exitButton = close;
    tutorial->ExitButtonAnchor = engine::ui::RectTransform::Of(exit->GetGameObject());
}

}  // namespace Meta::Talents::View
