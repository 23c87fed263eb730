/*
 * Turns a catalogue package into grants for the player. Process walks the package's lines in
 * order, hands each to the command for its content type, and then announces the package by its
 * bundle id. Every step is logged, and a type without a command is logged as an error.
 */
#include "Meta/Shop/Services/TessarkContentProcessor.h"

#include "GameLogs/GameDebug.h"
#include "Meta/Shop/Commands/AddChestCommand.h"
#include "Meta/Shop/Commands/AddCoinsCurrencyCommand.h"
#include "Meta/Shop/Commands/AddHardCurrencyCommand.h"
#include "Meta/Shop/Commands/AddLegendarySModuleCommand.h"
#include "Meta/Shop/Commands/AddNoAdsCommand.h"
#include "Meta/Shop/Configs/ContentId.h"
#include "Meta/Shop/Logs/PackGrantLog.h"

#include <stdexcept>
#include <utility>

namespace Meta::Shop::Services {

using Configs::ContentId;
using GameLogs::GameDebug;
using Logs::PackGrantLog;

TessarkContentProcessor::TessarkContentProcessor(
    std::shared_ptr<Commands::AddHardCurrencyCommand> addCurrencyCommand,
    std::shared_ptr<Commands::AddCoinsCurrencyCommand> addCoinsCurrencyCommand,
    std::shared_ptr<Commands::AddChestCommand> addChestCommand,
    std::shared_ptr<Commands::AddNoAdsCommand> addNoAdsCommand,
    std::shared_ptr<Commands::AddLegendarySModuleCommand> addLegendarySModuleCommand)
    : _addCurrencyCommand(std::move(addCurrencyCommand)), _addCoinsCurrencyCommand(std::move(addCoinsCurrencyCommand)),
      _addChestCommand(std::move(addChestCommand)), _addNoAdsCommand(std::move(addNoAdsCommand)),
      _addLegendarySModuleCommand(std::move(addLegendarySModuleCommand)) {
    // All five are checked up front, so a missing command shows at construction and not halfway
    // through granting a pack.
    if (!_addCurrencyCommand || !_addCoinsCurrencyCommand || !_addChestCommand || !_addNoAdsCommand ||
        !_addLegendarySModuleCommand)
        throw std::invalid_argument("TessarkContentProcessor needs its five grant commands");
}

void TessarkContentProcessor::Process(const Configs::CatalogPackage& package) {
    GameDebug::Log<PackGrantLog>("Processing " + package.bundleId);
    AddContent(package.content);
    // Raised once per package and after its last line, so listeners run when the commands have
    // been executed.
    _onPackGranted.Raise(package.bundleId);
}

void TessarkContentProcessor::AddContent(const std::vector<Configs::PackageContent>& content) {
    for (const auto& line : content) {
        const std::string& type = line.type;
        GameDebug::Log<PackGrantLog>("Add " + type + " in the amount of " + std::to_string(line.amount));
        // A prefix, not a substring: only module ids start with it.
        if (type.starts_with(ContentId::MODULE)) {
            // The whole type is passed on, since the shared prefix alone does not tell one module
            // from another.
            _addLegendarySModuleCommand->Execute(type, line.amount);
        } else if (type == ContentId::HARD_CURRENCY) {
            _addCurrencyCommand->Execute(line.amount);
        } else if (type == ContentId::COINS_CURRENCY) {
            _addCoinsCurrencyCommand->Execute(line.amount);
        } else if (type == ContentId::CHEST_2 || type == ContentId::CHEST_3) {
            // One command serves both chest types, so it needs the type as well as the amount.
            _addChestCommand->Execute(type, line.amount);
        } else if (type == ContentId::NO_ADS) {
            // The line's amount plays no part here: 1 and 3 do the same.
            _addNoAdsCommand->Execute();
        } else {
            // The loop goes on, so the lines after an unknown one are still granted.
            GameDebug::LogError<PackGrantLog>("Content " + type + " is not supported!");
        }
    }
}

}  // namespace Meta::Shop::Services
