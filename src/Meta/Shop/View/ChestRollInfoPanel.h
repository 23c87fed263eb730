#pragma once

#include "Meta/Chests/Configs/ChestContentGroup.h"
#include "Meta/Modules/View/RollInfoView.h"
#include "packages/uieventsystem/UiElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

#include <vector>

namespace Meta::Shop::View {

/// A chest's drop chances, one row per content group.
class ChestRollInfoPanel final : public com::ostrelgames::uieventsystem::Runtime::UiElement {
public:
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Button> okButton;
    std::vector<engine::Handle<Modules::View::RollInfoView>> rollViews;

    /// Row i shows group i's share of the summed chances; rows past the last group hide.
    void Show(const std::vector<Chests::Configs::ChestContentGroup>& groups);
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Listener {
        engine::Handle<engine::ui::Button> button;
        engine::ui::UiEvent<>::ListenerId id = 0;
    };
    std::vector<Listener> _listeners;
};

}  // namespace Meta::Shop::View
