/*
 * Converts JSON values into C++ values, with one overload per target type that checks the kind
 * before it writes. Vectors and string lists hand their parts to the simpler overloads. A failure
 * is thrown as a runtime_error, and the list reader and ReadField put the index or member name in
 * front of the message, so the final text leads to the bad value.
 */
#include "Ecs/Authoring/ComponentReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Ecs::Authoring {

// Callers come here once the member count has shown a surplus, so the search should find a key
// outside the allowed list. The logic_error is reached only if every key is listed.
void ComponentReader::ThrowUnknownMember(const Json& object, const std::vector<std::string>& allowed) {
    std::string list;
    for (const auto& name : allowed) list += (list.empty() ? "" : ", ") + name;
    for (const auto& [key, value] : object.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            throw std::runtime_error("unknown member \"" + key + "\" (members: " + list + ")");
    throw std::logic_error("unknown member expected");
}

void ComponentReader::ReadValue(const Json& value, double& out) {
    if (!value.is_number()) throw std::runtime_error(std::string("expected a number, got ") + value.type_name());
    out = value.get<double>();
}

void ComponentReader::ReadValue(const Json& value, float& out) {
    double number = 0;
    ReadValue(value, number);
    // Checked while still a double, because casting a finite value beyond float's range is
    // undefined. For example, 1e39 is refused, as the limit is about 3.4e38.
    if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max())
        throw std::runtime_error("number out of range for a float");
    out = static_cast<float>(number);
}

void ComponentReader::ReadValue(const Json& value, int& out) {
    // The stored kind decides, not the value: 5 passes, but 5.0 is held as floating point and is
    // refused.
    if (!value.is_number_integer())
        throw std::runtime_error(std::string("expected a whole number, got ") + value.dump());
    // Unsigned values are compared as unsigned, since one above the int64 range could turn
    // negative when read as signed and slip past the upper limit.
    if (value.is_number_unsigned()
            ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                  value.get<std::int64_t>() > std::numeric_limits<int>::max())
        throw std::runtime_error("whole number out of range: " + value.dump());
    out = static_cast<int>(value.get<std::int64_t>());
}

void ComponentReader::ReadValue(const Json& value, bool& out) {
    if (!value.is_boolean()) throw std::runtime_error(std::string("expected true or false, got ") + value.type_name());
    out = value.get<bool>();
}

void ComponentReader::ReadValue(const Json& value, std::string& out) {
    if (!value.is_string()) throw std::runtime_error(std::string("expected a string, got ") + value.type_name());
    out = value.get<std::string>();
}

void ComponentReader::ReadValue(const Json& value, std::vector<std::string>& out) {
    if (!value.is_array()) throw std::runtime_error(std::string("expected an array, got ") + value.type_name());
    out.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        try {
            out.emplace_back();
            ReadValue(value[i], out.back());
        } catch (const std::exception& error) {
            // In ["a", "b", 3] the last element gives "/2: expected a string, got number".
            throw std::runtime_error("/" + std::to_string(i) + ": " + error.what());
        }
    }
}

void ComponentReader::ReadValue(const Json& value, engine::Vector2& out) {
    if (!value.is_object()) throw std::runtime_error(std::string("expected an object, got ") + value.type_name());
    std::size_t known = 0;
    ReadField(value, "x", out.x, known);
    ReadField(value, "y", out.y, known);
    // ReadField has thrown for a missing member, so known is 2 here and a difference means extra
    // members: {"x": 1, "y": 2, "z": 3} has size 3 and fails on "z".
    if (known != value.size()) ThrowUnknownMember(value, {"x", "y"});
}

void ComponentReader::ReadValue(const Json& value, engine::Vector3& out) {
    if (!value.is_object()) throw std::runtime_error(std::string("expected an object, got ") + value.type_name());
    std::size_t known = 0;
    ReadField(value, "x", out.x, known);
    ReadField(value, "y", out.y, known);
    ReadField(value, "z", out.z, known);
    if (known != value.size()) ThrowUnknownMember(value, {"x", "y", "z"});
}

}  // namespace Ecs::Authoring
