/*
 * Takes a group one way through its life: open for adding, initialised, destroyed. Init builds the
 * missing systems and sorts them by the interfaces they implement into three lists, which Init,
 * Run and Destroy then walk. Those lists hold raw pointers to systems that _entries keeps alive.
 */
#include "platform/ecs/SystemGroup.h"

#include <exception>

namespace ecs {

SystemGroup::SystemGroup(World& world, std::string name) : _world(world), _name(std::move(name)) {}

SystemGroup::~SystemGroup() = default;

SystemGroup& SystemGroup::AddService(std::type_index type, std::shared_ptr<void> service, std::string typeName) {
    if (!service) throw std::invalid_argument("ecs: null service " + typeName + " for group '" + _name + "'");
    // Checked explicitly because emplace would silently keep the old service and drop the new one.
    if (_services.contains(type))
        throw std::logic_error("ecs: service " + typeName + " is already in group '" + _name + "'");
    _services.emplace(type, ServiceEntry{std::move(service), std::move(typeName)});
    return *this;
}

SystemGroup& SystemGroup::Add(std::shared_ptr<ISystem> system) {
    if (!system) throw std::invalid_argument("ecs: null system for group '" + _name + "'");
    CheckOpen();
    // Refers to the object itself, so it stays valid after the pointer is moved into the entry,
    // and typeid yields the concrete type.
    const auto& self = *system;
    _entries.push_back(Entry{std::move(system), nullptr, ShortTypeName(typeid(self))});
    return *this;
}

void SystemGroup::CheckOpen() const {
    if (_initStarted || _destroyed)
        throw std::logic_error("ecs: systems are added to group '" + _name + "' before its Init");
}

const std::shared_ptr<void>& SystemGroup::FindService(std::type_index type, const std::string& typeName,
                                                      const std::string& system) const {
    const auto found = _services.find(type);
    if (found == _services.end())
        throw std::runtime_error("ecs: " + system + " in group '" + _name + "' needs service " + typeName +
                                 ", which was not handed to the group");
    return found->second.Service;
}

void SystemGroup::Init() {
    if (_destroyed) throw std::logic_error("ecs: group '" + _name + "' is destroyed");
    if (_initStarted) throw std::logic_error("ecs: group '" + _name + "' is initialised twice");
    // Set before any factory runs, so a constructor that is handed this group cannot add systems
    // and invalidate the loop over _entries. It stays set when Init throws, which rules out a
    // second attempt.
    _initStarted = true;
    for (Entry& entry : _entries) {
        if (!entry.System) entry.System = entry.Factory();
        entry.Factory = nullptr;
        ISystem* system = entry.System.get();
        // A system may land in several lists: one with both Init and Run is entered in two.
        if (auto* init = dynamic_cast<IInitSystem*>(system)) _initSystems.push_back(init);
        if (auto* run = dynamic_cast<IRunSystem*>(system)) _runSystems.push_back(run);
        if (auto* destroy = dynamic_cast<IDestroySystem*>(system)) _destroySystems.push_back(destroy);
    }
    for (IInitSystem* system : _initSystems) system->Init();
    _initialized = true;
}

void SystemGroup::Run() {
    if (!_initialized)
        throw std::logic_error("ecs: group '" + _name + (_destroyed ? "' is destroyed" : "' runs before its Init"));
    for (IRunSystem* system : _runSystems) system->Run();
}

void SystemGroup::Destroy() {
    if (_destroyed) return;
    // The flags change before any system is called, so a Destroy that calls back into the group
    // returns at once, and Run throws.
    _destroyed = true;
    _initialized = false;
    // Every system gets its Destroy even when an earlier one throws; the first error is passed on.
    std::exception_ptr first;
    // After a failed Init this covers the systems sorted so far: if the third factory throws, the
    // first two are still destroyed, though no Init ran.
    for (IDestroySystem* system : _destroySystems) {
        try {
            system->Destroy();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    _initSystems.clear();
    _runSystems.clear();
    _destroySystems.clear();
    // Systems go before services, since a system may hold plain references to services and use
    // them in its destructor.
    _entries.clear();
    _services.clear();
    if (first) std::rethrow_exception(first);
}

}  // namespace ecs
