#pragma once

#include "Meta/Shop/View/ExchangeCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <vector>

namespace Meta::Shop::View {

/// The exchange cards of a window that carries them.
class ExchangeSection final : public engine::Component {
public:
    /// Every card under the section, in hierarchy order (FindConverters).
    std::vector<engine::Handle<ExchangeCard>> Converters;

    void FindConverters();

protected:
    void Awake() override { FindConverters(); }
};

}  // namespace Meta::Shop::View
