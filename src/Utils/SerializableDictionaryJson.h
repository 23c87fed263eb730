#pragma once

#include "Utils/SerializableDictionary.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace Utils {

// JSON form of a SerializableDictionary: {"m_Keys": [...], "m_Values": [...]}, the two
// arrays the engine's serializer keeps. Found by argument-dependent lookup.

template <class Json, class K, class V, class S>
void to_json(Json& json, const SerializableDictionary<K, V, S>& dictionary) {
    auto [keys, values] = dictionary.StoredArrays();
    json = Json::object();
    json["m_Keys"] = std::move(keys);
    json["m_Values"] = std::move(values);
}

/// Missing arrays or arrays of unequal length leave the dictionary as it was.
/// Elements of the wrong type throw the JSON library's type error.
template <class Json, class K, class V, class S>
void from_json(const Json& json, SerializableDictionary<K, V, S>& dictionary) {
    std::optional<std::vector<K>> keys;
    std::optional<std::vector<S>> values;
    if (json.is_object()) {
        if (auto it = json.find("m_Keys"); it != json.end() && it->is_array())
            keys = it->template get<std::vector<K>>();
        if (auto it = json.find("m_Values"); it != json.end() && it->is_array())
            values = it->template get<std::vector<S>>();
    }
    dictionary.SetStoredKeys(std::move(keys));
    dictionary.SetStoredValues(std::move(values));
    dictionary.OnAfterDeserialize();
}

}  // namespace Utils
