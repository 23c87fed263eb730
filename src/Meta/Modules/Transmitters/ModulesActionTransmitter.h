#pragma once

#include "Meta/Modules/Events/InventoryModuleClickEvent.h"
#include "Meta/Modules/Events/MergeTabClickEvent.h"
#include "Meta/Modules/View/ModulesWindowView.h"
#include "UI/Components/Events/CloseWindowButtonEvent.h"
#include "Utils/ActionTransmitter.h"
#include "packages/uieventsystem/EventDispatcher.h"
#include "platform/core/Event.h"

#include <optional>

namespace Meta::Modules::Transmitters {

/// What the module tutorials hear from the modules window: the merge tab, card taps and closing.
class ModulesActionTransmitter final : public Utils::ActionTransmitter<View::ModulesWindowView> {
public:
    core::Event<> OnMergeTabClick;
    core::Event<View::DraggableModuleView*> OnInventoryModuleClick;
    core::Event<> OnCloseWindowClick;

    /// Listens on the view's root; a new window replaces the old window's listeners.
    void Configure(View::ModulesWindowView& view) override;

private:
    template <class T>
    using Listener = com::ostrelgames::uieventsystem::Runtime::EventDispatcher::EventListenerUnsubscriber<T>;

    void Release();

    std::optional<Listener<Events::MergeTabClickEvent>> _mergeTab;
    std::optional<Listener<Events::InventoryModuleClickEvent>> _inventoryClick;
    std::optional<Listener<UI::Components::Events::CloseWindowButtonEvent>> _close;
};

}  // namespace Meta::Modules::Transmitters
