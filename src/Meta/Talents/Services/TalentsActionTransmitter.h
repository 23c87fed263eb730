#pragma once

#include "Meta/Talents/Events/BuyTalentClickEvent.h"
#include "Meta/Talents/Events/TalentNodeClickEvent.h"
#include "packages/uieventsystem/EventDispatcher.h"
#include "platform/core/Event.h"

#include <optional>
#include <string>

namespace Meta::Talents::View {
class TalentsWindowView;
}

namespace Meta::Talents::Services {

/// Re-raises the talents window's clicks for tutorial steps. Configured when the
/// window's presenter is created, so its listeners hear of a buy click before the
/// purchase runs.
class TalentsActionTransmitter final {
public:
    core::Event<const std::string&>& OnBuyTalentClick() { return _onBuyTalentClick; }
    core::Event<const std::string&>& OnTalentNodeClick() { return _onTalentNodeClick; }

    /// Listens on this view's root only; a view configured earlier is let go.
    void Configure(View::TalentsWindowView& view);

private:
    template <class T>
    using Listener = com::ostrelgames::uieventsystem::Runtime::EventDispatcher::EventListenerUnsubscriber<T>;

    void Release();

    core::Event<const std::string&> _onBuyTalentClick;
    core::Event<const std::string&> _onTalentNodeClick;
    std::optional<Listener<Events::BuyTalentClickEvent>> _buy;
    std::optional<Listener<Events::TalentNodeClickEvent>> _node;
};

}  // namespace Meta::Talents::Services
