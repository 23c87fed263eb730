#pragma once

namespace engine::ui {
class RectTransform;
}

namespace Meta::Tutorials::Hud::View {

/// Where a pointing hand goes on a widget.
class ITutorialClickAnchor {
public:
    virtual ~ITutorialClickAnchor() = default;
    virtual engine::ui::RectTransform* ClickAnchor() const = 0;
};

}  // namespace Meta::Tutorials::Hud::View
