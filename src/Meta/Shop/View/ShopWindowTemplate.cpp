/*
 * Builds the whole shop popup under a given root object and wires its parts into a ShopWindowView.
 * Build creates the view first, then the backdrop, the panel with its wallet and buttons, and a
 * masked scrolling list. The helper functions then append one section each to the list and store
 * it in the view, so the order of their calls is the order of the sections on screen. The
 * drop-chances panel is attached to the root instead, outside the scrolling area. The tutorial
 * component comes last because it refers to parts made before it.
 */
#include "Meta/Shop/View/ShopWindowTemplate.h"

#include "Meta/Offers/View/OfferCardTemplates.h"
#include "Meta/Shop/View/BundlesContainer.h"
#include "Meta/Shop/View/ChestRollInfoPanel.h"
#include "Meta/Shop/View/ChestSection.h"
#include "Meta/Shop/View/CurrencySection.h"
#include "Meta/Shop/View/OfferRenderer.h"
#include "Meta/Shop/View/OfferSection.h"
#include "Meta/Shop/View/ShopTutorialElements.h"
#include "Meta/Shop/View/ShopWindowView.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/CurrencyWidget.h"
#include "UI/Components/RootUIElement.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/Transitions/TransitionContainerReader.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Meta::Shop::View {
namespace {

using Offers::OfferId;
using Offers::View::OfferCardTemplates;
using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kList = engine::Color::FromBytes(14, 18, 34);
const engine::Color kSection = engine::Color::FromBytes(30, 40, 70);
const engine::Color kGrey = engine::Color::FromBytes(90, 96, 120);
const engine::Color kGold = engine::Color::FromBytes(250, 214, 90);
const engine::Color kDim = engine::Color::FromBytes(150, 156, 180);

// The viewport, the content and every block share this width, so the list has to scroll only
// vertically.
constexpr float kListWidth = 960.f;
constexpr float kListHeight = 1380.f;

// Builds one currency counter and returns its widget for the view to draw amounts on. `sprite` is
// a key into the sprite library.
UI::Components::CurrencyWidget* Wallet(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                       Currency::Data::GameResourceType type, const char* sprite) {
    auto* back = TemplateParts::Child(parent, name, {0.5f, 0.5f}, position, {320.f, 90.f});
    // Neither the background nor the icon is a raycast target, so these images do not take taps.
    TemplateParts::Panel(*back, engine::Color(0.f, 0.f, 0.f, 0.35f))->SetRaycastTarget(false);
    auto* iconRect = TemplateParts::Child(*back->GetGameObject(), "Icon", {0.f, 0.5f}, {52.f, 0.f}, {70.f, 70.f});
    auto* icon = TemplateParts::Panel(*iconRect, engine::Color::White());
    icon->SetSprite(engine::SpriteLibrary::Get(sprite));
    icon->SetRaycastTarget(false);
    auto* widget = back->GetGameObject()->AddComponent<UI::Components::CurrencyWidget>();
    widget->resourceType = type;
    // The widget's target point is the icon, not the whole counter.
    widget->targetPoint = iconRect;
    widget->label = TemplateParts::LabelAt(*back->GetGameObject(), "Amount", {40.f, 0.f}, {220.f, 80.f}, 44, "0");
    return widget;
}

/// A block of the list, `height` tall, laid out by the list's vertical layout.
engine::GameObject& Block(engine::GameObject& content, const char* name, float height) {
    auto* rect = TemplateParts::Child(content, name, {0.5f, 1.f}, {0.f, 0.f}, {kListWidth, height});
    // The list's layout controls child heights, so the height must be given as a preferred height;
    // the size passed to Child would not hold by itself.
    rect->GetGameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(height);
    return *rect->GetGameObject();
}

// Makes an empty place of one offer card's size. No card is created here; OfferRenderer::SetView
// parents one under the slot's root later.
OfferRenderer* Slot(engine::GameObject& parent, const char* name, OfferId id, engine::Vector2 position) {
    auto* rect = TemplateParts::Child(parent, name, {0.5f, 0.5f}, position,
                                      {OfferCardTemplates::CardWidth, OfferCardTemplates::CardHeight});
    auto* renderer = rect->GetGameObject()->AddComponent<OfferRenderer>();
    renderer->Id = id;
    // The root is a child of the slot, not the slot itself, so OfferRenderer::Draw can hide the
    // content while the object that carries the renderer stays active.
    renderer->root = TemplateParts::Fill(*rect->GetGameObject(), "Root")->GetTransform();
    return renderer;
}

// Builds the offers block: one fixed slot above a carousel of two bundle slots, followed by the
// spacer block.
void BuildOffers(ShopWindowView& view, engine::GameObject& content) {
    auto& object = Block(content, "OfferSection", 840.f);
    TemplateParts::Panel(*engine::ui::RectTransform::Of(&object), kSection);
    auto* section = object.AddComponent<OfferSection>();
    TemplateParts::LabelAt(object, "Title", {0.f, 370.f}, {600.f, 70.f}, 48, "OFFERS", kGold);
    Slot(object, "NoAdsSlot", OfferId::NoAds, {0.f, 170.f});

    auto* carouselRect = TemplateParts::Child(object, "BundlesContainer", {0.5f, 0.5f}, {0.f, -200.f},
                                              {kListWidth, OfferCardTemplates::CardHeight + 40.f});
    auto& carousel = *carouselRect->GetGameObject();
    auto* bundles = carousel.AddComponent<BundlesContainer>();
    // Both slots are placed at the same point and so overlap; the list gives the container their
    // order.
    bundles->offerRenderers = {Slot(carousel, "FirstBundleSlot", OfferId::StartBundle, {0.f, 0.f}),
                               Slot(carousel, "MegaBundleSlot", OfferId::StartBundle1, {0.f, 0.f})};
    bundles->previousButton =
        TemplateParts::Button(carousel, "PreviousButton", {0.5f, 0.5f}, {-455.f, 0.f}, {40.f, 120.f}, kGrey, "<", 40);
    bundles->nextButton =
        TemplateParts::Button(carousel, "NextButton", {0.5f, 0.5f}, {455.f, 0.f}, {40.f, 120.f}, kGrey, ">", 40);
    section->bundlesContainer = bundles;
    // Must come after the last Slot call. The search covers the whole subtree, so `offers` gets
    // the carousel's two slots as well as NoAdsSlot, three in all.
    section->FindOffers();
    view.offerSection = section;

    // Keeps the list's place while the offers are hidden.
    auto& spacer = Block(content, "OfferSpacer", 20.f);
    // Starts inactive because the offers block starts active, and the spacer is meant to stand in
    // for it.
    spacer.SetActive(false);
    section->spacer = &spacer;
}

// Adds the block with its title and an empty section component; no pack card is created at this
// point.
void BuildCurrency(ShopWindowView& view, engine::GameObject& content) {
    auto& object = Block(content, "CurrencySection", 600.f);
    TemplateParts::Panel(*engine::ui::RectTransform::Of(&object), kSection);
    TemplateParts::LabelAt(object, "Title", {0.f, 250.f}, {600.f, 70.f}, 48, "GEMS", kGold);
    view.currencySection = object.AddComponent<CurrencySection>();
}

void BuildChests(ShopWindowView& view, engine::GameObject& content) {
    auto& object = Block(content, "ChestSection", 600.f);
    TemplateParts::Panel(*engine::ui::RectTransform::Of(&object), kSection);
    TemplateParts::LabelAt(object, "Title", {0.f, 250.f}, {600.f, 70.f}, 48, "CHESTS", kGold);
    auto* section = object.AddComponent<ChestSection>();
    // The dispatcher lives on the section's own object, so its events start from there in the
    // hierarchy.
    section->EventDispatcher = object.AddComponent<com::ostrelgames::uieventsystem::Runtime::UiElement>();
    view.chestSection = section;
}

// Takes the window's root rather than the list's content, so the panel neither scrolls nor gets
// clipped by the viewport's mask.
void BuildRollInfo(ShopWindowView& view, engine::GameObject& root) {
    auto* holder = TemplateParts::Fill(root, "ChestRollInfoPanel");
    auto* panel = holder->GetGameObject()->AddComponent<ChestRollInfoPanel>();
    auto* box = TemplateParts::Child(*holder->GetGameObject(), "Root", {0.5f, 0.5f}, {0.f, 0.f}, {800.f, 700.f});
    TemplateParts::Panel(*box, kPanel);
    TemplateParts::LabelAt(*box->GetGameObject(), "Title", {0.f, 280.f}, {600.f, 70.f}, 46, "DROP CHANCES", kGold);
    // The component sits on the full-size holder, while its root is the box inside.
    panel->root = box->GetGameObject();
    view.chestRollInfoPanel = panel;
}

}  // namespace

// Ties Path to Build, the function that fills the prefab's root object.
void ShopWindowTemplate::Register() { engine::Resources::RegisterPrefab(Path, &ShopWindowTemplate::Build); }

void ShopWindowTemplate::Build(engine::GameObject& root) {
    // A transition of its own that leaves the alpha alone: the view keeps itself hidden
    // until its list is laid out, and the default fade would show it before that.
    static const auto transitions =
        Windows::Transitions::TransitionContainerReader::Load("windows/transitions", "shop_window");
    // Everything built below is stored in this view, so it has to exist first. The transitions are
    // static and are loaded once, on the first Build.
    auto* view = Windows::WindowTemplates::Dress<ShopWindowView>(root, transitions);
    // The view sends its settings event through this element; without it a tap on the settings
    // button does nothing.
    view->rootUIElement = root.AddComponent<UI::Components::RootUIElement>();
    // The dimmed backdrop keeps taps from reaching the lobby under the popup.
    TemplateParts::Panel(*TemplateParts::Fill(root, "Backdrop"), engine::Color(0.f, 0.f, 0.f, 0.7f));

    // Created after the backdrop so that it is drawn over it.
    auto* panelRect = TemplateParts::Child(root, "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {1020.f, 1720.f});
    TemplateParts::Panel(*panelRect, kPanel);
    auto& panel = *panelRect->GetGameObject();
    TemplateParts::LabelAt(panel, "TitleLabel", {0.f, 790.f}, {500.f, 90.f}, 60, "SHOP", kGold);
    // The two counters are 70 - (-290) = 360 apart and 320 wide, which leaves a gap of 40.
    view->softWidget = Wallet(panel, "SoftWidget", {-290.f, 690.f}, Currency::Data::GameResourceType::Coins, "ui/coin");
    view->hardWidget = Wallet(panel, "HardWidget", {70.f, 690.f}, Currency::Data::GameResourceType::Hard, "ui/hard");
    view->settingsButton =
        TemplateParts::Button(panel, "SettingsButton", {0.5f, 0.5f}, {-420.f, 790.f}, {110.f, 100.f}, kGrey, "SET", 34);
    auto* close =
        TemplateParts::Button(panel, "ExitButton", {0.5f, 0.5f}, {430.f, 790.f}, {100.f, 100.f}, kGrey, "X", 56);
    // The view keeps this component rather than the plain button, and its MakeInteractive switches
    // closing on and off through it.
    auto* exit = close->GetGameObject()->AddComponent<UI::Components::CloseWindowButton>();
    exit->closeButton = close;
    view->exitButton = exit;

    auto* viewport = TemplateParts::Child(panel, "Viewport", {0.5f, 0.5f}, {0.f, -120.f}, {kListWidth, kListHeight});
    TemplateParts::Panel(*viewport, kList);
    // Clips the list to the viewport; showing the mask graphic keeps the dark list background
    // visible.
    viewport->GetGameObject()->AddComponent<engine::ui::Mask>()->SetShowMaskGraphic(true);
    auto* contentRect =
        TemplateParts::Child(*viewport->GetGameObject(), "Content", {0.5f, 1.f}, {0.f, 0.f}, {kListWidth, kListHeight});
    // With the pivot on the top edge, the content grows downwards when its height changes and its
    // top stays in place.
    contentRect->SetPivot({0.5f, 1.f});
    auto& content = *contentRect->GetGameObject();
    auto* layout = content.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->SetSpacing(24.f);
    // Blocks get their preferred heights and are not stretched to fill spare room. With the spacer
    // inactive, the content is 840 + 600 + 600 plus two gaps of 24, or 2088 tall, against a
    // viewport of 1380.
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandHeight(false);
    // The starting height of the content is only a placeholder; the fitter replaces it with the
    // sum the layout asks for, which gives the scroll its range.
    content.AddComponent<engine::ui::ContentSizeFitter>()->SetVerticalFit(
        engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = viewport->GetGameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    view->scrollRect = scroll;

    BuildOffers(*view, content);
    BuildCurrency(*view, content);
    BuildChests(*view, content);
    BuildRollInfo(*view, root);

    auto* tutorial = root.AddComponent<ShopTutorialElements>();
    tutorial->Scroll = scroll;
    // Reads the handle that BuildChests fills, so this must stay below that call.
    tutorial->ChestSection = view->chestSection.Get();
    view->tutorial = tutorial;
}

}  // namespace Meta::Shop::View
