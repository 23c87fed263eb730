#pragma once

#include "UI/IconsConverter/Configs/IconsTextConfig.h"

#include "platform/di/Installer.h"

#include <memory>

namespace UI::IconsConverter::Installers {

/// Binds the icon text provider and its configuration, one instance each.
class IconsTextInstaller : public di::Installer {
public:
    explicit IconsTextInstaller(std::shared_ptr<Configs::IconsTextConfig> config) : _config(std::move(config)) {}
    void InstallBindings(di::Container& container) override;

private:
    std::shared_ptr<Configs::IconsTextConfig> _config;
};

}  // namespace UI::IconsConverter::Installers
