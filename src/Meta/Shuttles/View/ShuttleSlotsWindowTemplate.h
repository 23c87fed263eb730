#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Shuttles::View {

/// The shuttle slots window: the planet switch with the planet's own slot place, the
/// panel of six draggable slots with the buy button, and the way back to the hangar.
class ShuttleSlotsWindowTemplate {
public:
    static constexpr const char* Path = "windows/shuttle_slots_window";
    static constexpr int SlotViews = 6;

    static void Register();
    static void Build(engine::GameObject& root);
    /// One draggable slot of the panel, on an existing rectangle.
    static void BuildDraggableSlot(engine::GameObject& go, float size);
};

}  // namespace Meta::Shuttles::View
