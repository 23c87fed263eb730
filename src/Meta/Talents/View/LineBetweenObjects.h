#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"

#include <vector>

namespace Meta::Talents::View {

/// One connection of the board from a dependent node to its prerequisite, drawn as
/// one or two straight bars behind the nodes.
class LineBetweenObjects : public engine::Component {
public:
    float lineWidth = 5;

    /// Lays the bars out between two anchored node positions (top-left corners).
    void SetObjects(engine::Vector2 dependent, engine::Vector2 prerequisite, engine::Vector2 nodeSize);
    /// Nothing happens for the colour it already has; "to top" draws the bars above the
    /// other lines.
    void SetColor(engine::Color color, bool moveToTop);
    const std::vector<engine::Handle<engine::ui::Image>>& Bars() const { return _lines; }

private:
    std::vector<engine::Handle<engine::ui::Image>> _lines;
    engine::Color _lastColor{0, 0, 0, 1};
};

}  // namespace Meta::Talents::View
