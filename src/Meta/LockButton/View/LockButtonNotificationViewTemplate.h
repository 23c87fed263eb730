#pragma once

namespace engine {
class GameObject;
}

namespace Meta::LockButton::View {

class LockButtonNotificationView;

/// The lock notification: a dark note with one line of text, invisible until shown.
class LockButtonNotificationViewTemplate {
public:
    static constexpr const char* Path = "prefabs/lock_button_notification";

    static void Register();
    static void Build(engine::GameObject& root);
    /// A notification as a child of `parent`, placed above it.
    static LockButtonNotificationView* BuildUnder(engine::GameObject& parent);
};

}  // namespace Meta::LockButton::View
