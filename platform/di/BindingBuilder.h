#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/di/Binding.h"
#include "platform/di/Needs.h"
#include "platform/di/TypeList.h"
#include "platform/di/TypeName.h"

namespace di {

class Container;

namespace detail {

template <class T>
std::shared_ptr<T> Construct(Container& container);
template <class T>
void InjectMethod(Container& container, T& object);

template <class T>
concept Injectable = requires {
    typename T::Inject;
}
|| std::is_default_constructible_v<T>;

template <class C, class T>
std::shared_ptr<void> CastTo(const std::shared_ptr<void>& p) {
    return std::static_pointer_cast<C>(std::static_pointer_cast<T>(p));
}

}  // namespace detail

/// Configures one binding made by Container::Bind and friends. A binding is single (one
/// shared instance per container) unless made transient. By default it is built lazily,
/// on first request, through the class's `Inject` list.
template <class T, class Contracts>
class BindingBuilder {
public:
    BindingBuilder(detail::Binding& binding) : _binding(&binding) { SetConcrete(); }

    /// Binds the contracts to class U (the "interface to class" form).
    template <class U>
    BindingBuilder<U, Contracts> To() {
        return BindingBuilder<U, Contracts>(*_binding);
    }

    /// Bindings are single by default; kept so installers read like their tables.
    BindingBuilder& AsSingle() {
        _binding->transient = false;
        return *this;
    }

    /// A new instance for every request (each class that asks gets its own). The
    /// container neither keeps it nor sends it lifecycle calls.
    BindingBuilder& AsTransient() {
        _binding->transient = true;
        return *this;
    }

    /// The binding answers only requests made while building one of `Into...`; elsewhere
    /// it is as if it did not exist. Still single: every such class shares the instance.
    template <class... Into>
    BindingBuilder& WhenInjectedInto() {
        static_assert(sizeof...(Into) > 0, "name the classes the binding is for");
        _binding->injectedInto = {std::type_index(typeid(Into))...};
        return *this;
    }

    /// Creates the instance when the container starts instead of on first request.
    BindingBuilder& NonLazy() {
        _binding->nonLazy = true;
        return *this;
    }

    /// Uses an existing object (a data asset, say) as the instance. Its `Construct` method
    /// (see Args) is called when the binding is first resolved.
    template <class U>
    BindingBuilder& FromInstance(std::shared_ptr<U> instance) {
        static_assert(kComplete, "bind several contracts To a class first");
        static_assert(std::is_convertible_v<U*, T*>, "the instance must be of the bound class");
        if (!instance) throw std::runtime_error("di: null instance bound for '" + TypeName<T>() + "'");
        std::shared_ptr<void> p = std::static_pointer_cast<T>(instance);
        _binding->needs = detail::ConstructNeedsOf<U>();
        _binding->create = [p, typed = std::move(instance)](Container& c) {
            detail::InjectMethod(c, *typed);
            return p;
        };
        return *this;
    }

    /// Builds the instance with `factory(container)` or `factory()`, which returns a
    /// std::shared_ptr to the bound class (a copy of a template object, for example).
    template <class F>
    BindingBuilder& FromFactory(F factory) {
        static_assert(kComplete, "bind several contracts To a class first");
        _binding->needs.clear();
        _binding->create = [factory = std::move(factory)](Container& c) mutable -> std::shared_ptr<void> {
            std::shared_ptr<T> p;
            if constexpr (std::is_invocable_v<F&, Container&>) {
                p = factory(c);
            } else {
                p = factory();
            }
            if (!p) throw std::runtime_error("di: factory of '" + TypeName<T>() + "' returned null");
            return p;
        };
        return *this;
    }

private:
    template <class... Cs>
    static constexpr bool Implements(detail::TypeList<Cs...>) {
        return ((std::is_base_of_v<Cs, T> || std::is_same_v<Cs, T>)&&...);
    }
    // False only for `Bind<IA, IB>()` before its `To<Class>()`.
    static constexpr bool kComplete = Implements(Contracts{});

    static std::shared_ptr<void> Unreachable(const std::shared_ptr<void>& p) { return p; }

    template <class... Cs>
    void AddContracts(detail::TypeList<Cs...>) {
        _binding->contracts = {std::type_index(typeid(Cs))...};
        if constexpr (kComplete) {
            _binding->casters = {&detail::CastTo<Cs, T>...};
        } else {
            // Never used: create() throws until To<Class>() replaces this binding's class.
            _binding->casters = {(static_cast<void>(sizeof(Cs)), &Unreachable)...};
        }
    }

    void SetConcrete() {
        AddContracts(Contracts{});
        _binding->concreteName = TypeName<T>();
        _binding->concreteType = typeid(T);
        _binding->needs.clear();
        if constexpr (std::is_abstract_v<T> || !kComplete) {
            _binding->create = [](Container&) -> std::shared_ptr<void> {
                throw std::runtime_error("di: '" + TypeName<T>() +
                                         "' is abstract; bind it To a class, an instance or a factory");
            };
        } else if constexpr (!detail::Injectable<T>) {
            // Legal when an instance or a factory follows; otherwise a clear error on use.
            _binding->create = [](Container&) -> std::shared_ptr<void> {
                throw std::runtime_error("di: '" + TypeName<T>() +
                                         "' has no `Inject` list; bind an instance or a factory");
            };
        } else {
            _binding->needs = detail::NeedsOf<T>();
            _binding->create = [](Container& c) -> std::shared_ptr<void> { return detail::Construct<T>(c); };
        }
    }

    detail::Binding* _binding;
};

}  // namespace di
