#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

namespace UCM {

/// A text that turns its own Devanagari into the Kruti Dev encoding when its object starts.
class hindiGlyph : public engine::Component {
public:
    engine::Handle<engine::ui::Text> hindiText;

protected:
    void Start() override;
};

}  // namespace UCM
