/*
 * Turns the content of a collected trophy into calls on the wallet, the modules and the chests. It
 * keeps no record of what it has granted, so calling it twice with the same content grants twice;
 * TrophyService prevents that by returning an empty content for a trophy already collected.
 */
#include "Meta/Trophies/Services/TrophyContentProcessor.h"

#include "Meta/Chests/Services/ChestService.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/ModuleAnalyticsConstants.h"
#include "Meta/Modules/Services/ModulesService.h"

#include <stdexcept>
#include <utility>

namespace Meta::Trophies::Services {

TrophyContentProcessor::TrophyContentProcessor(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                                               std::shared_ptr<Modules::Services::ModulesService> modules,
                                               std::shared_ptr<Chests::Services::ChestService> chests)
    : _wallet(std::move(wallet)), _modules(std::move(modules)), _chests(std::move(chests)) {
    if (!_wallet || !_modules || !_chests)
        throw std::invalid_argument("TrophyContentProcessor needs the wallet, the modules and the chests");
}

void TrophyContentProcessor::ProcessContent(const Configs::TrophyContent& content) {
    // The flag decides, not the amount: a SoftCurrency of 50 with IncludeSoftCurrency false adds
    // nothing. The tests are independent, so one content can grant several parts.
    if (content.IncludeSoftCurrency) _wallet->AddCoins(content.SoftCurrency);
    if (content.IncludeHardCurrency) _wallet->AddHard(content.HardCurrency);
    if (content.IncludeModule)
        _modules->AddCommonModule(content.ModuleId, Modules::ModuleAnalyticsConstants::Trophy, true);
    if (content.IncludeChest) _chests->Create(content.ChestId);
}

}  // namespace Meta::Trophies::Services
