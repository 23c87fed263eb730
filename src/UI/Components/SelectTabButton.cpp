/*
 * Turns the button's plain click into an event that carries this tab, so one handler can serve
 * several tabs.
 */
#include "UI/Components/SelectTabButton.h"

namespace UI::Components {

void SelectTabButton::Awake() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (button) button->OnClick().AddListener([this] { OnClick.Raise(this); });
}

void SelectTabButton::OnDestroy() {
    if (button) button->OnClick().RemoveAllListeners();
}

}  // namespace UI::Components
