#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/di/All.h"
#include "platform/di/Args.h"
#include "platform/di/Binding.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Installer.h"
#include "platform/di/TypeList.h"
#include "platform/di/TypeName.h"

namespace di {

class Container;
namespace detail {
template <class T, class... Es>
std::shared_ptr<T> ConstructWithExtras(Container& c, std::shared_ptr<Es>... extras);
}

/// A dependency-injection container: bindings, their single instances and the
/// lifecycle calls of the objects bound under the lifecycle interfaces.
///
/// A container may have a parent (application -> scene): it sees every binding of the
/// parent, and its own objects are disposed with it. The parent must outlive it.
/// Main thread only.
class Container {
public:
    Container() = default;
    /// A child container that sees `parent`'s bindings (a root one when null). A pointer,
    /// not a reference, so this cannot be mistaken for a copy constructor.
    explicit Container(Container* parent) : _parent(parent) {}
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    /// Disposes the container if that has not happened yet.
    ~Container();

    /// Binds the contracts `C, Cs...`. Alone, `Bind<Foo>()` binds Foo as itself;
    /// `Bind<IFoo>().To<Foo>()` binds an interface to a class.
    template <class C, class... Cs>
    BindingBuilder<C, detail::TypeList<C, Cs...>> Bind() {
        return BindingBuilder<C, detail::TypeList<C, Cs...>>(NewBinding());
    }

    /// Binds T under every interface it implements (its `Interfaces` list and the
    /// lifecycle interfaces it derives from), not under its own type.
    template <class T>
    BindingBuilder<T, detail::InterfacesOf<T>> BindInterfacesTo() {
        static_assert(!std::is_same_v<detail::InterfacesOf<T>, detail::TypeList<>>,
                      "the class has no interfaces: declare `using Interfaces = di::Interfaces<...>;`");
        return BindingBuilder<T, detail::InterfacesOf<T>>(NewBinding());
    }

    /// Binds T under its interfaces and under its own type, one shared instance. T must
    /// declare its `Interfaces`, `di::Interfaces<>` when it has none besides the lifecycle
    /// ones: without the list an interface it implements would silently never reach
    /// di::All. Throws std::runtime_error naming T then, and binds nothing.
    template <class T>
    BindingBuilder<T, detail::InterfacesAndSelfOf<T>> BindInterfacesAndSelfTo() {
        if constexpr (!detail::DeclaresInterfaces<T>)
            throw std::runtime_error("di: '" + TypeName<T>() +
                                     "' is bound under its interfaces and itself but declares no `Interfaces`; "
                                     "list them, or `using Interfaces = di::Interfaces<>;` for none");
        return BindingBuilder<T, detail::InterfacesAndSelfOf<T>>(NewBinding());
    }

    /// Decorates the bindings of I: `Decorate<IFoo>().With<FooDecorator>()` makes every
    /// request for IFoo get the single FooDecorator, whose own `std::shared_ptr<IFoo>`
    /// (or `IFoo&`) dependency gets what IFoo is bound to otherwise.
    template <class I>
    struct DecoratorBuilder {
        Container* container;
        template <class D>
        BindingBuilder<D, detail::TypeList<I>> With() {
            static_assert(std::is_base_of_v<I, D>, "a decorator implements what it decorates");
            auto& binding = container->NewBinding();
            binding.decorator = true;
            return BindingBuilder<D, detail::TypeList<I>>(binding);
        }
    };
    template <class I>
    DecoratorBuilder<I> Decorate() {
        return DecoratorBuilder<I>{this};
    }

    /// Runs an installer's bindings at this point.
    void Install(Installer& installer) { installer.InstallBindings(*this); }
    template <class TInstaller, class... A>
    void Install(A&&... args) {
        TInstaller installer(std::forward<A>(args)...);
        installer.InstallBindings(*this);
    }

    /// The single instance bound under T, here or in a parent (created on first request).
    /// Throws std::runtime_error when T is unbound, bound more than once in the nearest
    /// container that binds it, or when building it meets a dependency cycle.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveOne(typeid(T), true));
    }

    /// Like Resolve, but null when T is not bound anywhere.
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveOne(typeid(T), false));
    }

    /// Every binding of T: this container's in binding order, then the parent's.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> result;
        for (auto& p : ResolveMany(typeid(T))) result.push_back(std::static_pointer_cast<T>(std::move(p)));
        return result;
    }

    /// Calls `object.Construct(...)` with the dependencies of `T::ConstructArgs`, if the class
    /// declares that list; does nothing otherwise.
    template <class T>
    void Inject(T& object) {
        detail::InjectMethod(*this, object);
    }

    /// Builds a new, unbound T from its `Inject` list with this container's bindings.
    /// The caller owns it; it gets no lifecycle calls.
    template <class T>
    std::shared_ptr<T> Instantiate() {
        // Bindings made only for T answer its dependencies here too.
        BuildScope scope(typeid(T));
        return detail::Construct<T>(*this);
    }

    /// Like Instantiate, with arguments that are not bound: each `Inject` parameter whose
    /// class is that of an extra (`E`, `E&` or `std::shared_ptr<E>`) gets the extra, the
    /// others are resolved. Every extra must match exactly one class of the list.
    template <class T, class E, class... Es>
    std::shared_ptr<T> Instantiate(std::shared_ptr<E> extra, std::shared_ptr<Es>... extras) {
        return detail::ConstructWithExtras<T>(*this, std::move(extra), std::move(extras)...);
    }

    /// Checks, building nothing, that every type this container's bindings need (their
    /// `Inject` and `ConstructArgs` lists) resolves to exactly one binding here or in a
    /// parent. Throws std::runtime_error naming the type and the class that needs it.
    /// Factory bindings are not looked into; their failures show when they are built.
    void Validate();

    /// Creates every "at start" binding and every binding under a lifecycle interface,
    /// in binding order, then calls Initialize on the initializables in binding order.
    void Start();
    /// Per-frame calls, in binding order, to the objects created so far. An exception
    /// from one object ends the call (the main loop logs it and goes on).
    void Tick();
    void LateTick();
    void FixedTick();
    /// Disposes (reverse creation order), then late-disposes, then releases every
    /// instance. Failures of one object are logged and the others still run. Idempotent.
    void Dispose();

    bool IsStarted() const { return _started; }
    bool IsDisposed() const { return _disposed; }
    Container* Parent() const { return _parent; }

private:
    // Marks the class whose dependencies are being resolved, for conditional bindings.
    struct BuildScope {
        explicit BuildScope(std::type_index type);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    detail::Binding& NewBinding();
    // This container's bindings that answer `type` while `building` is being built.
    std::vector<detail::Binding*> Matching(std::type_index type, std::type_index building);
    // The binding's instance: the single one, or a new one when transient.
    std::shared_ptr<void> Produce(detail::Binding& binding);
    std::shared_ptr<void> ResolveOne(std::type_index type, bool required);
    std::vector<std::shared_ptr<void>> ResolveMany(std::type_index type);
    // Bindings of `type` in the nearest container that has any for `building`.
    std::pair<Container*, std::vector<detail::Binding*>> FindNearest(std::type_index type, std::type_index building);
    void Materialize(detail::Binding& binding);
    void CheckUsable() const;
    // Calls `call` with each index in `list` in order, also reaching indices added meanwhile
    // after the one being called, as a walk over every binding would.
    template <class Call>
    void InBindingOrder(const std::vector<std::size_t>& list, Call call);

    Container* _parent = nullptr;
    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    std::vector<detail::Binding*> _created;
    // Indices of the bindings with a per-frame contract, ascending: a frame walks only these.
    std::vector<std::size_t> _tickables, _lateTickables, _fixedTickables;
    uint64_t _tickListsVersion = 0;
    bool _started = false;
    bool _disposed = false;
};

namespace detail {

// Holds one resolved dependency until the constructor call.
template <class D>
struct Dep {
    using Type = std::remove_cvref_t<D>;
    std::shared_ptr<Type> value;
    static Dep Get(Container& c) { return Dep{c.Resolve<Type>()}; }
    Type& Value() { return *value; }
};
template <class D>
struct Dep<std::shared_ptr<D>> {
    std::shared_ptr<D> value;
    static Dep Get(Container& c) { return Dep{c.Resolve<D>()}; }
    std::shared_ptr<D>& Value() { return value; }
};
template <class I>
struct Dep<All<I>> {
    std::vector<std::shared_ptr<I>> value;
    static Dep Get(Container& c) { return Dep{c.ResolveAll<I>()}; }
    std::vector<std::shared_ptr<I>>& Value() { return value; }
};

template <class T, class... Ds>
void CallConstruct(Container& c, T& object, Args<Ds...>*) {
    std::tuple<Dep<Ds>...> deps{Dep<Ds>::Get(c)...};
    std::apply([&object](auto&... d) { object.Construct(d.Value()...); }, deps);
}

template <class T>
void InjectMethod(Container& c, T& object) {
    if constexpr (requires { typename T::ConstructArgs; }) {
        CallConstruct(c, object, static_cast<typename T::ConstructArgs*>(nullptr));
    }
}

template <class T, class... Ds>
std::shared_ptr<T> ConstructWith(Container& c, Args<Ds...>*) {
    // A braced list evaluates left to right, so dependencies are built in the listed order.
    std::tuple<Dep<Ds>...> deps{Dep<Ds>::Get(c)...};
    return std::apply([](auto&... d) { return std::make_shared<T>(d.Value()...); }, deps);
}

template <class T>
std::shared_ptr<T> Construct(Container& c) {
    std::shared_ptr<T> object;
    if constexpr (requires { typename T::Inject; }) {
        object = ConstructWith<T>(c, static_cast<typename T::Inject*>(nullptr));
    } else {
        static_assert(std::is_default_constructible_v<T>,
                      "declare `using Inject = di::Args<...>;` or bind an instance or a factory");
        object = std::make_shared<T>();
    }
    InjectMethod(c, *object);
    return object;
}

// The class an `Inject` parameter asks for; None for di::All, which no extra fills.
struct NoExtra {};
template <class P>
struct ParamClass {
    using Type = std::remove_cv_t<P>;
};
template <class X>
struct ParamClass<std::shared_ptr<X>> {
    using Type = std::remove_cv_t<X>;
};
template <class I>
struct ParamClass<All<I>> {
    using Type = NoExtra;
};
template <class D>
using ParamClassOf = typename ParamClass<std::remove_cvref_t<D>>::Type;

// Index of the extra that fills parameter D: sizeof...(Es) for none.
template <class D, class... Es>
constexpr std::size_t ExtraIndex() {
    constexpr bool matches[] = {std::is_same_v<ParamClassOf<D>, std::remove_cv_t<Es>>..., false};
    std::size_t index = sizeof...(Es);
    for (std::size_t i = 0; i < sizeof...(Es); ++i)
        if (matches[i]) index = i;
    return index;
}
template <class E, class... Ds>
constexpr std::size_t Users = (std::size_t{std::is_same_v<ParamClassOf<Ds>, std::remove_cv_t<E>>} + ... + 0);

template <class D, class... Es>
Dep<D> DepOrExtra(Container& c, std::tuple<std::shared_ptr<Es>...>& extras) {
    constexpr std::size_t index = ExtraIndex<D, Es...>();
    if constexpr (index == sizeof...(Es)) {
        return Dep<D>::Get(c);
    } else {
        static_assert(std::is_convertible_v<std::shared_ptr<std::tuple_element_t<index, std::tuple<Es...>>>,
                                            decltype(Dep<D>::value)>,
                      "a const extra argument cannot fill a non-const parameter");
        return Dep<D>{std::get<index>(extras)};
    }
}

template <class T, class... Ds, class... Es>
std::shared_ptr<T> BuildWithExtras(Container& c, Args<Ds...>*, std::tuple<std::shared_ptr<Es>...>& extras) {
    static_assert(((Users<Es, Ds...> == 1) && ...),
                  "each extra argument must match exactly one parameter of the class's `Inject` list");
    std::tuple<Dep<Ds>...> deps{DepOrExtra<Ds>(c, extras)...};
    return std::apply([](auto&... d) { return std::make_shared<T>(d.Value()...); }, deps);
}

template <class T, class... Es>
std::shared_ptr<T> ConstructWithExtras(Container& c, std::shared_ptr<Es>... extras) {
    static_assert(
        requires { typename T::Inject; }, "extra arguments need the class's `Inject` list");
    std::tuple<std::shared_ptr<Es>...> held{std::move(extras)...};
    auto object = BuildWithExtras<T>(c, static_cast<typename T::Inject*>(nullptr), held);
    InjectMethod(c, *object);
    return object;
}

}  // namespace detail
}  // namespace di
