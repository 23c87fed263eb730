/*
 * Builds the settings on the first request and runs the registration callback on their registry at
 * that moment; later requests get the same object.
 */
#include "packages/savesystem/SerializerSettingsProvider.h"

namespace SaveSystem {

SerializerSettingsProvider::SerializerSettingsProvider(TypeRegistration registerTypes)
    : _registerTypes(std::move(registerTypes)) {}

SerializerSettings& SerializerSettingsProvider::Settings() {
    if (!_settings) {
        _settings = std::make_unique<SerializerSettings>();
        if (_registerTypes) _registerTypes(_settings->types);
    }
    return *_settings;
}

}  // namespace SaveSystem
