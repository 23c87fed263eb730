#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"

namespace Meta::Talents::Commands {

/// Does nothing: the popup is hidden by its presenter; the lobby may hook here.
class HideTalentsWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    tasks::Task<> AsyncExecute() override { return tasks::Task<>::Completed(); }
};

}  // namespace Meta::Talents::Commands
