/*
 * Saves and loads lists and text-keyed dictionaries as JSON objects that carry their own type
 * name. Each converter hands its elements to the Converter of the element type, so nested
 * collections work by recursion. When an element fails, every level adds its index or key to the
 * error on the way out, which gives the full path to the bad value. Reading fills a local
 * collection first and moves it into the caller's only at the end.
 */
#pragma once

#include "packages/savesystem/Converter.h"
#include "packages/savesystem/ObjectConverters.h"

#include <concepts>
#include <string>
#include <utility>
#include <vector>

namespace SaveSystem {

/// A list: {"$type": "List<T>", "$values": [...]}. A bare JSON array is read too.
template <class T, class A>
struct Converter<std::vector<T, A>> {
    // Built from the element's own name, so a list of lists of T is "List<List<T>>". The name is
    // written to files and compared on reading, so changing it makes older ones fail to load.
    static std::string TypeName() { return "List<" + Converter<T>::TypeName() + ">"; }
    static constexpr bool AcceptsNull = false;

    static void Write(const std::vector<T, A>& list, Json& out) {
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        members.reserve(2);
        members.emplace_back("$type", TypeName());
        members.emplace_back("$values", Json::array());
        // Taken only after both members exist, so no later insertion can move the array away from
        // this reference.
        auto& values = members.back().second.get_ref<Json::array_t&>();
        values.reserve(list.size());
        std::size_t index = 0;
        for (const auto& item : list) {
            values.emplace_back();
            try {
                Converter<T>::Write(item, values.back());
            } catch (const SaveDataError& e) {
                // The inner part is added first: a fault in the third item is placed at "2", then
                // within "$values".
                throw e.Within(std::to_string(index)).Within("$values");
            }
            ++index;
        }
    }

    static void Read(const Json& in, std::vector<T, A>& list, const TypeRegistry& types) {
        if (in.is_object()) {
            // The type member is optional, but when present it must equal TypeName() exactly.
            if (const Json* type = detail::TypeMember(in)) {
                const auto& name = detail::TypeText(*type);
                if (name != TypeName()) detail::Fail("type \"" + name + "\" does not fit " + TypeName());
            }
            auto it = in.find("$values");
            if (it == in.end()) detail::Fail("list without \"$values\"");
            if (!it->is_array()) detail::Expected("an array", *it);
            ReadValues(*it, list, types, "$values");
        } else if (in.is_array()) {
            // A bare array has no "$values" level, so error paths carry the index alone.
            ReadValues(in, list, types, nullptr);
        } else {
            detail::Expected("a list", in);
        }
    }

private:
    static void ReadValues(const Json& values, std::vector<T, A>& list, const TypeRegistry& types,
                           const char* wrapper) {
        std::vector<T, A> read;
        read.reserve(values.size());
        std::size_t index = 0;
        for (const auto& item : values) {
            // Elements must be default-constructible, since the converter fills an existing value.
            T value{};
            try {
                Converter<T>::Read(item, value, types);
            } catch (const SaveDataError& e) {
                auto inner = e.Within(std::to_string(index));
                throw wrapper ? inner.Within(wrapper) : inner;
            }
            read.push_back(std::move(value));
            ++index;
        }
        // Reached only when each element was read, so a failure leaves the caller's list
        // unchanged.
        list = std::move(read);
    }
};

// Matches by the operations a map offers, not by its class. A vector has no `key_type`, so it
// keeps the list converter.
template <class M>
concept SaveDictionary = std::same_as<typename M::key_type, std::string> &&
    requires(M m, const M cm, std::string key, typename M::mapped_type value) {
    m.clear();
    m.insert_or_assign(std::move(key), std::move(value));
    cm.begin();
    cm.end();
};

/// A dictionary with text keys: {"$type": "Dictionary<string,V>", "key": value, ...},
/// entries in the map's own order. A map type may name itself with `SaveGenericName`.
template <SaveDictionary M>
struct Converter<M> {
    using Value = typename M::mapped_type;

    static std::string TypeName() {
        std::string base = "Dictionary";
        if constexpr (requires { M::SaveGenericName; }) base = std::string(M::SaveGenericName);
        return base + "<string," + Converter<Value>::TypeName() + ">";
    }
    static constexpr bool AcceptsNull = false;

    static void Write(const M& map, Json& out) {
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        // One more than the entries, for the type member.
        members.reserve(map.size() + 1);
        members.emplace_back("$type", TypeName());
        for (const auto& [key, value] : map) {
            // The key would collide with the type member and the file would not read back.
            if (key == "$type") detail::Fail("dictionary key \"$type\" cannot be saved");
            // The entry is added as null and then filled in place by the value's converter.
            members.emplace_back(key, nullptr);
            try {
                Converter<Value>::Write(value, members.back().second);
            } catch (const SaveDataError& e) {
                throw e.Within(key);
            }
        }
    }

    static void Read(const Json& in, M& map, const TypeRegistry& types) {
        if (!in.is_object()) detail::Expected("a dictionary", in);
        if (const Json* type = detail::TypeMember(in)) {
            const auto& name = detail::TypeText(*type);
            if (name != TypeName()) detail::Fail("type \"" + name + "\" does not fit " + TypeName());
        }
        M read;
        for (auto it = in.begin(); it != in.end(); ++it) {
            // The type member is not an entry; without this skip it would be read as a value.
            if (it.key() == "$type") continue;
            Value value{};
            try {
                Converter<Value>::Read(*it, value, types);
            } catch (const SaveDataError& e) {
                throw e.Within(it.key());
            }
            read.insert_or_assign(it.key(), std::move(value));
        }
        // As with lists, the old content is replaced only after a complete read, and nothing of it
        // is merged in.
        map = std::move(read);
    }
};

}  // namespace SaveSystem
