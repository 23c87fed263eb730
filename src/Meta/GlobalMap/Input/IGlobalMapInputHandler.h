#pragma once

namespace Meta::GlobalMap::Input {

/// Turns the lobby's pointer events into map behaviour once the map cameras exist.
class IGlobalMapInputHandler {
public:
    virtual ~IGlobalMapInputHandler() = default;
    /// Called once by the map's set-up, after the cameras are registered.
    virtual void Initialize() = 0;
    /// Removes the handler's subscriptions.
    virtual void Dispose() = 0;
};

}  // namespace Meta::GlobalMap::Input
