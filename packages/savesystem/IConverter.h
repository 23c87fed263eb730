#pragma once

#include "packages/savesystem/PrefsFieldInfo.h"
#include "packages/savesystem/PrefsValue.h"
#include "packages/savesystem/SaveableBase.h"
#include "platform/engine/Prefs.h"

#include <any>
#include <string>

namespace SaveSystem {

/// Stores marked fields of a type that the preference store has no kind for.
class IConverter {
public:
    virtual ~IConverter() = default;
    virtual bool CanConvert(const PrefsFieldType& type) const = 0;
    /// The value to store for the field of `saveable` (nothing leaves the key as it is).
    virtual PrefsValue ConvertFromFieldToPrefs(const SaveableBase& saveable, const PrefsFieldInfo& field) const = 0;
    /// The field's value read from `key`, as a value of the field's type.
    virtual std::any ConvertFromPrefsToField(const engine::Prefs& store, const std::string& key,
                                             const PrefsFieldInfo& field) const = 0;
};

}  // namespace SaveSystem
