/*
 * Formats card amounts, so that both card faces show progress in the same way.
 */
#include "Meta/Missions/View/MissionTexts.h"

#include "Meta/RecipeExecution/View/TextFormat.h"
#include "Utils/AbbreviationUtility.h"

#include <cmath>

namespace Meta::Missions::View {

using RecipeExecution::View::TextFormat;

// Flooring keeps the text from running ahead of the mission: 9.7 of 10 passes on 9 and 10, not a
// finished-looking 10.
std::string MissionTexts::Progress(const std::string& format, float done, float target) {
    return TextFormat::Format(format, {Utils::AbbreviationUtility::AbbreviateNumber(std::floor(double{done})),
                                       Utils::AbbreviationUtility::AbbreviateNumber(double{target})});
}

std::string MissionTexts::Reward(const std::string& format, float amount) {
    return TextFormat::Format(format, {TextFormat::Number(amount)});
}

}  // namespace Meta::Missions::View
