#pragma once

#include "platform/di/Installer.h"

#include <memory>

namespace Meta::Talents::Configs {
struct SkipTalentsConfig;
}

namespace Meta::Talents::Installers {

/// The skip of missing talent resources and the talents window's transmitter. Only in
/// the lobby: it needs the recipe databases, the modules and the block configurations.
class SkipTalentsInstaller : public di::Installer {
public:
    SkipTalentsInstaller();
    explicit SkipTalentsInstaller(std::shared_ptr<Configs::SkipTalentsConfig> config);

    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::SkipTalentsConfig> _config;
};

}  // namespace Meta::Talents::Installers
