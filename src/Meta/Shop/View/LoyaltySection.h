#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

namespace Meta::Shop::View {

/// The total of hard currency the player has spent.
class LoyaltySection final : public engine::Component {
public:
    engine::Handle<engine::ui::Text> loyalty;

    void SetHardCurrencySpent(int32_t value) {
        if (auto* label = loyalty.Get()) label->SetText(std::to_string(value));
    }
};

}  // namespace Meta::Shop::View
