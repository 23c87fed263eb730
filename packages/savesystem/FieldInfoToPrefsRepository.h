#pragma once

#include "packages/savesystem/DefaultConverter.h"
#include "packages/savesystem/FieldsData.h"
#include "packages/savesystem/IConverter.h"
#include "packages/savesystem/SaveableBase.h"
#include "platform/engine/Prefs.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace SaveSystem {

/// Moves the marked fields of saved objects between the objects and the store.
class FieldInfoToPrefsRepository {
public:
    explicit FieldInfoToPrefsRepository(std::vector<std::shared_ptr<IConverter>> converters);

    /// Sets every marked field from its key.
    void LoadAll(const engine::Prefs& store, SaveableBase& saveable);
    /// Writes every marked field to its key; a field without a value leaves its key.
    void SaveAll(engine::Prefs& store, const SaveableBase& saveable);
    void Load(const engine::Prefs& store, SaveableBase& saveable, const PrefsFieldInfo& field, const std::string& key);
    void SaveField(engine::Prefs& store, const SaveableBase& saveable, const PrefsFieldInfo& field,
                   const std::string& key);
    /// The marked fields of the object's class and their keys; looked up once per class.
    const FieldsData& CollectFieldsAndNames(const SaveableBase& saveable);

private:
    DefaultConverter _converter;
    std::unordered_map<std::type_index, FieldsData> _cache;
};

}  // namespace SaveSystem
