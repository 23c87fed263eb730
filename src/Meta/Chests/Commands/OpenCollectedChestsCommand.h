#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "platform/di/Args.h"

#include <memory>
#include <string>

namespace Infrastructure::Commands {
class ICommandsService;
}

namespace Meta::Chests::Services {
class ChestConditionProvider;
class ChestContentProcessor;
class ChestService;
class ChestWindowContext;
}  // namespace Meta::Chests::Services

namespace Meta::Chests::Commands {

/// Opens the chests the player holds ("open_request"), grants each drop, queues them for
/// the chest window and shows it.
class OpenCollectedChestsCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    static constexpr const char* Method = "open_request";
    using Inject =
        di::Args<std::shared_ptr<Services::ChestService>, std::shared_ptr<Services::ChestConditionProvider>,
                 std::shared_ptr<Services::ChestContentProcessor>, std::shared_ptr<Services::ChestWindowContext>,
                 std::shared_ptr<Infrastructure::Commands::ICommandsService>>;
    OpenCollectedChestsCommand(std::shared_ptr<Services::ChestService> chests,
                               std::shared_ptr<Services::ChestConditionProvider> conditions,
                               std::shared_ptr<Services::ChestContentProcessor> content,
                               std::shared_ptr<Services::ChestWindowContext> context,
                               std::shared_ptr<Infrastructure::Commands::ICommandsService> commands);

    /// Every held chest of every id, in database order.
    tasks::Task<> AsyncExecute() override;
    /// Every held chest of `chestId`; nothing (and no window) without one.
    tasks::Task<> AsyncExecute(const std::string& chestId);

private:
    int OpenAllOf(const std::string& chestId);
    tasks::Task<> ShowWindow(int opened);

    std::shared_ptr<Services::ChestService> _chests;
    std::shared_ptr<Services::ChestConditionProvider> _conditions;
    std::shared_ptr<Services::ChestContentProcessor> _content;
    std::shared_ptr<Services::ChestWindowContext> _context;
    std::shared_ptr<Infrastructure::Commands::ICommandsService> _commands;
};

}  // namespace Meta::Chests::Commands
