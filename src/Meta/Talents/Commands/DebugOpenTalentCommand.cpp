/*
 * Credits the player with the price of a talent's next level and then buys that level through the
 * talents service. The credit has to come before the purchase, which is an ordinary attempt that
 * reports success or failure itself.
 */
#include "Meta/Talents/Commands/DebugOpenTalentCommand.h"

#include "Game/Resources/Providers/PlayerResourcesProvider.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Talents/Services/TalentsService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Talents::Commands {

DebugOpenTalentCommand::DebugOpenTalentCommand(
    std::shared_ptr<Services::TalentsService> talents, std::shared_ptr<Data::Providers::PlayerCurrencyProvider> wallet,
    std::shared_ptr<Game::Resources::Providers::PlayerResourcesProvider> resources)
    : _talents(std::move(talents)), _wallet(std::move(wallet)), _resources(std::move(resources)) {
    if (!_talents || !_wallet || !_resources)
        throw std::invalid_argument("DebugOpenTalentCommand needs the talents, the wallet and the resources");
}

bool DebugOpenTalentCommand::Execute(const std::string& talentId) {
    // This check also guards the lookup below, which reads one level past the current index.
    if (!_talents->IsInTree(talentId) || _talents->IsTalentMaxLevel(talentId)) return false;
    const auto& node = _talents->GetTalent(talentId);
    // With a current index of 0 this picks talentData[1], the second level.
    const auto& level = node.talentData[static_cast<size_t>(_talents->GetTalentIndex(talentId) + 1)];
    _wallet->AddCoins(level.coinsPrice);
    for (const auto& price : level.resourcePrice) _resources->AddResource(price.itemId, price.count);
    return _talents->TryPurchaseTalent(talentId, GetMethod);
}

}  // namespace Meta::Talents::Commands
