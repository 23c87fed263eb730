/*
 * Copies marked fields between an object and the preference store, one key per field. The field
 * list of a class is collected once and cached, and both LoadAll and SaveAll walk it by index.
 * Each value passes through the converter, which picks the form the store accepts.
 */
#include "packages/savesystem/FieldInfoToPrefsRepository.h"

#include "packages/savesystem/PrefsFieldTable.h"

#include <utility>

namespace SaveSystem {

FieldInfoToPrefsRepository::FieldInfoToPrefsRepository(std::vector<std::shared_ptr<IConverter>> converters)
    : _converter(std::move(converters)) {}

const FieldsData& FieldInfoToPrefsRepository::CollectFieldsAndNames(const SaveableBase& saveable) {
    // typeid on the reference gives the object's dynamic class, so subclasses get entries of their
    // own.
    const std::type_index type = typeid(saveable);
    if (auto it = _cache.find(type); it != _cache.end()) return it->second;
    FieldsData data;
    // A class without this interface is cached with an empty list, and loading or saving it does
    // nothing.
    if (const auto* marked = dynamic_cast<const IPrefsSerializable*>(&saveable)) {
        for (const auto& field : marked->PrefsFields()) {
            // Only the address is kept, so the field descriptions must outlive this cache, not
            // just the object they were read from.
            data.Fields.push_back(&field);
            data.Names.push_back(field.Mark().Name);
        }
    }
    // References to unordered_map elements survive a rehash, so the result stays valid when other
    // classes are added.
    return _cache.emplace(type, std::move(data)).first->second;
}

void FieldInfoToPrefsRepository::LoadAll(const engine::Prefs& store, SaveableBase& saveable) {
    const auto& data = CollectFieldsAndNames(saveable);
    for (std::size_t i = 0; i < data.Fields.size(); ++i) Load(store, saveable, *data.Fields[i], data.Names[i]);
}

void FieldInfoToPrefsRepository::SaveAll(engine::Prefs& store, const SaveableBase& saveable) {
    const auto& data = CollectFieldsAndNames(saveable);
    for (std::size_t i = 0; i < data.Fields.size(); ++i) SaveField(store, saveable, *data.Fields[i], data.Names[i]);
}

void FieldInfoToPrefsRepository::Load(const engine::Prefs& store, SaveableBase& saveable, const PrefsFieldInfo& field,
                                      const std::string& key) {
    field.SetValue(saveable, _converter.ConvertFromPrefsToField(store, key, field));
}

void FieldInfoToPrefsRepository::SaveField(engine::Prefs& store, const SaveableBase& saveable,
                                           const PrefsFieldInfo& field, const std::string& key) {
    const PrefsValue value = _converter.ConvertFromFieldToPrefs(saveable, field);
    // The variant's type picks the setter: a true field arrives as the int32 1 and goes to SetInt.
    // An empty value matches no branch and leaves the key untouched.
    if (const auto* text = std::get_if<std::string>(&value))
        store.SetString(key, *text);
    else if (const auto* whole = std::get_if<std::int32_t>(&value))
        store.SetInt(key, *whole);
    else if (const auto* number = std::get_if<float>(&value))
        store.SetFloat(key, *number);
}

}  // namespace SaveSystem
