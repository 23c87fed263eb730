#pragma once

#include "platform/core/Event.h"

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

    /// Listens to this view only; a view configured earlier is let go.
    void Configure(View::TalentsWindowView& view);

private:
    core::Event<const std::string&> _onBuyTalentClick;
    core::Event<const std::string&> _onTalentNodeClick;
    core::Subscription _buy;
    core::Subscription _node;
};

}  // namespace Meta::Talents::Services
