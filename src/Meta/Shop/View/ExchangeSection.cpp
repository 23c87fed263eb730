/*
 * Rebuilds the list of exchange cards from the hierarchy; cards added later need another
 * FindConverters call.
 */
#include "Meta/Shop/View/ExchangeSection.h"

#include "platform/engine/GameObject.h"

namespace Meta::Shop::View {

void ExchangeSection::FindConverters() {
    Converters.clear();
    for (auto* card : GetGameObject()->GetComponentsInChildren<ExchangeCard>(true)) Converters.emplace_back(card);
}

}  // namespace Meta::Shop::View
