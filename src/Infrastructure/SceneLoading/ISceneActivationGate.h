#pragma once

#include <string>

namespace Infrastructure::SceneLoading {

/// Work a scene needs before it activates, done aside (a level read on a worker): the
/// loader holds the scene at its activation point until every gate is open, so the
/// activation frame does not wait for it.
class ISceneActivationGate {
public:
    virtual ~ISceneActivationGate() = default;
    virtual bool IsOpenFor(const std::string& sceneName) const = 0;
};

}  // namespace Infrastructure::SceneLoading
