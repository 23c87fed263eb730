/*
 * Shows or hides a single value row by switching its whole game object.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::Talents::View {

/// One parameter row of a talent level: "+<sum>".
class TalentLevelParameterView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> valueText;

    // Writes the value before activating the row, so it doesn't appear with an old text. Without a
    // label the row is still activated.
    void Show(const std::string& value) {
        if (auto* label = valueText.Get()) label->SetText(value);
        GetGameObject()->SetActive(true);
    }
    void Hide() { GetGameObject()->SetActive(false); }
};

}  // namespace Meta::Talents::View
