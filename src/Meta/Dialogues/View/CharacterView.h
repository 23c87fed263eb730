#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"

namespace Meta::Dialogues::View {

/// A character's portrait in the dialogue view.
class CharacterView : public engine::Component {
public:
    engine::Handle<engine::ui::Image> portrait;
};

}  // namespace Meta::Dialogues::View
