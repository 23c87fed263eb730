#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

#include <string>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace UI::Templates {

/// Small builders for the game's window templates, which are made in code.
class TemplateParts {
public:
    /// A child rectangle anchored at `anchor` (both corners), at `position`, of `size`.
    static engine::ui::RectTransform* Child(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                            engine::Vector2 position, engine::Vector2 size);
    /// A child that stretches over its parent.
    static engine::ui::RectTransform* Fill(engine::GameObject& parent, const char* name);
    static engine::ui::Image* Panel(engine::ui::RectTransform& rect, engine::Color color);
    /// Centred text that lets touches through.
    static engine::ui::Text* Label(engine::GameObject& parent, const char* name, engine::Vector2 size, int fontSize,
                                   const std::string& text,
                                   engine::Color color = engine::Color::FromBytes(245, 240, 225));
    /// A label placed at `position` from its parent's centre.
    static engine::ui::Text* LabelAt(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                     engine::Vector2 size, int fontSize, const std::string& text = "",
                                     engine::Color color = engine::Color::FromBytes(245, 240, 225));
    /// A copy of the draggable prefab at `path` that follows the finger over `root`: anchored at the
    /// bottom-left corner, hidden, and not catching touches itself.
    static engine::GameObject* DragCopy(engine::GameObject& root, const char* path);
    /// A vertically scrolling grid of square cards, five to a row: a masked viewport in
    /// `parent` at `position` of `size`, and its content, returned, that the cards go under.
    static engine::ui::RectTransform* ScrollingCardGrid(engine::GameObject& parent, engine::Vector2 position,
                                                        engine::Vector2 size, float cardSize, engine::Color background);
    /// A coloured button with a centred label.
    static engine::ui::Button* Button(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                      engine::Vector2 position, engine::Vector2 size, engine::Color color,
                                      const std::string& label, int fontSize);
};

}  // namespace UI::Templates
