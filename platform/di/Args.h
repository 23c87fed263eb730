#pragma once

namespace di {

/// The constructor parameters of a class, named once in the class:
/// `using Inject = di::Args<A, B&, std::shared_ptr<C>, di::All<I>>;`
/// `A` and `A&` pass a reference to the shared instance, `std::shared_ptr<A>` shares it,
/// `di::All<I>` passes a `std::vector<std::shared_ptr<I>>`.
///
/// Method injection: `using ConstructArgs = di::Args<...>;` makes the container call
/// `Construct(...)` with those dependencies right after building the object (or, for a
/// bound instance, when it is first resolved).
template <class... Deps>
struct Args {};

}  // namespace di
