#pragma once

#include "Meta/Shop/View/CurrencyPackCard.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Meta::Shop::View {

class CurrencySection;

/// Builds the shop's hard-currency cards in code.
class CurrencySectionTemplate {
public:
    struct Card {
        CurrencyPackCard::Kind kind = CurrencyPackCard::Kind::CatalogPack;
        /// The catalogue package of a catalogue card.
        std::string packageId;
        bool battlePassRequired = false;
    };
    /// The video card, then the catalogue's hard-currency packs.
    static const std::vector<Card>& Cards();

    /// A grid of `cards`, three to a row, filling `parent`.
    static CurrencySection* Build(engine::GameObject& parent, const std::vector<Card>& cards = Cards());
};

}  // namespace Meta::Shop::View
