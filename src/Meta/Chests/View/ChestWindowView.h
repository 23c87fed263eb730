#pragma once

#include "Meta/Chests/Data/DropResult.h"
#include "Meta/Chests/View/ChestPlaceholder.h"
#include "UI/Components/CloseWindowButton.h"
#include "UI/Components/RootUIElement.h"
#include "packages/windows/Common/BaseWindow.h"
#include "platform/core/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace Meta::Chests::View {

/// The chest being opened and what the last opening gave.
class ChestWindowView : public Windows::Common::BaseWindow {
public:
    engine::Handle<UI::Components::RootUIElement> rootUIElement;
    engine::Handle<UI::Components::CloseWindowButton> closeWindowButton;
    engine::Handle<engine::GameObject> closedChest;
    engine::Handle<engine::GameObject> openedChest;
    engine::Handle<engine::GameObject> dropRoot;
    engine::Handle<engine::ui::Image> dropIcon;
    engine::Handle<engine::ui::Text> dropText;
    engine::Handle<engine::ui::Text> openingsText;

    UI::Components::RootUIElement* RootUIElement() const { return rootUIElement.Get(); }
    /// The chest the opening processes open; the view follows it.
    const std::shared_ptr<ChestPlaceholder>& Chest();
    /// Closed, nothing shown; `total` openings are to come ("1/5" once one is played, no
    /// counter for a single one).
    void ResetChest(int total);

    /// "+250", "MODULE NAME LEVEL 2" (levels counted from 1), "SHUTTLE 3*"; empty for an unknown content.
    static std::string DropDescription(const Data::DropResult& drop);
    /// The sprite shown with the drop; empty when there is none.
    static std::string DropSprite(const Data::DropResult& drop);

private:
    void ShowDrop(const Data::DropResult& drop);
    void ShowClosed();

    std::shared_ptr<ChestPlaceholder> _chest;
    core::Subscription _onOpen;
    int _total = 0;
};

}  // namespace Meta::Chests::View
