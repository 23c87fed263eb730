/*
 * Gives each distinct name a number from a program-wide table guarded by a mutex, so that equal
 * names share one id and one stored string.
 */
#include "platform/engine/PropertyId.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

struct Names {
    std::mutex lock;
    std::deque<std::string> names;  // a deque keeps the names in place as it grows
    std::unordered_map<std::string_view, int> index;
};

Names& Table() {
    static Names table;
    return table;
}

}  // namespace

PropertyId::PropertyId() : _name(&Empty()) {}

PropertyId::PropertyId(std::string_view name) : _name(&Empty()) {
    if (name.empty()) return;
    Names& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    if (const auto it = table.index.find(name); it != table.index.end()) {
        _index = it->second;
        // Ids start at 1, so id 1 is names[0].
        _name = &table.names[static_cast<std::size_t>(_index - 1)];
        return;
    }
    _name = &table.names.emplace_back(name);
    _index = static_cast<int>(table.names.size());
    // The key must view the table's own copy, as the caller's characters may not outlive this
    // call.
    table.index.emplace(*_name, _index);
}

}  // namespace engine
