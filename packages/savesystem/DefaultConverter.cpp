/*
 * Translates between a marked field's value and what the preference store can hold. Both
 * directions switch on the kind of the field's type: the basic kinds are handled in place, and the
 * rest leave the switch and go to the first registered converter that accepts the type. If there
 * is none, a ConversionException names the type.
 */
#include "packages/savesystem/DefaultConverter.h"

#include "packages/savesystem/ConversionException.h"

#include <optional>
#include <utility>

namespace SaveSystem {

namespace {

constexpr const char* UnknownType = "Unknown serialization type for conversion";

}  // namespace

DefaultConverter::DefaultConverter(std::vector<std::shared_ptr<IConverter>> converters)
    : _converters(std::move(converters)) {}

// List order is priority: when two converters accept a type, the earlier one is used. Null entries
// are skipped.
const IConverter* DefaultConverter::Find(const PrefsFieldType& type) const {
    for (const auto& converter : _converters)
        if (converter && converter->CanConvert(type)) return converter.get();
    return nullptr;
}

PrefsValue DefaultConverter::ConvertFromFieldToPrefs(const SaveableBase& saveable, const PrefsFieldInfo& field) const {
    using Kind = PrefsFieldType::Kind;
    const auto& type = field.FieldType();
    switch (type.kind) {
        case Kind::Text:
            // any_cast does not convert. A getter for a Text field must yield exactly std::string;
            // a const char* would throw std::bad_any_cast.
            return std::any_cast<std::string>(field.GetValue(saveable));
        case Kind::NullableText: {
            auto text = std::any_cast<std::optional<std::string>>(field.GetValue(saveable));
            // The empty alternative stands for "no value", which SaveField answers by writing
            // nothing.
            if (!text) return std::monostate{};
            return std::move(*text);
        }
        case Kind::Int:
            return std::any_cast<std::int32_t>(field.GetValue(saveable));
        case Kind::Float:
            return std::any_cast<float>(field.GetValue(saveable));
        case Kind::Bool:
            // The store side has no truth type, so true leaves as the whole number 1 and SaveField
            // sends it through SetInt.
            return std::int32_t{std::any_cast<bool>(field.GetValue(saveable)) ? 1 : 0};
        case Kind::Other:
            break;
    }
    if (const IConverter* converter = Find(type)) return converter->ConvertFromFieldToPrefs(saveable, field);
    throw ConversionException(std::string(UnknownType) +
                              " from the field value to the preference store. Field type: " + type.fullName);
}

std::any DefaultConverter::ConvertFromPrefsToField(const engine::Prefs& store, const std::string& key,
                                                   const PrefsFieldInfo& field) const {
    using Kind = PrefsFieldType::Kind;
    const auto& type = field.FieldType();
    switch (type.kind) {
        case Kind::Text:
            return store.GetString(key);
        case Kind::NullableText:
            return std::optional<std::string>(store.GetString(key));
        case Kind::Int:
            // The braces refuse a narrowing conversion at compile time, and the result has the
            // exact type that the any must carry.
            return std::int32_t{store.GetInt(key)};
        case Kind::Float:
            return store.GetFloat(key);
        case Kind::Bool:
            // Any non-zero number reads as true, not just the 1 written above.
            return store.GetInt(key) != 0;
        case Kind::Other:
            break;
    }
    if (const IConverter* converter = Find(type)) return converter->ConvertFromPrefsToField(store, key, field);
    throw ConversionException(std::string(UnknownType) +
                              " from the preference store to the field value. Field type: " + type.fullName);
}

}  // namespace SaveSystem
