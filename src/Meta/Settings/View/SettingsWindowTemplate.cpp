/*
 * Builds the settings popup's object tree in code and fills in the handles that SettingsWindowView
 * works with. Register binds the builder to the popup's path, and Build then dresses a root object
 * with the view, a backdrop and a centred panel of controls. No listeners are attached here; that
 * waits for the view's Initialize.
 */
#include "Meta/Settings/View/SettingsWindowTemplate.h"

#include "Meta/Settings/View/CustomVibrationButton.h"
#include "Meta/Settings/View/SettingsWindowView.h"
#include "UI/Templates/TemplateParts.h"
#include "packages/windows/WindowTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Meta::Settings::View {
namespace {

using UI::Templates::TemplateParts;

const engine::Color kPanel = engine::Color::FromBytes(22, 30, 56);
const engine::Color kButton = engine::Color::FromBytes(40, 62, 104);
const engine::Color kGrey = engine::Color::FromBytes(90, 96, 120);
const engine::Color kGold = engine::Color::FromBytes(250, 214, 90);
const engine::Color kOn = engine::Color::FromBytes(86, 170, 96);
const engine::Color kOff = engine::Color::FromBytes(120, 60, 60);

// Builds the switch as a button with two full-size backgrounds and a knob inside it, then hands
// these parts to the component that animates them.
CustomVibrationButton* VibrationSwitch(engine::GameObject& panel) {
    TemplateParts::LabelAt(panel, "VibrationLabel", {-180.f, 180.f}, {400.f, 80.f}, 46, "VIBRATION");
    auto* track = TemplateParts::Button(panel, "VibrationSwitch", {0.5f, 0.5f}, {220.f, 180.f}, {240.f, 100.f},
                                        engine::Color::White(), "", 30);
    auto& object = *track->GetGameObject();
    auto* on = TemplateParts::Fill(object, "OnBackground");
    // The backgrounds and the knob cover the button, so they are not raycast targets and the tap
    // is left to the track.
    TemplateParts::Panel(*on, kOn)->SetRaycastTarget(false);
    auto* off = TemplateParts::Fill(object, "OffBackground");
    TemplateParts::Panel(*off, kOff)->SetRaycastTarget(false);
    // The track is 240 wide, so it reaches 120 from its centre; a centred 90-wide knob at 60 ends
    // at 105 and leaves 15 free, and the same at -60.
    auto* knob =
        TemplateParts::Child(object, "Knob", {0.5f, 0.5f}, {SettingsWindowTemplate::KnobOnX, 0.f}, {90.f, 90.f});
    TemplateParts::Panel(*knob, engine::Color::White())->SetRaycastTarget(false);
    auto* vibration = object.AddComponent<CustomVibrationButton>();
    vibration->button = track;
    vibration->circleTransform = knob;
    vibration->enabledObjects = {on->GetGameObject()};
    vibration->disabledObjects = {off->GetGameObject()};
    return vibration;
}

}  // namespace

void SettingsWindowTemplate::Register() { engine::Resources::RegisterPrefab(Path, &SettingsWindowTemplate::Build); }

void SettingsWindowTemplate::Build(engine::GameObject& root) {
    auto* view = Windows::WindowTemplates::Dress<SettingsWindowView>(root);
    // A tap beside the panel closes the popup; it also keeps taps from the lobby under it.
    auto* backdrop = TemplateParts::Fill(root, "ClickableBackground");
    TemplateParts::Panel(*backdrop, engine::Color(0.f, 0.f, 0.f, 0.7f));
    // A button like the exit one, so the view can route both to the same close event.
    view->clickableBackground = backdrop->GetGameObject()->AddComponent<engine::ui::Button>();

    auto* panelRect = TemplateParts::Child(root, "Panel", {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 900.f});
    TemplateParts::Panel(*panelRect, kPanel);
    auto& panel = *panelRect->GetGameObject();
    TemplateParts::LabelAt(panel, "TitleLabel", {0.f, 370.f}, {600.f, 90.f}, 60, "SETTINGS", kGold);
    view->exitButton =
        TemplateParts::Button(panel, "ExitButton", {0.5f, 0.5f}, {380.f, 370.f}, {100.f, 100.f}, kGrey, "X", 56);
    view->customVibrationButton = VibrationSwitch(panel);
    view->privacyButton =
        TemplateParts::Button(panel, "PrivacyButton", {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 120.f}, kButton, "PRIVACY", 44);
    // Spans y -220 to -100, which leaves 40 below the privacy button's lower edge at -60.
    view->cmpButton = TemplateParts::Button(panel, "CmpButton", {0.5f, 0.5f}, {0.f, -160.f}, {600.f, 120.f}, kButton,
                                            "CONSENT SETTINGS", 44);
    // Starts empty; the view's Initialize writes the version.
    view->buildVersionText = TemplateParts::LabelAt(panel, "BuildVersion", {0.f, -380.f}, {700.f, 60.f}, 32, "");
}

}  // namespace Meta::Settings::View
