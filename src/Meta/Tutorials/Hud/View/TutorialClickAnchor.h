#pragma once

#include "Meta/Tutorials/Hud/View/ITutorialClickAnchor.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class GameObject;
}

namespace Meta::Tutorials::Hud::View {

/// Marks the rectangle of a widget where the hand goes.
class TutorialClickAnchor : public engine::Component, public ITutorialClickAnchor {
public:
    engine::Handle<engine::ui::RectTransform> clickAnchor;

    engine::ui::RectTransform* ClickAnchor() const override { return clickAnchor.Get(); }

    /// The anchor on the object, put there on first ask with the object's own rectangle;
    /// null for no object.
    static TutorialClickAnchor* On(engine::GameObject* object);
};

}  // namespace Meta::Tutorials::Hud::View
