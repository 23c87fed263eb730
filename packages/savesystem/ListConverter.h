#pragma once

#include "packages/savesystem/IConverter.h"
#include "packages/savesystem/ISerializerSettingsProvider.h"

#include <memory>

namespace SaveSystem {

/// Stores a list field as indented JSON text with the save files' settings (type names
/// included) and parses it back as the field's list type.
class ListConverter : public IConverter {
public:
    explicit ListConverter(std::shared_ptr<ISerializerSettingsProvider> settings);

    /// True for std::vector fields whose elements the save system can write.
    bool CanConvert(const PrefsFieldType& type) const override;
    PrefsValue ConvertFromFieldToPrefs(const SaveableBase& saveable, const PrefsFieldInfo& field) const override;
    /// An absent key reads as an empty list. Text that is not a stored list throws
    /// (nlohmann's parse error or SaveDataError).
    std::any ConvertFromPrefsToField(const engine::Prefs& store, const std::string& key,
                                     const PrefsFieldInfo& field) const override;

private:
    std::shared_ptr<ISerializerSettingsProvider> _settings;
};

}  // namespace SaveSystem
