#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/di/All.h"
#include "platform/di/Args.h"

namespace di::detail {

// The binding a dependency of an Inject or ConstructArgs list resolves to; mirrors Dep.
template <class D>
struct NeedOf {
    static void Add(std::vector<std::type_index>& out) { out.emplace_back(typeid(std::remove_cvref_t<D>)); }
};
template <class D>
struct NeedOf<std::shared_ptr<D>> {
    static void Add(std::vector<std::type_index>& out) { out.emplace_back(typeid(D)); }
};
// Any number of bindings, none included, is fine.
template <class I>
struct NeedOf<All<I>> {
    static void Add(std::vector<std::type_index>&) {}
};

template <class... Ds>
void AddNeeds(std::vector<std::type_index>& out, Args<Ds...>*) {
    (NeedOf<Ds>::Add(out), ...);
}

/// The types the container resolves to call T's Construct method.
template <class T>
std::vector<std::type_index> ConstructNeedsOf() {
    std::vector<std::type_index> out;
    if constexpr (requires { typename T::ConstructArgs; }) {
        AddNeeds(out, static_cast<typename T::ConstructArgs*>(nullptr));
    }
    return out;
}

/// The types the container resolves to build T: its Inject list, then its ConstructArgs.
template <class T>
std::vector<std::type_index> NeedsOf() {
    std::vector<std::type_index> out;
    if constexpr (requires { typename T::Inject; }) {
        AddNeeds(out, static_cast<typename T::Inject*>(nullptr));
    }
    for (auto t : ConstructNeedsOf<T>()) out.push_back(t);
    return out;
}

}  // namespace di::detail
