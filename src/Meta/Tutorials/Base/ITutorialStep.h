#pragma once

#include <cstdint>

namespace Meta::Tutorials::Base {

/// One action of a tutorial: run once when it becomes current, ticked until it reports
/// itself completed, then ended; or disposed while running when the scene ends.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;
    virtual int32_t Id() const = 0;
    virtual bool Completed() const = 0;
    virtual void SetId(int32_t id) = 0;
    virtual void Run() = 0;
    virtual void Tick() = 0;
    virtual void End() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Meta::Tutorials::Base
