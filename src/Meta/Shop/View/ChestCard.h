#pragma once

#include "packages/uieventsystem/UiElement.h"

#include <string>

namespace Meta::Shop::View {

/// One chest kind's card of the chest section; its events go up to the section's dispatcher.
class ChestCard : public com::ostrelgames::uieventsystem::Runtime::UiElement {
public:
    std::string id;
    const std::string& Id() const { return id; }
};

}  // namespace Meta::Shop::View
