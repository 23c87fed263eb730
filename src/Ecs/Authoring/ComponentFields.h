#pragma once

#include <tuple>

namespace Ecs::Authoring {

/// One authored member of a component record: its JSON name and where it lives.
/// A record lists its members once, `static constexpr auto Fields = std::tuple{...};`,
/// and the authoring reader walks that list.
template <class C, class M>
struct Field {
    constexpr Field(const char* name, M C::*member) : Name(name), Member(member) {}

    const char* Name;
    M C::*Member;
};

}  // namespace Ecs::Authoring
