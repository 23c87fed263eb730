#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/HoleShade.h"

namespace engine::ui {

/// Put on an element to show it through a shade: while enabled, the element's rectangle
/// is a hole of that shade.
class ShadeHighlight final : public Component {
public:
    HoleShade* Shade() const { return _shade.Get(); }
    void SetShade(HoleShade* shade);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    Handle<HoleShade> _shade;
};

}  // namespace engine::ui
