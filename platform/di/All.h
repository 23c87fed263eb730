#pragma once

namespace di {

/// Dependency on every binding of `I` (this container's in binding order, then its
/// parent's), passed as `std::vector<std::shared_ptr<I>>`; empty when there is none.
template <class I>
struct All {};

}  // namespace di
