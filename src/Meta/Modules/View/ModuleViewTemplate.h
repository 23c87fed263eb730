#pragma once

namespace engine {
class GameObject;
}

namespace Meta::Modules::View {

/// Builds the draggable module card.
class ModuleViewTemplate {
public:
    static constexpr const char* DraggablePath = "prefabs/draggable_module_view";
    static constexpr float CardSize = 150.f;

    static void BuildDraggable(engine::GameObject& root);
};

}  // namespace Meta::Modules::View
