/*
 * Builds the rich text of a level's price, coins first and then the resources in their listed
 * order. Each part takes its colour from what the context says the player owns, and the result
 * also tells whether the core resource is among the prices.
 */
#include "Meta/Talents/View/TalentPriceText.h"

#include "Extensions/ColorExtension.h"
#include "Meta/Talents/Configs/TalentNodeLevelData.h"
#include "Utils/AbbreviationUtility.h"

namespace Meta::Talents::View {

namespace {
// The UI text shows an unclosed tag as it is, so every colour is closed.
constexpr const char* Close = "</color>";
}  // namespace

TalentPriceText::Result TalentPriceText::Build(const Configs::TalentNodeLevelData& level, const Context& context) {
    using Extensions::ColorExtension;
    using Utils::AbbreviationUtility;
    Result result;
    // A coin price of 0 adds nothing. Having exactly the price counts as enough, and availability
    // doesn't affect this colour.
    if (level.coinsPrice > 0) {
        const auto& color =
            level.coinsPrice <= context.walletCoins ? context.colors.normal : context.colors.notEnoughCoins;
        result.text += context.softIconText + ColorExtension::ToHexRichText(color) +
                       AbbreviationUtility::AbbreviateNumber(level.coinsPrice) + Close + "  ";
    }
    for (const auto& price : level.resourcePrice) {
        const double owned = context.owned ? context.owned(price.itemId) : 0;
        // A locked node shows its resource prices in the locked colour even when the player owns
        // enough.
        const auto& color = owned >= price.count && context.available ? context.colors.normal : context.colors.locked;
        result.text +=
            (context.iconText ? context.iconText(price.itemId) : std::string()) + ColorExtension::ToHexRichText(color);
        // Owning 3 of 5 puts the 3 and the slash in the locked colour and the 5 in a nested normal
        // one. The inner tag is closed here, the outer one after the branch.
        if (price.itemId == context.coreResourceId) {
            result.text += AbbreviationUtility::AbbreviateNumber(owned) + "/" +
                           ColorExtension::ToHexRichText(context.colors.normal) +
                           AbbreviationUtility::AbbreviateNumber(price.count) + Close;
            result.forCore = true;
        } else {
            result.text += AbbreviationUtility::AbbreviateNumber(price.count);
        }
        result.text += std::string(Close) + "  ";
    }
    return result;
}

}  // namespace Meta::Talents::View
