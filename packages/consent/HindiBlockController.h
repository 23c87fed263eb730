#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Text.h"

#include <string>

namespace UCM {

/// The company-name block of the Hindi consent window: a short layout for short names and
/// a long one for the rest.
class HindiBlockController : public engine::Component {
public:
    /// Names shorter than this many UTF-16 units take the short block.
    static constexpr int LongNameLength = 12;

    engine::Handle<engine::GameObject> shortCompanyNameBlock;
    engine::Handle<engine::GameObject> longCompanyNameBlock;
    engine::Handle<engine::ui::Text> shortCompanyNameTextView;
    engine::Handle<engine::ui::Text> longCompanyNameTextView;

    /// Shows the block that fits the name (UTF-8) and writes the name into it.
    void SetCompanyName(const std::string& companyName);
};

}  // namespace UCM
