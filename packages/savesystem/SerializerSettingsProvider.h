#pragma once

#include "packages/savesystem/ISerializerSettingsProvider.h"

#include <functional>
#include <memory>

namespace SaveSystem {

/// Owns the settings of every saved object. The registered classes come from the
/// callback given at construction (the installers of the saved classes' features).
class SerializerSettingsProvider : public ISerializerSettingsProvider {
public:
    using TypeRegistration = std::function<void(TypeRegistry&)>;

    explicit SerializerSettingsProvider(TypeRegistration registerTypes = {});

    /// Created on first use and kept for the life of the provider.
    SerializerSettings& Settings() override;

private:
    TypeRegistration _registerTypes;
    std::unique_ptr<SerializerSettings> _settings;
};

}  // namespace SaveSystem
