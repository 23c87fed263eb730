#pragma once

#include "packages/windows/Common/BaseWindowModel.h"
#include "packages/windows/Transitions/TransitionContainer.h"

#include <memory>
#include <string>

namespace Windows::Demo {

/// What a demo window shows: a title and, optionally, the transitions to open it with.
class DemoWindowModel : public Common::BaseWindowModel {
public:
    std::string title = "Window";
    std::shared_ptr<const Transitions::TransitionContainer> transitions;
};

}  // namespace Windows::Demo
