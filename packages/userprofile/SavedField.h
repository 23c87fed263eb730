#pragma once

#include "packages/savesystem/ISerializable.h"
#include "packages/savesystem/MemberTable.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "packages/userprofile/ProfileLog.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

namespace userprofile {

/// A named saved value that raises `OnValueChanged` on every set (also when the value
/// does not change). Only "Value" is saved; reading a stored field raises nothing.
/// The concrete field classes are IntField, FloatField, BooleanField, StringField and
/// DoubleField.
template <class T>
class SavedField : public SaveSystem::ISerializable {
public:
    SavedField() = default;
    /// Sets the value without raising the event.
    explicit SavedField(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    /// Stores the value, then raises `OnValueChanged` with it. A non-finite number is
    /// refused (logged, nothing raised): it could not be saved and would block the
    /// whole record's next save.
    void SetValue(T value) {
        if (!IsSavable(value)) {
            core::Log(core::LogLevel::Error, LogChannel, "SavedField: refused a non-finite value");
            return;
        }
        _value = std::move(value);
        _onValueChanged.Raise(_value);
    }

    core::Event<T>& OnValueChanged() { return _onValueChanged; }

    /// Whether `value` can be written to a save file.
    static bool IsSavable(const T& value) {
        if constexpr (std::is_floating_point_v<T>)
            return std::isfinite(value);
        else
            return true;
    }

    static void DescribeMembers(SaveSystem::MemberTable<SavedField>& m) { m.Add("Value", &SavedField::_value); }

private:
    T _value{};
    core::Event<T> _onValueChanged;
};

}  // namespace userprofile
