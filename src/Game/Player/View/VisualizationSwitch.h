#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Game::Player::View {

/// Shows exactly the looks whose ID and stage match and hides every other one; looks
/// already destroyed are skipped.
template <class Visualization>
void SwitchVisualizations(const std::vector<engine::Handle<Visualization>>& looks, const std::string& id, int stage) {
    for (const auto& look : looks) {
        Visualization* live = look.Get();
        if (!live) continue;
        live->GetGameObject()->SetActive(live->ID == id && live->stage == stage);
    }
}

}  // namespace Game::Player::View
