#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ecs/Authoring.h"
#include "platform/ecs/IAuthoring.h"

namespace ecs {

class PoolBase;
class World;

/// A bad authoring list: the text names the entry (as a JSON pointer) and the problem.
class AuthoringError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Component types by name, so that JSON lists of
/// `{"type": "HealthComponent", "value": {"Current": 3, "Max": 3}}` become authored values.
class ComponentRegistry {
public:
    using Json = nlohmann::ordered_json;
    template <class T>
    using FromJson = std::function<T(const Json& value)>;

    /// Registers T under `name`, read by `fromJson`. Throws when the name is taken.
    template <class T>
    void Register(std::string name, FromJson<T> fromJson) {
        auto read = [fromJson = std::move(fromJson), name](const Json& value) -> std::shared_ptr<const IAuthoring> {
            return std::make_shared<Authoring<T>>(fromJson(value), name);
        };
        Add(std::move(name), typeid(T), std::move(read));
    }
    /// Registers T under `name`, read by its nlohmann `from_json`; a type without
    /// fields (a tag) needs none and takes `{}` or no value.
    template <class T>
    void Register(std::string name) {
        if constexpr (std::is_empty_v<T>)
            Register<T>(std::move(name), FromJson<T>([](const Json&) { return T{}; }));
        else
            Register<T>(std::move(name), FromJson<T>([](const Json& value) { return value.get<T>(); }));
    }

    bool Contains(std::string_view name) const;
    std::vector<std::string> Names() const;
    /// The world's pool of the type registered as `name`; throws AuthoringError for an
    /// unknown name and the world's error when the world has no such pool.
    PoolBase& GetPool(const World& world, std::string_view name) const;

    /// Reads one `{"type": ..., "value": ...}` entry; `where` prefixes error texts.
    std::shared_ptr<const IAuthoring> Read(const Json& entry, const std::string& where = "") const;
    /// Reads a JSON array of entries. Throws AuthoringError naming the bad entry,
    /// e.g. `/2: unknown component type "Foo"`.
    AuthoringList ReadList(const Json& list) const;

private:
    struct Entry {
        std::type_index Type;
        std::function<std::shared_ptr<const IAuthoring>(const Json&)> Read;
    };

    void Add(std::string name, std::type_index type,
             std::function<std::shared_ptr<const IAuthoring>(const Json&)> read);
    const Entry& Find(std::string_view name, const std::string& where) const;

    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace ecs
