#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// One value inside a data asset, with typed readers that throw DataAssetError naming
/// the file and the JSON pointer of the value when it is missing or of the wrong type.
class DataNode {
public:
    using Json = nlohmann::ordered_json;

    DataNode(std::shared_ptr<const Json> doc, const Json* value, std::string path, std::string pointer)
        : _doc(std::move(doc)), _value(value), _path(std::move(path)), _pointer(std::move(pointer)) {}

    const std::string& Path() const { return _path; }
    const std::string& Pointer() const { return _pointer; }
    const Json& Raw() const { return *_value; }

    bool IsNull() const { return _value->is_null(); }
    bool IsObject() const { return _value->is_object(); }
    bool IsArray() const { return _value->is_array(); }
    bool Has(const std::string& key) const { return _value->is_object() && _value->contains(key); }

    /// Member of an object; throws when this is not an object or the member is missing.
    DataNode operator[](const std::string& key) const;
    DataNode operator[](const char* key) const { return (*this)[std::string(key)]; }
    /// Element of an array; throws when out of range.
    DataNode operator[](size_t index) const;
    DataNode operator[](int index) const { return (*this)[static_cast<size_t>(index < 0 ? SIZE_MAX : index)]; }
    /// Elements of an array (throws when not an array).
    std::vector<DataNode> Items() const;
    /// Members of an object in file order (throws when not an object).
    std::vector<std::pair<std::string, DataNode>> Members() const;
    size_t Size() const;

    float Float() const;
    double Double() const;
    int Int() const;
    int64_t Int64() const;
    bool Bool() const;
    std::string String() const;
    /// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with components 0..1.
    engine::Color Color() const;
    /// [x, y] or {"x":..,"y":..}.
    Vector2 Vec2() const;
    /// [x, y, z] or {"x":..,"y":..,"z":..}; z defaults to 0.
    Vector3 Vec3() const;

    // Optional members: the default when absent, an error when present but wrong.
    float Float(const std::string& key, float fallback) const;
    int Int(const std::string& key, int fallback) const;
    bool Bool(const std::string& key, bool fallback) const;
    std::string String(const std::string& key, const std::string& fallback) const;
    engine::Color Color(const std::string& key, engine::Color fallback) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    static std::string Escape(const std::string& key);
    std::string TypeName() const;

    std::shared_ptr<const Json> _doc;  // keeps _value alive
    const Json* _value;
    std::string _path;
    std::string _pointer;
};

}  // namespace engine
