#pragma once

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

namespace UI {

/// The drag-and-drop part of the widgets demo: a row of cards, a drop slot, and a
/// scripted finger that picks a card up and carries it towards the slot.
class WidgetsDemoCards {
public:
    static void Build(engine::GameObject* window, engine::ui::Canvas* canvas, engine::ui::Text* status);
};

}  // namespace UI
