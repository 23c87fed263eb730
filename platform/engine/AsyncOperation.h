#pragma once

#include "platform/core/Event.h"

namespace engine {

/// Progress of a background engine operation, polled once per frame.
/// A scene load stops at 0.9 while activation is not allowed.
class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    /// Raised once when the operation is done.
    core::Event<AsyncOperation&>& Completed() { return _completed; }

private:
    friend class SceneManager;
    friend class Resources;
    float _progress = 0.f;
    bool _done = false;
    bool _allowActivation = true;
    core::Event<AsyncOperation&> _completed;
};

}  // namespace engine
