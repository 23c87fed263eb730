/*
 * Works out at compile time which interfaces a class is known by. The types a class names in its
 * Interfaces alias come first, then the lifecycle interfaces found among its bases are appended,
 * and one alias adds the class itself at the end. Appending checks for duplicates, so an interface
 * both declared and found by inheritance keeps its declared place.
 */
#pragma once

#include <type_traits>

#include "platform/di/IDisposable.h"
#include "platform/di/IFixedTickable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ILateDisposable.h"
#include "platform/di/ILateTickable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"

namespace di::detail {

template <class... Ts>
struct TypeList {};

template <class L, class T>
struct Contains;
template <class... Ts, class T>
struct Contains<TypeList<Ts...>, T> : std::bool_constant<(std::is_same_v<Ts, T> || ...)> {};

// Appends T unless it is already listed or Cond is false.
template <bool Cond, class L, class T>
struct AppendIf {
    using type = L;
};
template <class... Ts, class T>
struct AppendIf<true, TypeList<Ts...>, T> {
    using type = std::conditional_t<Contains<TypeList<Ts...>, T>::value, TypeList<Ts...>, TypeList<Ts..., T>>;
};

template <class L, class... More>
struct AppendAll {
    using type = L;
};
// Appends one type per step and recurses on the rest, so later types are checked against earlier
// ones: TypeList<A> with B, A, B ends as TypeList<A, B>.
template <class L, class T, class... More>
struct AppendAll<L, T, More...> {
    using type = typename AppendAll<typename AppendIf<true, L, T>::type, More...>::type;
};

template <class T>
struct DeclaredInterfaces {
    using type = TypeList<>;
};
template <class T>
requires requires { typename T::Interfaces; }
struct DeclaredInterfaces<T> {
    // Left undefined, so an Interfaces alias that is not a di::Interfaces<...> fails to compile.
    template <class I>
    struct Unpack;
    template <class... Is>
    struct Unpack<di::Interfaces<Is...>> {
        // An empty list passes, since a fold of && over no types is true.
        static_assert((std::is_base_of_v<Is, T> && ...), "every listed interface must be a base of the class");
        using type = TypeList<Is...>;
    };
    using type = typename Unpack<typename T::Interfaces>::type;
};

/// T lists its interfaces (`using Interfaces = di::Interfaces<...>;`, possibly empty).
template <class T>
concept DeclaresInterfaces = requires {
    typename T::Interfaces;
};

// Evaluated from the innermost AppendIf outwards, so IInitializable is appended first and
// ILateDisposable last. A class that declares ITickable and also derives from IInitializable gets
// TypeList<ITickable, IInitializable>.
template <class L, class T>
using WithLifecycle = typename AppendIf<
    std::is_base_of_v<ILateDisposable, T>,
    typename AppendIf<
        std::is_base_of_v<IDisposable, T>,
        typename AppendIf<std::is_base_of_v<IFixedTickable, T>,
                          typename AppendIf<std::is_base_of_v<ILateTickable, T>,
                                            typename AppendIf<std::is_base_of_v<ITickable, T>,
                                                              typename AppendIf<std::is_base_of_v<IInitializable, T>, L,
                                                                                IInitializable>::type,
                                                              ITickable>::type,
                                            ILateTickable>::type,
                          IFixedTickable>::type,
        IDisposable>::type,
    ILateDisposable>::type;

/// Every interface of T: the declared ones, then the lifecycle ones it implements.
template <class T>
using InterfacesOf = WithLifecycle<typename DeclaredInterfaces<T>::type, T>;

template <class T>
using InterfacesAndSelfOf = typename AppendIf<true, InterfacesOf<T>, T>::type;

}  // namespace di::detail
