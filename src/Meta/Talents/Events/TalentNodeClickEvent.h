#pragma once

#include "packages/uieventsystem/UIEventBase.h"

#include <string>
#include <utility>

namespace Meta::Talents::Events {

/// A node of the talents board was clicked.
class TalentNodeClickEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    explicit TalentNodeClickEvent(std::string id = {}) : Id(std::move(id)) {}
    std::string Id;
};

}  // namespace Meta::Talents::Events
