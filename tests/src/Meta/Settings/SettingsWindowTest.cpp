/*
 * Runs the settings popup against a real vibration controller, with recorded haptics and
 * preferences in a temporary folder. A tap changes the controller's state at once and may play a
 * haptic, while the knob moves over the following frames. The view's close and consent events are
 * counted. Initialize connects the view to the controller before the tests press anything, and
 * after DeInitialize the presses have no effect.
 */
#include "Meta/Settings/View/CustomVibrationButton.h"
#include "Meta/Settings/View/SettingsWindowTemplate.h"
#include "Meta/Settings/View/SettingsWindowView.h"
#include "packages/vibration/HapticsVibrationController.h"
#include "packages/vibration/VibrationControllerSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/Haptics/IHaptics.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Meta::Settings::View::SettingsWindowTemplate;
using Meta::Settings::View::SettingsWindowView;

class RecordingHaptics final : public sdk::IHaptics {
public:
    void Initialize() override {}
    void SetHapticsEnabled(bool) override {}
    void PlayPreset(sdk::HapticPreset preset) override { presets.push_back(preset); }
    void PlayConstant(float, float, float) override {}
    std::vector<sdk::HapticPreset> presets;
};

// The popup's template over the real vibration controller, whose choice is kept in prefs.
struct SettingsWorld {
    explicit SettingsWorld(bool vibrationOn) {
        controller.Initialize();
        controller.SetVibrationState(vibrationOn);
        // Drops whatever the set-up itself played, so the tests see taps alone.
        haptics->presets.clear();
        SettingsWindowTemplate::Register();
        auto* root = engine::Object::Instantiate(*engine::Resources::FindPrefab(SettingsWindowTemplate::Path));
        root->SetActive(true);
        view = root->GetComponent<SettingsWindowView>();
        closes = view->OnCloseButtonClick().Subscribe([this] { ++closeClicks; });
        cmps = view->OnCMPButtonClick().Subscribe([this] { ++cmpClicks; });
    }
    Meta::Settings::View::CustomVibrationButton& Switch() { return *view->customVibrationButton; }
    // On is +KnobOnX and off is -KnobOnX, so the sign tells the side.
    float KnobX() { return view->customVibrationButton->circleTransform->AnchoredPosition().x; }
    void Tap() { Switch().button->OnClick().Invoke(); }

    Tests::FrameLoop loop;
    // Order matters here: the preferences file lives in this folder and the controller keeps the
    // address of prefs, so each is built before its user and destroyed after it.
    Tests::TempDir dir;
    engine::Prefs prefs{(dir.Path() / "prefs.json").string()};
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    Vibration::HapticsVibrationController controller{std::make_shared<Vibration::VibrationControllerSettings>(),
                                                     haptics, &prefs};
    SettingsWindowView* view = nullptr;
    int closeClicks = 0;
    int cmpClicks = 0;
    // The subscriptions are declared after the counters they change, so they are destroyed first.
    core::Subscription closes;
    core::Subscription cmps;
};

TEST(SettingsWindow, TheSwitchIgnoresASecondTapWhileItsKnobMoves) {
    SettingsWorld w(false);
    w.view->Initialize(w.controller, true, "VERSION 1.2.3");
    EXPECT_EQ(w.KnobX(), -SettingsWindowTemplate::KnobOnX) << "off shows the mirrored knob at once";

    w.Tap();
    w.loop.Step(6);  // 0.1 s: the knob is still on its way
    w.Tap();
    // A second tap that counted would have switched vibration back off.
    EXPECT_TRUE(w.controller.IsVibrationEnabled()) << "the second tap is ignored";
    EXPECT_EQ(w.haptics->presets, (std::vector<sdk::HapticPreset>{sdk::HapticPreset::LightImpact}))
        << "switching on plays one light haptic";
    // This makes 18 frames since the tap, or 0.3 s: the knob has arrived and the switch takes taps
    // again.
    w.loop.Step(12);
    EXPECT_FLOAT_EQ(w.KnobX(), SettingsWindowTemplate::KnobOnX);
    EXPECT_FALSE(w.Switch().IsSwitching());

    w.Tap();
    EXPECT_FALSE(w.controller.IsVibrationEnabled());
    EXPECT_EQ(w.haptics->presets.size(), 1u) << "switching off plays none";
    // 15 frames, or 0.25 s, are enough for the way back.
    w.loop.Step(15);
    EXPECT_FLOAT_EQ(w.KnobX(), -SettingsWindowTemplate::KnobOnX);
    EXPECT_FALSE(w.view->customVibrationButton->enabledObjects[0]->ActiveSelf());
    EXPECT_TRUE(w.view->customVibrationButton->disabledObjects[0]->ActiveSelf());
    EXPECT_EQ(w.view->buildVersionText->GetText(), "VERSION 1.2.3");
}

TEST(SettingsWindow, TheConsentButtonIsHiddenAndDeadWhenNotNeeded) {
    for (bool needed : {true, false}) {
        SettingsWorld w(true);
        w.view->Initialize(w.controller, needed, "");
        EXPECT_EQ(w.view->cmpButton->GetGameObject()->ActiveSelf(), needed);
        // Invoked directly, so the click is sent even when the button is hidden; the count shows
        // whether anything listens.
        w.view->cmpButton->OnClick().Invoke();
        EXPECT_EQ(w.cmpClicks, needed ? 1 : 0);
        w.view->clickableBackground->OnClick().Invoke();
        w.view->exitButton->OnClick().Invoke();
        // The background and the exit button each raise one close.
        EXPECT_EQ(w.closeClicks, 2);

        w.view->DeInitialize();
        w.view->exitButton->OnClick().Invoke();
        w.Tap();
        EXPECT_EQ(w.closeClicks, 2) << "taken down, nothing reacts";
        // Vibration began on, so a tap that still worked would have turned it off.
        EXPECT_TRUE(w.controller.IsVibrationEnabled());
    }
}

}  // namespace
