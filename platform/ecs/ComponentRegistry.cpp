/*
 * Keeps a table from component names to a type and a reader function, and uses it to turn JSON
 * into authored values. Types are registered first; reading a list then reads entry by entry,
 * looking up each name and handing the entry's value to the reader stored for it. Errors in the
 * JSON surface as AuthoringError, with the entry's place in front of the text.
 */
#include "platform/ecs/ComponentRegistry.h"

#include "platform/ecs/World.h"

namespace ecs {

namespace {

// Appends instead of chaining operator+, which trips a false -Wrestrict in GCC 12 at -O3.
template <class... Parts>
std::string Join(const Parts&... parts) {
    std::string text;
    (text.append(parts), ...);
    return text;
}

}  // namespace

void ComponentRegistry::Add(std::string name, std::type_index type,
                            std::function<std::shared_ptr<const IAuthoring>(const Json&)> read) {
    if (name.empty()) throw std::invalid_argument("ecs: empty component type name");
    // Checked up front because emplace on a taken name would silently keep the old entry.
    if (_entries.contains(name)) throw std::logic_error(Join("ecs: component type \"", name, "\" is registered twice"));
    _entries.emplace(std::move(name), Entry{type, std::move(read)});
}

bool ComponentRegistry::Contains(std::string_view name) const { return _entries.find(name) != _entries.end(); }

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    // The map is ordered by key, so the names come out sorted, not in registration order.
    for (const auto& [name, entry] : _entries) names.push_back(name);
    return names;
}

const ComponentRegistry::Entry& ComponentRegistry::Find(std::string_view name, const std::string& where) const {
    const auto found = _entries.find(name);
    if (found == _entries.end())
        throw AuthoringError(Join(where, where.empty() ? "" : ": ", "unknown component type \"", name, "\""));
    // The reference points into a map node, so later registrations leave it valid.
    return found->second;
}

PoolBase& ComponentRegistry::GetPool(const World& world, std::string_view name) const {
    const Entry& entry = Find(name, "");
    if (PoolBase* pool = world.FindPool(entry.Type)) return *pool;
    throw std::runtime_error(Join("ecs: the world has no pool of component type ", name));
}

std::shared_ptr<const IAuthoring> ComponentRegistry::Read(const Json& entry, const std::string& where) const {
    const std::string at = where.empty() ? std::string("authoring entry") : where;
    auto fail = [&at](const std::string& text) { return AuthoringError(Join(at, ": ", text)); };
    if (!entry.is_object()) throw fail(Join("expected an object, got ", entry.type_name()));
    const auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) throw fail("\"type\" must be a component type name");
    const std::string& name = type->get_ref<const std::string&>();
    const Entry& known = Find(name, at);
    const auto value = entry.find("value");
    const Json empty = Json::object();
    // Missing and null values both read as an empty object, which lets a tag be written with its
    // type alone. Both branches are const lvalues, so the value is not copied.
    const Json& data = value == entry.end() || value->is_null() ? empty : *value;
    try {
        return known.Read(data);
    } catch (const AuthoringError&) {
        // Passed on unchanged, so a text that already names its place is not wrapped a second time
        // by the handler below.
        throw;
    } catch (const std::exception& error) {
        throw AuthoringError(Join(at, "/value: cannot read ", name, ": ", error.what()));
    }
}

AuthoringList ComponentRegistry::ReadList(const Json& list) const {
    if (!list.is_array()) throw AuthoringError(Join("authoring list: expected an array, got ", list.type_name()));
    AuthoringList components;
    components.reserve(list.size());
    // The index becomes the prefix, so the third entry reports as "/2". The first bad entry throws
    // and the values read before it are dropped.
    for (std::size_t i = 0; i < list.size(); ++i) components.push_back(Read(list[i], Join("/", std::to_string(i))));
    return components;
}

}  // namespace ecs
