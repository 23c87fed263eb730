/*
 * Converts the active slots between the ordered map and a JSON object whose first member is the
 * type name. Errors inside a slot are rethrown with its key added, so the message tells which slot
 * is bad.
 */
#include "Meta/Modules/Data/ActiveModulesConverter.h"

#include <charconv>
#include <string>

namespace Meta::Modules::Data {

namespace {

using Slot = SaveSystem::Converter<std::shared_ptr<ModuleData>>;

int32_t ParseKey(const std::string& key) {
    int32_t value = 0;
    const char* end = key.data() + key.size();
    const auto [ptr, error] = std::from_chars(key.data(), end, value);
    // The whole text must be a number: "3x" stops early, "+3" does not parse and "99999999999" is
    // out of range.
    if (key.empty() || error != std::errc{} || ptr != end)
        SaveSystem::detail::Fail("active module slot \"" + key + "\" is not a category number");
    return value;
}

}  // namespace

void ActiveModulesConverter::Write(const ActiveModulesMap& map, SaveSystem::Json& out) const {
    out = SaveSystem::Json::object();
    auto& members = out.get_ref<SaveSystem::Json::object_t&>();
    // One more than the map's size, for the "$type" member.
    members.reserve(map.size() + 1);
    members.emplace_back("$type", TypeName);
    for (const auto& [category, module] : map) {
        const std::string key = std::to_string(category);
        members.emplace_back(key, nullptr);
        try {
            Slot::Write(module, members.back().second);
        } catch (const SaveSystem::SaveDataError& e) {
            throw e.Within(key);
        }
    }
}

void ActiveModulesConverter::Read(const SaveSystem::Json& in, ActiveModulesMap& map,
                                  const SaveSystem::TypeRegistry& types) const {
    if (!in.is_object()) SaveSystem::detail::Expected("a dictionary", in);
    ActiveModulesMap read;
    for (auto it = in.begin(); it != in.end(); ++it) {
        if (it.key() == "$type") {
            // The type name is optional, but one that is present must match exactly.
            if (SaveSystem::detail::TypeText(*it) != TypeName)
                SaveSystem::detail::Fail("type \"" + it->get<std::string>() + "\" does not fit " +
                                         std::string(TypeName));
            continue;
        }
        std::shared_ptr<ModuleData> module;
        try {
            Slot::Read(*it, module, types);
        } catch (const SaveSystem::SaveDataError& e) {
            throw e.Within(it.key());
        }
        // "3" and "03" both parse to 3; the later one then replaces the earlier.
        read.insert_or_assign(ParseKey(it.key()), std::move(module));
    }
    // Assigned only after every slot has been read, so a failure leaves the caller's map as it
    // was.
    map = std::move(read);
}

}  // namespace Meta::Modules::Data
