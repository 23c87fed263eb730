/*
 * Keeps one list of callbacks per phase, sorted as they are added, and runs a phase from a copy of
 * its list. Entries are shared between the registry and that copy, so a callback may add or remove
 * others while the phase runs. Added ones wait for the next run.
 */
#include "platform/engine/PlayerLoop.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <vector>

namespace engine {

namespace {

struct Entry {
    uint64_t id;
    int order;
    std::string name;
    std::function<void()> fn;
};

struct Registry {
    std::array<std::vector<std::shared_ptr<Entry>>, 6> phases;
    uint64_t nextId = 1;
};

std::shared_ptr<Registry>& Reg() {
    static auto r = std::make_shared<Registry>();
    return r;
}

}  // namespace

core::Subscription PlayerLoop::Add(LoopPhase phase, int order, std::string name, std::function<void()> callback) {
    auto reg = Reg();
    auto e = std::make_shared<Entry>(Entry{reg->nextId++, order, std::move(name), std::move(callback)});
    auto& list = reg->phases[static_cast<size_t>(phase)];
    // Lands after equal orders: adding 100 to 0, 100, 200 gives index 2, behind the earlier 100.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const auto& x) { return o < x->order; });
    list.insert(at, e);
    // Held weakly, so a subscription that outlives the registry does nothing when it ends.
    std::weak_ptr<Registry> weak = reg;
    const uint64_t id = e->id;
    const auto p = static_cast<size_t>(phase);
    return core::Subscription([weak, id, p] {
        if (auto r = weak.lock()) {
            auto& l = r->phases[p];
            l.erase(std::remove_if(l.begin(), l.end(), [&](auto& x) { return x->id == id; }), l.end());
        }
    });
}

void PlayerLoop::Run(LoopPhase phase) {
    auto snapshot = Reg()->phases[static_cast<size_t>(phase)];
    for (auto& e : snapshot) {
        // Only the snapshot still holds the entry, so the registry has dropped it.
        if (e.use_count() == 1) continue;  // removed during this run
        try {
            e->fn();
        } catch (const std::exception& ex) {
            core::Log(core::LogLevel::Error, "engine", "exception in " + e->name + ": " + ex.what());
        }
    }
}

size_t PlayerLoop::Count(LoopPhase phase) { return Reg()->phases[static_cast<size_t>(phase)].size(); }

}  // namespace engine
