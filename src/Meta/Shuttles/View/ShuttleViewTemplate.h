#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Shuttles::View {

/// Builds the draggable shuttle item: a card with the shuttle, its stars row (five
/// looks) and the equipped and merge marks.
class ShuttleViewTemplate {
public:
    static constexpr const char* DraggablePath = "prefabs/draggable_shuttle_view";
    static constexpr float CardSize = 150.f;
    static constexpr int StarLooks = 5;

    static void BuildDraggable(engine::GameObject& root);
};

}  // namespace Meta::Shuttles::View
