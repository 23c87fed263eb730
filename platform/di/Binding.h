#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace di {

class Container;
class IInitializable;
class ITickable;
class ILateTickable;
class IFixedTickable;
class IDisposable;
class ILateDisposable;

namespace detail {

/// Turns a pointer to the bound class into a pointer to one of its contracts
/// (multiple inheritance moves the address, so a plain void cast is not enough).
using Caster = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

/// One binding: the contracts it answers to and how its single instance is made.
/// Internal to the container; use Container::Bind and BindingBuilder.
struct Binding {
    Container* owner = nullptr;
    std::size_t index = 0;  // in the owner's bindings
    std::vector<std::type_index> contracts;
    std::vector<Caster> casters;
    std::string concreteName;
    std::type_index concreteType = typeid(void);
    std::function<std::shared_ptr<void>(Container&)> create;
    std::shared_ptr<void> instance;
    bool nonLazy = false;
    bool resolving = false;
    // A new instance on every request, owned by whoever asked; no lifecycle calls.
    bool transient = false;
    // Answers its contract everywhere except inside its own constructor, where the
    // other bindings of the contract (the decorated ones) answer.
    bool decorator = false;
    // When not empty, the binding answers only while one of these classes is being built.
    std::vector<std::type_index> injectedInto;
    // What building the instance resolves, for Container::Validate; empty for factories.
    std::vector<std::type_index> needs;

    // Set once the instance exists, only for contracts of the matching kind.
    IInitializable* initializable = nullptr;
    ITickable* tickable = nullptr;
    ILateTickable* lateTickable = nullptr;
    IFixedTickable* fixedTickable = nullptr;
    IDisposable* disposable = nullptr;
    ILateDisposable* lateDisposable = nullptr;

    bool HasLifecycleContract() const;
    void CacheLifecycle();
    std::shared_ptr<void> As(std::type_index contract) const { return Cast(contract, instance); }
    std::shared_ptr<void> Cast(std::type_index contract, const std::shared_ptr<void>& object) const;
};

}  // namespace detail
}  // namespace di
