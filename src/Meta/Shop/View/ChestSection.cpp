/*
 * Rebuilds the card list from the ChestCard components under the section's object, clearing it
 * first so that a repeated call adds no duplicates.
 */
#include "Meta/Shop/View/ChestSection.h"

#include "platform/engine/GameObject.h"

namespace Meta::Shop::View {

void ChestSection::FindChests() {
    Chests.clear();
    for (auto* card : GetGameObject()->GetComponentsInChildren<ChestCard>(true)) Chests.emplace_back(card);
}

}  // namespace Meta::Shop::View
