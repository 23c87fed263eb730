#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Modules::View {

/// The modules window: tabs for the drone and merging, the inventory, the break slot,
/// the paid rolls and the info, break and roll chance panels over them.
class ModulesWindowTemplate {
public:
    static constexpr const char* Path = "windows/modules_window";

    static void Register();
    static void Build(engine::GameObject& root);
};

}  // namespace Meta::Modules::View
