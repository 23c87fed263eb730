#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/ecs/Aspect.h"
#include "platform/ecs/IDestroySystem.h"
#include "platform/ecs/IInitSystem.h"
#include "platform/ecs/IRunSystem.h"
#include "platform/ecs/ISystem.h"
#include "platform/ecs/Inject.h"
#include "platform/ecs/TypeName.h"
#include "platform/ecs/World.h"

namespace ecs {

/// A named, ordered list of systems over one world.
///
/// Set-up: hand services over (AddService), add systems (Add), then Init: every
/// system added by type is built with what its `Inject` list names, then each
/// IInitSystem's Init runs, in the order added. Run calls each IRunSystem in the
/// order added; Destroy calls each IDestroySystem in the order added and drops the
/// systems. The group must not outlive its world.
class SystemGroup {
public:
    SystemGroup(World& world, std::string name);
    SystemGroup(const SystemGroup&) = delete;
    SystemGroup& operator=(const SystemGroup&) = delete;
    ~SystemGroup();

    const std::string& Name() const { return _name; }
    World& GetWorld() const { return _world; }

    /// Makes `service` available to systems that take a T (by reference or shared
    /// pointer). Throws when a service of that type is already there.
    template <class T>
    SystemGroup& AddService(std::shared_ptr<T> service) {
        return AddService(typeid(T), std::shared_ptr<void>(service, const_cast<std::remove_const_t<T>*>(service.get())),
                          ecs::TypeName<T>());
    }
    /// Adds `service` under its dynamic type, for collections of a common base
    /// (the scene's injectables): a system then asks for the concrete class.
    template <class Base>
    SystemGroup& AddServiceAsDynamicType(std::shared_ptr<Base> service) {
        static_assert(std::is_polymorphic_v<Base>, "the dynamic type needs a polymorphic base");
        if (!service) throw std::invalid_argument("ecs: null service for group '" + _name + "'");
        void* mostDerived = dynamic_cast<void*>(const_cast<std::remove_const_t<Base>*>(service.get()));
        const std::type_info& type = typeid(*service);
        return AddService(type, std::shared_ptr<void>(service, mostDerived), ShortTypeName(type));
    }
    /// The raw form: `service` must point at an object of exactly the type `type`.
    SystemGroup& AddService(std::type_index type, std::shared_ptr<void> service, std::string typeName);

    /// The service of type T, or null.
    template <class T>
    std::shared_ptr<T> GetService() const {
        const auto found = _services.find(typeid(T));
        if (found == _services.end()) return nullptr;
        return std::static_pointer_cast<T>(found->second.Service);
    }

    /// Adds a system to be built at Init from its `Inject` list (or its default
    /// constructor when it has none).
    template <class S>
    SystemGroup& Add() {
        static_assert(std::is_base_of_v<ISystem, S>, "systems derive from ecs::ISystem");
        CheckOpen();
        _entries.push_back(Entry{nullptr, [this] { return Build<S>(); }, ecs::TypeName<S>()});
        return *this;
    }
    /// Adds a ready-made system; it takes no injection.
    SystemGroup& Add(std::shared_ptr<ISystem> system);

    /// Builds the systems, then runs their Init. Throws when called twice or when a
    /// system asks for something the group does not have; a failed Init leaves the
    /// group not initialised (Run refuses, Destroy still works).
    void Init();
    void Run();
    /// Calls every Destroy, then drops the systems and services. Further calls do nothing.
    void Destroy();

    bool IsInitialized() const { return _initialized; }
    bool IsDestroyed() const { return _destroyed; }
    std::size_t SystemCount() const { return _entries.size(); }
    /// The short type names of the systems, in the order added.
    std::vector<std::string> SystemNames() const {
        std::vector<std::string> names;
        names.reserve(_entries.size());
        for (const auto& entry : _entries) names.push_back(entry.Name);
        return names;
    }

private:
    struct Entry {
        std::shared_ptr<ISystem> System;
        std::function<std::shared_ptr<ISystem>()> Factory;
        std::string Name;
    };
    struct ServiceEntry {
        std::shared_ptr<void> Service;
        std::string Name;
    };

    template <class T>
    struct IsSharedPtr : std::false_type {};
    template <class T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

    template <class S>
    std::shared_ptr<ISystem> Build() {
        if constexpr (requires { typename S::Inject; })
            return BuildWith<S>(static_cast<typename S::Inject*>(nullptr));
        else
            return std::make_shared<S>();
    }

    template <class S, class... Args>
    std::shared_ptr<ISystem> BuildWith(Inject<Args...>*) {
        // Checked left to right first, so the error names the first missing argument.
        (Resolve<Args>(ecs::TypeName<S>()), ...);
        return std::make_shared<S>(Resolve<Args>(ecs::TypeName<S>())...);
    }

    template <class Arg>
    Arg Resolve(const std::string& system) {
        if constexpr (IsSharedPtr<Arg>::value) {
            using T = typename Arg::element_type;
            return std::static_pointer_cast<T>(FindService(typeid(std::remove_const_t<T>), ecs::TypeName<T>(), system));
        } else {
            static_assert(std::is_lvalue_reference_v<Arg>, "inject references or shared pointers");
            using T = std::remove_cvref_t<Arg>;
            if constexpr (std::is_same_v<T, World>) {
                return _world;
            } else if constexpr (std::is_same_v<T, SystemGroup>) {
                return *this;
            } else if constexpr (std::is_base_of_v<Aspect, T>) {
                if (T* aspect = _world.GetAspect<T>()) return *aspect;
                throw std::runtime_error("ecs: " + system + " in group '" + _name + "' needs aspect " +
                                         ecs::TypeName<T>() + ", which the world does not have");
            } else {
                return *static_cast<T*>(FindService(typeid(T), ecs::TypeName<T>(), system).get());
            }
        }
    }

    const std::shared_ptr<void>& FindService(std::type_index type, const std::string& typeName,
                                             const std::string& system) const;
    void CheckOpen() const;

    World& _world;
    std::string _name;
    std::unordered_map<std::type_index, ServiceEntry> _services;
    std::vector<Entry> _entries;
    std::vector<IInitSystem*> _initSystems;
    std::vector<IRunSystem*> _runSystems;
    std::vector<IDestroySystem*> _destroySystems;
    bool _initStarted = false;
    bool _initialized = false;
    bool _destroyed = false;
};

}  // namespace ecs
