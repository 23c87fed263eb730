#pragma once

#include "packages/uieventsystem/UIEventBase.h"

#include <string>
#include <utility>

namespace Meta::Talents::Events {

/// The info panel asks to buy the next level of a talent: "default", or "RV" and "hard"
/// after a skip of the missing resources.
class BuyTalentClickEvent : public com::ostrelgames::uieventsystem::Runtime::UIEventBase {
public:
    BuyTalentClickEvent(std::string id = {}, std::string getMethod = {})
        : Id(std::move(id)), GetMethod(std::move(getMethod)) {}
    std::string Id;
    std::string GetMethod;
};

}  // namespace Meta::Talents::Events
