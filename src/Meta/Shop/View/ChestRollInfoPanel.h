/*
 * Declares the panel that lists a chest's drop chances, opened with Show and closed with Hide.
 */
#pragma once

#include "Meta/Chests/Configs/ChestContentGroup.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Meta::Shop::View {

/// The drop chances of one chest, over the shop.
class ChestRollInfoPanel : public com::ostrelgames::uieventsystem::Runtime::UiElement {
public:
    // Show and Hide toggle this object and not the panel's own, whose active state they leave
    // alone.
    engine::Handle<engine::GameObject> root;

    void Show(const std::vector<Chests::Configs::ChestContentGroup>& groups) {
        if (root) root->SetActive(true);
    }
    void Hide() {
        if (root) root->SetActive(false);
    }
};

}  // namespace Meta::Shop::View
