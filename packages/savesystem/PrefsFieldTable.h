#pragma once

#include "packages/savesystem/PrefsFieldInfo.h"
#include "packages/savesystem/SaveableBase.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace SaveSystem {

/// The marked fields of one class, in declaration order, listed once in its
/// `DescribePrefsFields`:
///
///     static void DescribePrefsFields(SaveSystem::PrefsFieldTable<Settings>& f) {
///         f.Inherit<BaseSettings>();
///         f.Add({"musicVolume"}, &Settings::_musicVolume).Add({"language"}, &Settings::_language);
///     }
template <class Self>
class PrefsFieldTable {
public:
    template <class F>
    PrefsFieldTable& Add(PrefsSerialize mark, F Self::*field) {
        static_assert(std::is_base_of_v<SaveableBase, Self>, "marked fields belong to saved classes");
        _fields.emplace_back(
            std::move(mark), PrefsFieldType::Of<F>(),
            [field](const SaveableBase& s) { return std::any(dynamic_cast<const Self&>(s).*field); },
            [field](SaveableBase& s, std::any value) {
                dynamic_cast<Self&>(s).*field = std::any_cast<F>(std::move(value));
            });
        return *this;
    }

    /// Appends the marked fields of a base class, listed in its own `DescribePrefsFields`.
    template <class Base>
    PrefsFieldTable& Inherit() {
        static_assert(std::is_base_of_v<Base, Self> && !std::is_same_v<Base, Self>);
        for (const auto& f : PrefsFieldTable<Base>::Get().Fields()) _fields.push_back(f);
        return *this;
    }

    const std::vector<PrefsFieldInfo>& Fields() const { return _fields; }

    static const PrefsFieldTable& Get() {
        static const PrefsFieldTable table = [] {
            PrefsFieldTable t;
            Self::DescribePrefsFields(t);
            return t;
        }();
        return table;
    }

private:
    std::vector<PrefsFieldInfo> _fields;
};

/// Implemented by saved classes that have marked fields (through PrefsSerializable).
class IPrefsSerializable {
public:
    virtual ~IPrefsSerializable() = default;
    virtual const std::vector<PrefsFieldInfo>& PrefsFields() const = 0;
};

/// Gives `Self` its marked fields from `Self::DescribePrefsFields`:
/// `class Settings : public Serializable<Settings, SaveableBase>, public PrefsSerializable<Settings>`.
template <class Self>
class PrefsSerializable : public IPrefsSerializable {
public:
    const std::vector<PrefsFieldInfo>& PrefsFields() const override { return PrefsFieldTable<Self>::Get().Fields(); }
};

}  // namespace SaveSystem
