#include "packages/savesystem/ListConverter.h"

#include <stdexcept>
#include <utility>

namespace SaveSystem {

ListConverter::ListConverter(std::shared_ptr<ISerializerSettingsProvider> settings) : _settings(std::move(settings)) {
    if (!_settings) throw std::invalid_argument("ListConverter needs a serializer settings provider");
}

bool ListConverter::CanConvert(const PrefsFieldType& type) const {
    return type.isList && type.writeJson && type.readJson;
}

PrefsValue ListConverter::ConvertFromFieldToPrefs(const SaveableBase& saveable, const PrefsFieldInfo& field) const {
    Json list;
    field.FieldType().writeJson(field.GetValue(saveable), list);
    return list.dump(_settings->Settings().indent, ' ', false, Json::error_handler_t::replace);
}

std::any ListConverter::ConvertFromPrefsToField(const engine::Prefs& store, const std::string& key,
                                                const PrefsFieldInfo& field) const {
    // A list field added after the class was first stored has no key yet; failing here
    // would throw the whole stored object away.
    if (!store.HasKey(key)) return field.FieldType().makeDefault();
    return field.FieldType().readJson(Json::parse(store.GetString(key)), _settings->Settings().types);
}

}  // namespace SaveSystem
