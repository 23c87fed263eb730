#pragma once

#include "packages/consent/Attribution/IAttributionInitCommand.h"

namespace UCM::Attribution {

/// Nothing to do after the start yet.
class MockAttributionPostInitCommand : public IAttributionInitCommand {
public:
    void Execute() override {}
};

}  // namespace UCM::Attribution
