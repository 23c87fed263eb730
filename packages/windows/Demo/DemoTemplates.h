#pragma once

namespace Windows::Demo {

/// Registers the demo's window and popup templates and the container's template (with
/// the default transitions of assets/windows/transitions.json).
class DemoTemplates {
public:
    static void Register();
};

}  // namespace Windows::Demo
