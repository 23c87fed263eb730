/*
 * Clicks real engine buttons wired to the vibration views and checks the calls that reach a
 * journaling controller. The test creates a button and a view on one game object, hands the view
 * the controller through Initialize, and then invokes the click. Since the journal keeps the calls
 * in order, it shows not only what a click does but whether the state changed before or after the
 * haptic.
 */
#include "packages/vibration/ContinuousVibrationButtonExample.h"
#include "packages/vibration/IVibrationController.h"
#include "packages/vibration/SimpleVibrationButtonExample.h"
#include "packages/vibration/VibrationButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TestLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records the calls in order; the state follows SetVibrationState.
class JournalController final : public Vibration::IVibrationController {
public:
    void Initialize() override { journal.push_back("init"); }
    void Haptic(sdk::HapticPreset preset) override {
        // Notes the state at the moment of the call, which is how the order of switching and
        // playing becomes visible.
        journal.push_back(std::string(state ? "felt " : "unfelt ") + sdk::HapticPresetName(preset));
    }
    void SetVibrationState(bool value) override {
        state = value;
        journal.push_back(value ? "on" : "off");
    }
    bool IsVibrationEnabled() const override { return state; }
    void ContinuousHaptic(float amplitude, float frequency, float duration) override {
        // std::to_string writes floats with six decimals, so 0.5 is recorded as 0.500000.
        journal.push_back("constant " + std::to_string(amplitude) + " " + std::to_string(frequency) + " " +
                          std::to_string(duration));
    }

    bool state = true;
    std::vector<std::string> journal;
};

class VibrationButtonTest : public ::testing::Test {
protected:
    engine::TestLoop loop;
    std::shared_ptr<JournalController> controller = std::make_shared<JournalController>();

    // Puts the Button on the object before the view, and hands it back through the reference so
    // that the test can click it.
    template <class T>
    T* Make(engine::ui::Button*& button) {
        auto* go = engine::GameObject::Create("Button");
        button = go->AddComponent<engine::ui::Button>();
        return go->AddComponent<T>();
    }
};

TEST_F(VibrationButtonTest, SwitchFlipsTheStateFeelsOnlyTheSwitchOnAndShowsIt) {
    engine::ui::Button* button = nullptr;
    auto* view = Make<Vibration::VibrationButton>(button);
    auto* on = engine::GameObject::Create("On");
    auto* off = engine::GameObject::Create("Off");
    view->enabledObject = on;
    view->disabledObject = off;
    view->Initialize(controller);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());

    button->OnClick().Invoke();
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    button->OnClick().Invoke();
    EXPECT_TRUE(on->ActiveSelf());
    // The switch comes first and the haptic second in both clicks, so turning off is requested but
    // not felt. No "init" appears: this button leaves starting the controller to others.
    EXPECT_EQ(controller->journal, (std::vector<std::string>{"off", "unfelt LightImpact", "on", "felt LightImpact"}));

    view->DeInitialize();
    button->OnClick().Invoke();
    EXPECT_EQ(controller->journal.size(), 4u) << "no handler after DeInitialize";
}

TEST_F(VibrationButtonTest, SamplesPlayTheirPresetAndTheirConstantVibration) {
    engine::ui::Button* simpleButton = nullptr;
    auto* simple = Make<Vibration::SimpleVibrationButtonExample>(simpleButton);
    simple->preset = sdk::HapticPreset::Success;
    simple->Initialize(controller);
    engine::ui::Button* continuousButton = nullptr;
    auto* continuous = Make<Vibration::ContinuousVibrationButtonExample>(continuousButton);
    continuous->Initialize(controller);

    simpleButton->OnClick().Invoke();
    continuousButton->OnClick().Invoke();
    // There is one "init" for two initialised samples, so only one of them starts the controller.
    // The test sets no values on the continuous sample; 1, 0.5 and 2 are its own defaults.
    EXPECT_EQ(controller->journal,
              (std::vector<std::string>{"init", "felt Success", "constant 1.000000 0.500000 2.000000"}));
}

}  // namespace
