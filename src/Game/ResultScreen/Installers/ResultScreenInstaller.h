#pragma once

#include "Game/ResultScreen/Configs/ResultScreenConfig.h"
#include "platform/di/Installer.h"

#include <memory>

namespace Game::ResultScreen::Installers {

/// Binds the result screen of the run scene: its config, the pools of its lines under
/// "ResultScreenResourceViewPool_ROOT" (kept across scene loads), their factories and
/// ResultScreenService.
class ResultScreenInstaller final : public di::Installer {
public:
    static constexpr const char* PoolsRootName = "ResultScreenResourceViewPool_ROOT";

    std::shared_ptr<const Configs::ResultScreenConfig> resultScreenConfig;

    explicit ResultScreenInstaller(std::shared_ptr<const Configs::ResultScreenConfig> config)
        : resultScreenConfig(std::move(config)) {}

    void InstallBindings(di::Container& container) override;
};

}  // namespace Game::ResultScreen::Installers
