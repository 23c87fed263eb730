/*
 * Builds the reward text of a trophy from the parts whose flags are set.
 */
#include "Meta/Trophies/Configs/TrophyContent.h"

#include "Utils/ValueText.h"

namespace Meta::Trophies::Configs {

// TrophyDescriptor::Hash also reads this text, so a change of wording or order here changes the
// hashes.
std::string TrophyContent::ToString() const {
    std::string text;
    if (IncludeHardCurrency) text += "HardCurrency: " + std::to_string(HardCurrency) + " + ";
    if (IncludeSoftCurrency) text += "SoftCurrency: " + Utils::ValueText::Of(SoftCurrency) + " + ";
    if (IncludeModule) text += "ModuleId: " + ModuleId + " + ";
    if (IncludeChest) text += "ChestId: " + ChestId + " + ";
    if (IncludeOffer) text += "OfferId: " + Utils::ValueText::Of(OfferId) + " + ";
    return text;
}

}  // namespace Meta::Trophies::Configs
