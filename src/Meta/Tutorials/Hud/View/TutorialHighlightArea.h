#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"

namespace engine {
class GameObject;
}

namespace Meta::Tutorials::Hud::View {

/// Marks the rectangle that a step uncovers in the shade.
class TutorialHighlightArea : public engine::Component {
public:
    engine::Handle<engine::ui::Image> Area;

    /// The area on the object, put there on first ask with the object's own image (if
    /// any); null for no object.
    static TutorialHighlightArea* On(engine::GameObject* object);
};

}  // namespace Meta::Tutorials::Hud::View
