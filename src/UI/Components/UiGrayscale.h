#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace UI::Components {

/// Holds its graphic's material so other code can switch the grey look through the
/// material's properties.
class UiGrayscale : public engine::Component {
public:
    /// Defaults to the material of the graphic on the same object.
    std::shared_ptr<engine::Material> targetMaterial;

protected:
    void Awake() override {
        if (targetMaterial) return;
        if (auto* graphic = GetComponent<engine::ui::Graphic>()) targetMaterial = graphic->GetMaterial();
    }
};

}  // namespace UI::Components
