#pragma once

#include "Meta/Shop/Configs/CatalogPackage.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>
#include <vector>

namespace Meta::Shop::Commands {
class AddHardCurrencyCommand;
class AddCoinsCurrencyCommand;
class AddChestCommand;
class AddNoAdsCommand;
class AddLegendarySModuleCommand;
}  // namespace Meta::Shop::Commands

namespace Meta::Shop::Services {

/// Grants a catalogue pack line by line, one grant command per line.
class TessarkContentProcessor final {
public:
    using Inject =
        di::Args<std::shared_ptr<Commands::AddHardCurrencyCommand>, std::shared_ptr<Commands::AddCoinsCurrencyCommand>,
                 std::shared_ptr<Commands::AddChestCommand>, std::shared_ptr<Commands::AddNoAdsCommand>,
                 std::shared_ptr<Commands::AddLegendarySModuleCommand>>;
    TessarkContentProcessor(std::shared_ptr<Commands::AddHardCurrencyCommand> addCurrencyCommand,
                            std::shared_ptr<Commands::AddCoinsCurrencyCommand> addCoinsCurrencyCommand,
                            std::shared_ptr<Commands::AddChestCommand> addChestCommand,
                            std::shared_ptr<Commands::AddNoAdsCommand> addNoAdsCommand,
                            std::shared_ptr<Commands::AddLegendarySModuleCommand> addLegendarySModuleCommand);

    /// Grants every line of the pack, then raises OnPackGranted with its bundle id. A line
    /// of an unsupported type is logged and skipped; the others are still granted.
    void Process(const Configs::CatalogPackage& package);
    /// Once after every granted pack, with its bundle id.
    core::Event<const std::string&>& OnPackGranted() { return _onPackGranted; }

private:
    void AddContent(const std::vector<Configs::PackageContent>& content);

    std::shared_ptr<Commands::AddHardCurrencyCommand> _addCurrencyCommand;
    std::shared_ptr<Commands::AddCoinsCurrencyCommand> _addCoinsCurrencyCommand;
    std::shared_ptr<Commands::AddChestCommand> _addChestCommand;
    std::shared_ptr<Commands::AddNoAdsCommand> _addNoAdsCommand;
    std::shared_ptr<Commands::AddLegendarySModuleCommand> _addLegendarySModuleCommand;
    core::Event<const std::string&> _onPackGranted;
};

}  // namespace Meta::Shop::Services
