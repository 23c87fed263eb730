#pragma once

namespace engine {
class GameObject;
}

namespace Meta::LockButton::View {

/// The unlock popup's template: a dim backdrop, the padlock and the flying icon with its name.
class LockButtonPresentationWindowTemplate {
public:
    static constexpr const char* Path = "popups/lock_button_presentation_popup";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::LockButton::View
