#pragma once

namespace Loading::Services {

/// Starts filling the block pools in the background; the loading screen does not wait.
class IBlockPoolsInitializer {
public:
    virtual ~IBlockPoolsInitializer() = default;
    /// Returns at once; the fill goes on over the next frames.
    virtual void Initialize() = 0;
};

}  // namespace Loading::Services
