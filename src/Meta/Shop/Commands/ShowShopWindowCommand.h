#pragma once

#include "Infrastructure/Commands/IAsyncCommand.h"
#include "platform/di/Args.h"
// Whole: the scene's command factory builds the command from these wherever it is asked for.
#include "Meta/Data/Providers/PlayerCurrencyProvider.h"
#include "packages/windows/Common/ModelsFactory.h"
#include "packages/windows/IWindowService.h"

#include <memory>

namespace Meta::Shop::Commands {

/// Opens the shop popup scrolled to the top; the lobby's shop button runs it.
class ShowShopWindowCommand : public Infrastructure::Commands::IAsyncCommand {
public:
    using Inject = di::Args<std::shared_ptr<Windows::IWindowService>, std::shared_ptr<Windows::Common::ModelsFactory>,
                            std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider>>;
    /// Without the window service, the models factory or the wallet it opens nothing.
    explicit ShowShopWindowCommand(std::shared_ptr<Windows::IWindowService> windowService = nullptr,
                                   std::shared_ptr<Windows::Common::ModelsFactory> modelsFactory = nullptr,
                                   std::shared_ptr<Meta::Data::Providers::PlayerCurrencyProvider> wallet = nullptr);

    /// Completes when the popup is shown; at once when the scene's windows are gone.
    tasks::Task<> AsyncExecute() override { return Show(false); }

protected:
    tasks::Task<> Show(bool isForcedOpening);

private:
    std::weak_ptr<Windows::IWindowService> _windowService;
    std::weak_ptr<Windows::Common::ModelsFactory> _modelsFactory;
    std::weak_ptr<Meta::Data::Providers::PlayerCurrencyProvider> _wallet;
};

}  // namespace Meta::Shop::Commands
