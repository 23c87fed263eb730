#pragma once

#include "platform/di/Installer.h"

namespace Meta::Shop::Installers {

/// The product catalogue, the store the packs are bought through, the five grant
/// commands and the processor that runs them.
class PackGrantInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Meta::Shop::Installers
