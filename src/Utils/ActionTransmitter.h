#pragma once

namespace Utils {

/// Base of the per-window transmitters: Configure subscribes to the UI events that
/// reach the view's root element and re-raises each as a plain event of its own, for
/// listeners outside the window (tutorials). The presenter calls it once with its view.
template <class TView>
class ActionTransmitter {
public:
    virtual ~ActionTransmitter() = default;
    virtual void Configure(TView& view) = 0;

protected:
    ActionTransmitter() = default;
};

}  // namespace Utils
