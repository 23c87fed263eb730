#pragma once

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace Meta::Modules::View {

class BaseModuleView;

/// Builds the draggable module card.
class ModuleViewTemplate {
public:
    static constexpr const char* DraggablePath = "prefabs/draggable_module_view";
    static constexpr float CardSize = 150.f;

    static void BuildDraggable(engine::GameObject& root);
    /// The card's picture alone, for slots and panels; fills `root`.
    static BaseModuleView* BuildStatic(engine::GameObject& root);

private:
    static BaseModuleView* BuildView(engine::GameObject& root, engine::ui::Image* hit);
};

}  // namespace Meta::Modules::View
