/*
 * Stores shader values in four separate lists, one per value type, each kept in name order and
 * searched by id. The string overloads build a PropertyId first, and reads and writes then end in
 * a few shared private helpers. Reading a missing value gives a fallback instead of failing, and
 * the lists are exposed read-only so a caller can walk everything that was set.
 */
#pragma once

#include "platform/engine/PropertyId.h"
#include "platform/engine/Vector4.h"
#include "platform/math/Color.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A declaration is enough here, since the block holds textures only through shared_ptr.
class Texture;

/// Named shader values: floats, colours, vectors and textures. A renderer's block
/// overrides its material's values for that renderer only. Values set every frame go by
/// PropertyId; a name is turned into its id on each call.
class MaterialPropertyBlock {
public:
    template <class T>
    struct Entry {
        PropertyId id;
        T value;
    };
    // A block holds a handful of values: a short list found by id beats a tree of strings.
    // Kept in name order, so they are walked as before.
    template <class T>
    using Entries = std::vector<Entry<T>>;

    void SetFloat(PropertyId id, float v) { Set(_floats, id, v); }
    void SetColor(PropertyId id, Color c) { Set(_colors, id, c); }
    void SetVector(PropertyId id, Vector4 v) { Set(_vectors, id, v); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> t) { Set(_textures, id, std::move(t)); }
    void SetFloat(const std::string& name, float v) { SetFloat(PropertyId(name), v); }
    void SetColor(const std::string& name, Color c) { SetColor(PropertyId(name), c); }
    void SetVector(const std::string& name, Vector4 v) { SetVector(PropertyId(name), v); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { SetTexture(PropertyId(name), std::move(t)); }

    // An absent value and a stored one equal to the fallback look the same here; the Has methods
    // tell them apart.
    float GetFloat(PropertyId id, float fallback = 0.f) const { return Get(_floats, id, fallback); }
    Color GetColor(PropertyId id, Color fallback = Color::White()) const { return Get(_colors, id, fallback); }
    Vector4 GetVector(PropertyId id, Vector4 fallback = {}) const { return Get(_vectors, id, fallback); }
    std::shared_ptr<Texture> GetTexture(PropertyId id) const { return Get(_textures, id, std::shared_ptr<Texture>()); }
    float GetFloat(const std::string& name, float fallback = 0.f) const { return GetFloat(PropertyId(name), fallback); }
    Color GetColor(const std::string& name, Color fallback = Color::White()) const {
        return GetColor(PropertyId(name), fallback);
    }
    Vector4 GetVector(const std::string& name, Vector4 fallback = {}) const {
        return GetVector(PropertyId(name), fallback);
    }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const { return GetTexture(PropertyId(name)); }

    bool HasFloat(const std::string& name) const { return Find(_floats, PropertyId(name)) != nullptr; }
    bool HasColor(const std::string& name) const { return Find(_colors, PropertyId(name)) != nullptr; }
    bool HasVector(const std::string& name) const { return Find(_vectors, PropertyId(name)) != nullptr; }
    bool HasTexture(const std::string& name) const { return Find(_textures, PropertyId(name)) != nullptr; }
    bool HasProperty(const std::string& name) const {
        const PropertyId id(name);
        return Find(_floats, id) || Find(_colors, id) || Find(_vectors, id) || Find(_textures, id);
    }
    bool IsEmpty() const { return _floats.empty() && _colors.empty() && _vectors.empty() && _textures.empty(); }
    // Assigning a fresh block empties the four lists at once and gives up this block's share of
    // its textures.
    void Clear() { *this = MaterialPropertyBlock{}; }

    const Entries<float>& Floats() const { return _floats; }
    const Entries<Color>& Colors() const { return _colors; }
    const Entries<Vector4>& Vectors() const { return _vectors; }
    const Entries<std::shared_ptr<Texture>>& Textures() const { return _textures; }

private:
    // The pointer leads into the vector, so a later insertion or Clear can make it invalid; use it
    // at once.
    template <class T>
    static const T* Find(const Entries<T>& entries, PropertyId id) {
        for (const Entry<T>& e : entries)
            if (e.id == id) return &e.value;
        return nullptr;
    }
    // Overwrites in place when the id is already there, so a list holds an id at most once. V is
    // deduced apart from T, so a texture pointer passed with std::move is moved into the entry
    // rather than copied.
    template <class T, class V>
    static void Set(Entries<T>& entries, PropertyId id, V&& value) {
        for (Entry<T>& e : entries)
            if (e.id == id) {
                e.value = std::forward<V>(value);
                return;
            }
        // Finds the first entry whose name sorts after the new one: in a list holding "_A" and
        // "_C", "_B" goes between them. Inserting elsewhere would break the order that the next
        // search relies on.
        const auto at = std::upper_bound(entries.begin(), entries.end(), id.Name(),
                                         [](const std::string& name, const Entry<T>& e) { return name < e.id.Name(); });
        entries.insert(at, Entry<T>{id, T(std::forward<V>(value))});
    }
    // Returns a copy, so the result stays valid after the block changes.
    template <class T>
    static T Get(const Entries<T>& entries, PropertyId id, T fallback) {
        const T* found = Find(entries, id);
        return found ? *found : fallback;
    }
    // The lists are independent: a float and a colour set under one name are both kept.
    Entries<float> _floats;
    Entries<Color> _colors;
    Entries<Vector4> _vectors;
    Entries<std::shared_ptr<Texture>> _textures;
};

}  // namespace engine
