#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Settings::View {

/// The settings popup built in code.
class SettingsWindowTemplate {
public:
    static constexpr const char* Path = "popups/settings_popup";
    /// The knob's x when vibration is on; off mirrors it.
    static constexpr float KnobOnX = 60.f;

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Settings::View
