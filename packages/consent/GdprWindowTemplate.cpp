/*
 * Builds the window's object tree in code and stores each part in the GDPRWindowController on the
 * root. Child makes a placed rectangle, Label and ButtonWithLabel put widgets on it, and Create
 * arranges them on a centred panel. Texts, fonts, sprites and click listeners are not set here, so
 * GDPRWindowController::Initialize has to be called on the result before the window is of use.
 */
#include "packages/consent/GdprWindowTemplate.h"

#include "packages/consent/GDPRWindowController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace UCM {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace engine::ui;

// Position and size are in the canvas's reference units. With both anchors at the centre, position
// is the offset from the parent's middle and size is the full size.
RectTransform* Child(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
                     Vector2 size) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* rect = RectTransform::Of(go);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Text* Label(GameObject* parent, const char* name, Vector2 position, Vector2 size, int fontSize, Color color) {
    auto* rect = Child(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* text = rect->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // Text takes no raycasts, so a touch on a button's label reaches the button's image behind it.
    text->SetRaycastTarget(false);
    return text;
}

// The new text is handed back through label, which is written without a test and must not be null.
Button* ButtonWithLabel(GameObject* parent, const char* name, Vector2 position, Vector2 size, Color back,
                        Text** label) {
    auto* rect = Child(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* image = rect->GetGameObject()->AddComponent<Image>();
    image->SetColor(back);
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    // The image is what the button tints and what receives the touch, so the button needs it on
    // the same object.
    button->SetTargetGraphic(image);
    *label = Label(rect->GetGameObject(), "Label", {0.f, 0.f}, size, 40, Color::FromBytes(255, 255, 255));
    return button;
}

}  // namespace

GameObject* GdprWindowTemplate::Create() {
    GameObject* root = GameObject::Create("GDPRWindow");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    // Offsets below are in units of a 1080 by 1920 screen. On a 540 by 960 screen the factor is
    // 0.5, and the 940-unit panel is 470 pixels wide.
    scaler->SetReferenceResolution({1080.f, 1920.f});
    // Added before the parts are built, because each of them is stored in its fields as it is
    // made.
    auto* controller = root->AddComponent<GDPRWindowController>();

    // The shade takes every touch, so nothing behind the window can be pressed.
    auto* shade = Child(root, "Shade", {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    // Anchors in opposite corners with zero size stretch the shade over the whole root. It is made
    // before the panel and so is drawn beneath it.
    shade->GetGameObject()->AddComponent<Image>()->SetColor(Color::FromBytes(0, 0, 0, 200));
    // Reaches 470 units to each side and 650 up and down from its centre; the parts below are
    // placed within these bounds.
    auto* panel = Child(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {940.f, 1300.f});
    panel->GetGameObject()->AddComponent<Image>()->SetColor(Color::FromBytes(28, 34, 58));
    GameObject* body = panel->GetGameObject();

    // The two logos mirror each other: this one spans -210 to -30 across and the second 30 to 210.
    // When the second is hidden, this one stays left of the centre.
    auto* logo = Child(body, "Logo", {0.5f, 0.5f}, {0.5f, 0.5f}, {-120.f, 520.f}, {180.f, 180.f});
    controller->logoImage = logo->GetGameObject()->AddComponent<Image>();
    auto* second = Child(body, "SecondLogo", {0.5f, 0.5f}, {0.5f, 0.5f}, {120.f, 520.f}, {180.f, 180.f});
    controller->secondLogoImage = second->GetGameObject()->AddComponent<Image>();

    const Color white = Color::FromBytes(255, 255, 255);
    controller->headerText = Label(body, "Header", {0.f, 360.f}, {860.f, 120.f}, 60, white);
    // Best fit lets a longer translation shrink into the fixed box. Initialize relies on it for
    // Thai, where it sets just the maximum size of this text.
    controller->headerText->SetResizeTextForBestFit(true);
    controller->descriptionText = Label(body, "Description", {0.f, 40.f}, {860.f, 480.f}, 40, white);
    controller->descriptionText->SetResizeTextForBestFit(true);

    Text* terms = nullptr;
    Text* privacy = nullptr;
    Text* accept = nullptr;
    const Color link = Color::FromBytes(52, 66, 110);
    // The terms button spans -420 to -20 and the privacy button 20 to 420, which leaves a gap of
    // 40 and keeps both inside the panel's 470.
    controller->_termsButton = ButtonWithLabel(body, TermsButtonName, {-220.f, -300.f}, {400.f, 120.f}, link, &terms);
    controller->_privacyButton =
        ButtonWithLabel(body, PrivacyButtonName, {220.f, -300.f}, {400.f, 120.f}, link, &privacy);
    controller->_acceptButton =
        ButtonWithLabel(body, AcceptButtonName, {0.f, -500.f}, {600.f, 140.f}, Color::FromBytes(64, 170, 90), &accept);
    controller->termsText = terms;
    controller->privacyText = privacy;
    controller->acceptText = accept;
    // Terms and privacy are left without best fit, so Initialize gives them a fixed font size
    // where this label gets a maximum.
    accept->SetResizeTextForBestFit(true);

    controller->isoIosText = Label(body, "IsoIos", {0.f, 620.f}, {400.f, 40.f}, 24, white);
    // Has the same place and size as the description, because Initialize shows one of the two and
    // hides the other.
    auto* hindi = Child(body, "HindiBlock", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 40.f}, {860.f, 480.f});
    auto* block = hindi->GetGameObject()->AddComponent<HindiBlockController>();
    // The short and long blocks cover the same rectangle, so they are meant to be seen one at a
    // time.
    auto* shortBlock = Child(hindi->GetGameObject(), "Short", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {860.f, 480.f});
    auto* longBlock = Child(hindi->GetGameObject(), "Long", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {860.f, 480.f});
    block->shortCompanyNameBlock = shortBlock->GetGameObject();
    block->longCompanyNameBlock = longBlock->GetGameObject();
    block->shortCompanyNameTextView = Label(shortBlock->GetGameObject(), "Name", {0.f, 0.f}, {860.f, 80.f}, 40, white);
    block->longCompanyNameTextView = Label(longBlock->GetGameObject(), "Name", {0.f, 0.f}, {860.f, 80.f}, 40, white);
    controller->hindiBlockController = block;
    // Hidden until Initialize is called for Hindi; other languages leave it off and use the
    // description.
    hindi->GetGameObject()->SetActive(false);

    // Off until Initialize finds the scene without an event system of its own.
    auto* events = root->AddComponent<EventSystem>();
    events->SetEnabled(false);
    controller->_eventSystem = events;
    return root;
}

}  // namespace UCM
