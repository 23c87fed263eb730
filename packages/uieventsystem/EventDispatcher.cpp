/*
 * Keeps an ordered listener list for each event type and calls it with type-erased events. Adding
 * or removing swaps in a new list, while a dispatch keeps walking the one it took. The entries
 * themselves are shared between old and new lists, so marking one removed also reaches a dispatch
 * already under way.
 */
#include "packages/uieventsystem/EventDispatcher.h"

#include <algorithm>

namespace com::ostrelgames::uieventsystem::Runtime {

// Held by shared pointer, so subscriptions can watch it weakly and a running dispatch can keep it
// alive.
struct EventDispatcher::State {
    struct Entry {
        std::uint64_t id = 0;
        // Set for member listeners only; other callbacks are found by `id`.
        std::optional<Key> key;
        Erased call;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    // Lists are replaced, never changed in place, so a dispatch walks a stable copy.
    std::unordered_map<std::type_index, std::shared_ptr<const List>> listeners;
    // Ids are not reused after a removal, so an old subscription cannot hit a newer listener.
    std::uint64_t nextId = 1;

    // `at` must point into `*list`. Removing the last entry erases the map slot that `list` refers
    // to, so callers must not use `list` afterwards.
    void Erase(std::type_index type, std::shared_ptr<const List>& list, const List::const_iterator& at) {
        (*at)->removed = true;
        auto next = std::make_shared<List>(*list);
        // The position is carried over by index, since `at` belongs to the old list.
        next->erase(next->begin() + (at - list->begin()));
        if (next->empty())
            listeners.erase(type);
        else
            list = std::move(next);
    }
};

EventDispatcher::EventDispatcher() : _state(std::make_shared<State>()) {}

std::uint64_t EventDispatcher::Add(std::type_index type, std::optional<Key> key, Erased call) {
    auto entry = std::make_shared<State::Entry>();
    entry->id = _state->nextId++;
    entry->key = std::move(key);
    entry->call = std::move(call);
    // A new type gets a null pointer here, hence the test on the next line.
    auto& list = _state->listeners[type];
    auto next = list ? std::make_shared<State::List>(*list) : std::make_shared<State::List>();
    next->push_back(entry);
    list = std::move(next);
    return entry->id;
}

void EventDispatcher::RemoveLast(State& state, std::type_index type, const Key& key) {
    auto found = state.listeners.find(type);
    if (found == state.listeners.end()) return;
    auto& list = found->second;
    auto last = std::find_if(list->rbegin(), list->rend(), [&](const auto& e) { return e->key && *e->key == key; });
    if (last == list->rend()) return;
    // A reverse iterator's base is one place further on: for a match at index 1, `last.base()` is
    // index 2, and stepping once more gives index 1.
    state.Erase(type, list, std::next(last).base());
}

void EventDispatcher::Remove(State& state, std::type_index type, std::uint64_t id) {
    auto found = state.listeners.find(type);
    if (found == state.listeners.end()) return;
    auto& list = found->second;
    auto at = std::find_if(list->begin(), list->end(), [&](const auto& e) { return e->id == id; });
    if (at != list->end()) state.Erase(type, list, at);
}

void EventDispatcher::Dispatch(std::shared_ptr<State> state, std::type_index type, void* event) {
    // `state` is held here: a listener may destroy the dispatcher's owner.
    auto found = state->listeners.find(type);
    if (found == state->listeners.end()) return;
    // With listeners A, B and C, if A removes B and adds D, this dispatch calls A and C; the next
    // calls A, C and D.
    const std::shared_ptr<const State::List> snapshot = found->second;
    for (const auto& entry : *snapshot)
        if (!entry->removed) entry->call(event);
}

void EventDispatcher::RemoveAllListeners() {
    // Marked before clearing, because a running dispatch still holds its list and checks only the
    // marks.
    for (auto& [type, list] : _state->listeners)
        for (const auto& entry : *list) entry->removed = true;
    _state->listeners.clear();
}

std::size_t EventDispatcher::Count(std::type_index type) const {
    auto found = _state->listeners.find(type);
    return found == _state->listeners.end() ? 0 : found->second->size();
}

// Counts correctly because Erase drops a type together with its last listener.
std::size_t EventDispatcher::TypeCount() const { return _state->listeners.size(); }

}  // namespace com::ostrelgames::uieventsystem::Runtime
