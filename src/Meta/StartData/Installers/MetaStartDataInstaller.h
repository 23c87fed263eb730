#pragma once

#include "platform/di/Installer.h"

namespace Meta::StartData::Installers {

/// Binds the new player's start data, read from its data asset, as an instance.
class MetaStartDataInstaller : public di::Installer {
public:
    /// The start data's resource path under the assets folder.
    static constexpr const char* AssetPath = "configs/MetaStartDataConfig.json";

    /// Reads the asset now: a broken file stops the start-up naming itself and the bad value.
    void InstallBindings(di::Container& container) override;
};

}  // namespace Meta::StartData::Installers
