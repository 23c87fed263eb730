#pragma once

#include "UI/Configs/MetaUIConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace UI::Components {

/// Holds a lobby popup's content rectangle and the config that fits it between the
/// lobby's panels.
class LobbyPopupContent : public engine::Component {
public:
    std::shared_ptr<const Configs::MetaUIConfig> metaUIConfig;
    /// Defaults to the rectangle on the same object.
    engine::Handle<engine::ui::RectTransform> rectTransform;

protected:
    void Awake() override {
        if (!rectTransform) rectTransform = engine::ui::RectTransform::Of(GetGameObject());
    }
};

}  // namespace UI::Components
