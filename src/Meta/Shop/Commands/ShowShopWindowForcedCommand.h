#pragma once

#include "Meta/Shop/Commands/ShowShopWindowCommand.h"

namespace Meta::Shop::Commands {

/// Opens the shop popup scrolled to the currency packs: run by the screens where the
/// player could not pay in hard currency, without waiting.
class ShowShopWindowForcedCommand final : public ShowShopWindowCommand {
public:
    using ShowShopWindowCommand::ShowShopWindowCommand;
    tasks::Task<> AsyncExecute() override { return Show(true); }
};

}  // namespace Meta::Shop::Commands
