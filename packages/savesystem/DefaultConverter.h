#pragma once

#include "packages/savesystem/IConverter.h"

#include <memory>
#include <vector>

namespace SaveSystem {

/// Text, 32-bit whole numbers, 32-bit floating point and truth values directly (a
/// truth value as 1 or 0); any other type through the first converter that accepts it.
class DefaultConverter {
public:
    explicit DefaultConverter(std::vector<std::shared_ptr<IConverter>> converters);

    /// Throws ConversionException for a type that nothing converts.
    PrefsValue ConvertFromFieldToPrefs(const SaveableBase& saveable, const PrefsFieldInfo& field) const;
    /// Absent keys read as empty text, 0 or false. Throws ConversionException for a type
    /// that nothing converts.
    std::any ConvertFromPrefsToField(const engine::Prefs& store, const std::string& key,
                                     const PrefsFieldInfo& field) const;

private:
    const IConverter* Find(const PrefsFieldType& type) const;

    std::vector<std::shared_ptr<IConverter>> _converters;
};

}  // namespace SaveSystem
