#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Shuttles::View {

/// The hangar: the wallet, four slot views with the buy button, the merge row of two
/// places and a result, the buttons between them and the shuttle inventory.
class ShuttlesWindowTemplate {
public:
    static constexpr const char* Path = "windows/shuttles_window";
    static constexpr int SlotViews = 4;
    static constexpr int MergeSlots = 2;

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Shuttles::View
