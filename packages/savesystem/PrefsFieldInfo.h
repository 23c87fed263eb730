#pragma once

#include "packages/savesystem/PrefsFieldType.h"
#include "packages/savesystem/PrefsSerialize.h"
#include "packages/savesystem/SaveableBase.h"

#include <any>
#include <functional>
#include <string>
#include <utility>

namespace SaveSystem {

/// One marked field of a saved class: its mark, its type and access to its value on
/// an object of that class.
class PrefsFieldInfo {
public:
    using Getter = std::function<std::any(const SaveableBase&)>;
    using Setter = std::function<void(SaveableBase&, std::any)>;

    PrefsFieldInfo(PrefsSerialize mark, PrefsFieldType type, Getter get, Setter set)
        : _mark(std::move(mark)), _type(std::move(type)), _get(std::move(get)), _set(std::move(set)) {}

    const PrefsSerialize& Mark() const { return _mark; }
    const PrefsFieldType& FieldType() const { return _type; }
    /// The field's value on `saveable`, as a value of the field's type.
    std::any GetValue(const SaveableBase& saveable) const { return _get(saveable); }
    /// Throws std::bad_any_cast when `value` is not of the field's type.
    void SetValue(SaveableBase& saveable, std::any value) const { _set(saveable, std::move(value)); }

private:
    PrefsSerialize _mark;
    PrefsFieldType _type;
    Getter _get;
    Setter _set;
};

}  // namespace SaveSystem
