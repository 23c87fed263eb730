/*
 * Turns a chest's result into goods for the player: the content type picks one branch, and only
 * that branch's data is granted. One overload takes a drop already rolled, the other a configured
 * content whose module is still to be rolled. The wallet is required, while the modules service
 * and the shuttle receiver may be null.
 */
#include "Meta/Chests/Services/ChestContentProcessor.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Chests/Logs/ChestLog.h"
#include "Meta/Chests/Services/IChestShuttlesReceiver.h"
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "Meta/Modules/Services/ModulesService.h"

#include <stdexcept>

namespace Meta::Chests::Services {

using Currency::Data::GameResourceType;

ChestContentProcessor::ChestContentProcessor(std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet,
                                             std::shared_ptr<Modules::Services::ModulesService> modules,
                                             std::shared_ptr<IChestShuttlesReceiver> shuttles)
    : _wallet(std::move(wallet)), _modules(std::move(modules)), _shuttles(std::move(shuttles)) {
    // Both overloads use the wallet without a check, so a null one is refused here.
    if (!_wallet) throw std::invalid_argument("ChestContentProcessor needs the wallet");
}

void ChestContentProcessor::AddContent(const Data::DropResult& drop) {
    switch (drop.contentType) {
        case ContentType::Soft:
            _wallet->AddCoins(drop.SoftCurrency);
            break;
        case ContentType::Hard:
            _wallet->AddCurrency(GameResourceType::Hard, drop.HardCurrency);
            break;
        case ContentType::Module:
            // A module drop can arrive without a module, for instance when it was opened with no
            // modules service; it is logged and grants nothing.
            if (!drop.ModuleRollData.module || !_modules) {
                GameLogs::GameDebug::LogError<Logs::ChestLog>("Chest " + drop.ChestId + " dropped no module");
                break;
            }
            // Grants the module and level already rolled into the drop; a new roll here could
            // differ from what the window showed.
            _modules->AddModule(drop.ModuleRollData.module->ID, drop.ModuleRollData.level, ModuleGetMethod, true);
            break;
        case ContentType::Shuttle:
            AddShuttle(drop.ShuttleStars);
            break;
        case ContentType::Unknown:
            break;
    }
}

void ChestContentProcessor::AddContent(const Configs::ChestContent& content) {
    switch (content.contentType) {
        case ContentType::Soft:
            _wallet->AddCoins(content.SoftCurrencyAmount);
            break;
        case ContentType::Hard:
            _wallet->AddCurrency(GameResourceType::Hard, content.HardCurrencyAmount);
            break;
        case ContentType::Module:
            // Nothing has been rolled for a configured content, so the draw happens here; without
            // the service it is skipped with no log.
            if (_modules) _modules->RollModule(content.ModuleType, 1);
            break;
        case ContentType::Shuttle:
            AddShuttle(content.ShuttleStars);
            break;
        case ContentType::Unknown:
            break;
    }
}

void ChestContentProcessor::AddShuttle(int32_t stars) {
    // Without a receiver the stars are dropped.
    if (_shuttles) _shuttles->AddShuttle(stars);
}

}  // namespace Meta::Chests::Services
