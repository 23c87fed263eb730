#pragma once

#include "Meta/Shop/View/CurrencyPackCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

#include <string>
#include <vector>

namespace Meta::Shop::View {

/// The shop's hard-currency cards. A card's position names its video cooldown.
class CurrencySection final : public engine::Component {
public:
    /// Every card under the section, in hierarchy order (FindPacks).
    std::vector<engine::Handle<CurrencyPackCard>> Packs;

    void FindPacks();
    /// "pack_{0}" with the card's index.
    static std::string GetPackId(size_t index) { return "pack_" + std::to_string(index); }

protected:
    void Awake() override { FindPacks(); }
};

}  // namespace Meta::Shop::View
