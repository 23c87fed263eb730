#pragma once

#include "Meta/LockButton/FeatureType.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/Interfaces.h"

#include <vector>

namespace Meta::Lobby::View {
class LobbyWindowView;
}

namespace Meta::Lobby::Services {

/// Passes the lobby's taps on to the tutorials: the talents, craft, modules and shop
/// buttons (when not locked) and Play.
class LobbyActionTransmitter {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Args<>;

    /// Listens to `view` until the next Configure or Clear.
    void Configure(View::LobbyWindowView& view);
    void Clear() { _subscriptions.clear(); }

    core::Event<LockButton::FeatureType>& OnMechanicsButtonClick() { return _onMechanicsButtonClick; }
    core::Event<>& OnPlayButtonClick() { return _onPlayButtonClick; }

private:
    std::vector<core::Subscription> _subscriptions;
    core::Event<LockButton::FeatureType> _onMechanicsButtonClick;
    core::Event<> _onPlayButtonClick;
};

}  // namespace Meta::Lobby::Services
