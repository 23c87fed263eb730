#pragma once

#include "packages/savesystem/SerializerSettings.h"

namespace SaveSystem {

class ISerializerSettingsProvider {
public:
    virtual ~ISerializerSettingsProvider() = default;
    /// The shared settings, created on first use.
    virtual SerializerSettings& Settings() = 0;
};

}  // namespace SaveSystem
