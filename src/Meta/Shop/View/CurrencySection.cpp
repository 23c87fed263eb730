/*
 * Rebuilds the pack list from the CurrencyPackCard components under the section's object, emptying
 * it first so that repeated calls add no duplicates.
 */
#include "Meta/Shop/View/CurrencySection.h"

#include "platform/engine/GameObject.h"

namespace Meta::Shop::View {

void CurrencySection::FindPacks() {
    Packs.clear();
    for (auto* card : GetGameObject()->GetComponentsInChildren<CurrencyPackCard>(true)) Packs.emplace_back(card);
}

}  // namespace Meta::Shop::View
