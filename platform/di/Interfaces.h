#pragma once

namespace di {

/// The interfaces a class is bound under by BindInterfacesTo / BindInterfacesAndSelfTo:
/// `using Interfaces = di::Interfaces<IA, IB>;`. The lifecycle interfaces
/// (IInitializable, ITickable, ...) are detected from the class and need not be listed;
/// a class with no others declares `di::Interfaces<>` for BindInterfacesAndSelfTo.
template <class... I>
struct Interfaces {};

}  // namespace di
