#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Ecs::Authoring {

using Json = nlohmann::ordered_json;

/// Reads authored values strictly: every listed member must be there with the right
/// kind of value and no other member may appear, so a misspelt name in data fails
/// loudly instead of leaving a zero in the run.
class ComponentReader {
public:
    template <class T>
    static T Read(const Json& value) {
        T record{};
        if constexpr (requires { T::Fields; }) {
            if (!value.is_object())
                throw std::runtime_error(std::string("expected an object, got ") + value.type_name());
            std::size_t known = 0;
            std::apply(
                [&](const auto&... field) { (ReadField(value, field.Name, record.*(field.Member), known), ...); },
                T::Fields);
            if (known != value.size()) ThrowUnknownMember(value, Names(T::Fields));
        } else if (!value.is_null() && !(value.is_object() && value.empty())) {
            throw std::runtime_error("a component without members takes no value");
        }
        return record;
    }

private:
    template <class M>
    static void ReadField(const Json& object, const char* name, M& out, std::size_t& known) {
        const auto found = object.find(name);
        if (found == object.end()) throw std::runtime_error(std::string("missing member \"") + name + "\"");
        ++known;
        try {
            ReadValue(*found, out);
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string("member \"") + name + "\": " + error.what());
        }
    }

    template <class Tuple>
    static std::vector<std::string> Names(const Tuple& fields) {
        return std::apply([](const auto&... field) { return std::vector<std::string>{field.Name...}; }, fields);
    }

    [[noreturn]] static void ThrowUnknownMember(const Json& object, const std::vector<std::string>& allowed);

    static void ReadValue(const Json& value, float& out);
    static void ReadValue(const Json& value, double& out);
    static void ReadValue(const Json& value, int& out);
    static void ReadValue(const Json& value, bool& out);
    static void ReadValue(const Json& value, std::string& out);
    static void ReadValue(const Json& value, std::vector<std::string>& out);
    static void ReadValue(const Json& value, engine::Vector2& out);
    static void ReadValue(const Json& value, engine::Vector3& out);

    // Enumerations are stored as their numbers, as the editor saves them.
    template <class E>
    requires std::is_enum_v<E>
    static void ReadValue(const Json& value, E& out) {
        int number = 0;
        ReadValue(value, number);
        out = static_cast<E>(number);
    }

    // Nested value records that list their own Fields.
    template <class R>
    requires requires { R::Fields; }
    static void ReadValue(const Json& value, R& out) { out = Read<R>(value); }
};

}  // namespace Ecs::Authoring
