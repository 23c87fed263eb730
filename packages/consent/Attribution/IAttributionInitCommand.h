#pragma once

namespace UCM::Attribution {

/// Runs just before or just after the attribution SDK starts.
class IAttributionInitCommand {
public:
    virtual ~IAttributionInitCommand() = default;
    virtual void Execute() = 0;
};

}  // namespace UCM::Attribution
