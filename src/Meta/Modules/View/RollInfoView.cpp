/*
 * Fills one rarity row, skipping a text or image that is not set.
 */
#include "Meta/Modules/View/RollInfoView.h"

#include <algorithm>
#include <cmath>

namespace Meta::Modules::View {

// A share of 0.125 becomes 12.5 and then "12%"; a positive share under half a percent reads "0%".
std::string RollInfoView::PercentText(float share) {
    // nearbyint rounds halves to even in the default rounding mode.
    return std::to_string(static_cast<long long>(std::nearbyint(share * 100.f))) + "%";
}

void RollInfoView::SetRarity(int32_t rarity, const std::string& name, float share) {
    if (rarityPercentText) rarityPercentText->SetText(PercentText(share));
    if (rarityText) rarityText->SetText(name);
    // With three icons, rarity 3 is clamped to index 2. An empty list is skipped because its upper
    // bound would be -1, below the lower one.
    if (rarityImage && !rarityIcons.empty())
        rarityImage->SetSprite(
            rarityIcons[static_cast<size_t>(std::clamp(rarity, 0, static_cast<int32_t>(rarityIcons.size()) - 1))]);
}

}  // namespace Meta::Modules::View
