#pragma once

namespace SaveSystem {

/// Puts last-moment values into saved objects just before they are written.
class IPreSaveHook {
public:
    virtual ~IPreSaveHook() = default;
    virtual void Execute() = 0;
};

}  // namespace SaveSystem
