/*
 * Shows or hides a level badge and sets its text, doing nothing for a part that is not assigned.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <string>

namespace Meta::Talents::View {

/// A node's level badge.
class NodeLevelView : public engine::Component {
public:
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::ui::Text> levelText;

    void Show(bool show) {
        if (auto* object = root.Get()) object->SetActive(show);
    }
    // Reads the badge's own active flag, so it can be true while an inactive parent keeps the
    // badge off screen.
    bool IsShown() const { return root.Get() && root->ActiveSelf(); }
    void SetText(const std::string& text) {
        if (auto* label = levelText.Get()) label->SetText(text);
    }
};

}  // namespace Meta::Talents::View
