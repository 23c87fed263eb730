#pragma once

namespace di {

class Container;

/// Adds a group of bindings to a container. An installer may install others
/// (`container.Install<Sub>()`); their bindings land at that point, in order.
class Installer {
public:
    virtual ~Installer() = default;
    /// Adds this installer's bindings to `container`.
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace di
