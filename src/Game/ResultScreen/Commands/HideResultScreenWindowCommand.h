#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"

namespace Game::ResultScreen::Commands {

/// Only logs "Hide Result screen window Command": the popup is hidden by its presenter.
class HideResultScreenWindowCommand final : public Infrastructure::Commands::IAsyncCommand {
public:
    tasks::Task<> AsyncExecute() override;
};

}  // namespace Game::ResultScreen::Commands
