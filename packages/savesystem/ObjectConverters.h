#pragma once

#include "packages/savesystem/Converter.h"
#include "packages/savesystem/ISerializable.h"
#include "packages/savesystem/TypeRegistry.h"

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

namespace SaveSystem {

template <class T>
concept SerializableObject = std::derived_from<T, ISerializable> && requires {
    T::SaveTypeName;
};

namespace detail {

/// The "$type" member of a saved object or collection, or null when it has none.
/// It is written first, so the usual case costs one comparison.
inline const Json* TypeMember(const Json& object) {
    if (object.empty()) return nullptr;
    auto first = object.begin();
    if (first.key() == "$type") return &*first;
    auto it = object.find("$type");
    return it == object.end() ? nullptr : &*it;
}

inline const std::string& TypeText(const Json& typeMember) {
    if (!typeMember.is_string()) Fail("\"$type\" is not text");
    return typeMember.get_ref<const std::string&>();
}

}  // namespace detail

/// An object held by value: the stored "$type" must be the declared class itself.
template <SerializableObject T>
requires(!std::is_abstract_v<T>) struct Converter<T> {
    static std::string TypeName() { return std::string(GenericTypeName(T::SaveTypeName)); }
    static constexpr bool AcceptsNull = false;
    static void Write(const T& value, Json& out) { value.WriteJson(out); }
    static void Read(const Json& in, T& value, const TypeRegistry& types) {
        if (!in.is_object()) detail::Expected("an object", in);
        if (const Json* type = detail::TypeMember(in)) {
            const auto& name = detail::TypeText(*type);
            if (name != value.GetSaveTypeName())
                detail::Fail("type \"" + name + "\" does not fit " +
                             std::string(GenericTypeName(value.GetSaveTypeName())));
        }
        value.ReadJson(in, types);
    }
};

/// An object held by pointer: null, the declared class, or any registered class
/// derived from it, as the stored "$type" says.
template <SerializableObject T>
struct Converter<std::shared_ptr<T>> {
    static std::string TypeName() { return std::string(GenericTypeName(T::SaveTypeName)); }
    static constexpr bool AcceptsNull = true;
    static void Write(const std::shared_ptr<T>& value, Json& out) {
        if (value)
            value->WriteJson(out);
        else
            out = nullptr;
    }
    static void Read(const Json& in, std::shared_ptr<T>& value, const TypeRegistry& types) {
        if (in.is_null()) {
            value.reset();
            return;
        }
        if (!in.is_object()) detail::Expected("an object", in);
        std::shared_ptr<T> made = Create(detail::TypeMember(in), types);
        made->ReadJson(in, types);
        value = std::move(made);
    }

private:
    static std::shared_ptr<T> Create(const Json* type, const TypeRegistry& types) {
        if (!type) {
            if constexpr (!std::is_abstract_v<T>)
                return std::make_shared<T>();
            else
                detail::Fail("missing \"$type\" for " + TypeName());
        }
        const auto& name = detail::TypeText(*type);
        if constexpr (!std::is_abstract_v<T>) {
            if (name == T::SaveTypeName) return std::make_shared<T>();
        }
        auto made = types.Create(name);
        if (!made) detail::Fail("type \"" + name + "\" is not registered");
        auto typed = std::dynamic_pointer_cast<T>(made);
        if (!typed) detail::Fail("type \"" + name + "\" does not fit " + TypeName());
        return typed;
    }
};

}  // namespace SaveSystem
