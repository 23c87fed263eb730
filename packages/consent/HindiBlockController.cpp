/*
 * Measures the company name in UTF-16 units and fills the matching layout: 11 units still take the
 * short block, 12 the long one. A handle that yields no object is passed over.
 */
#include "packages/consent/HindiBlockController.h"

#include "packages/consent/TextEncoding.h"
#include "platform/core/Log.h"

namespace UCM {

void HindiBlockController::SetCompanyName(const std::string& companyName) {
    core::Log(core::LogLevel::Info, "consent", "TADAA!");
    const bool isShort = TextEncoding::ToUtf16(companyName).size() < static_cast<size_t>(LongNameLength);
    auto& block = isShort ? shortCompanyNameBlock : longCompanyNameBlock;
    auto& textView = isShort ? shortCompanyNameTextView : longCompanyNameTextView;
    if (auto* go = block.Get()) go->SetActive(true);
    if (auto* text = textView.Get()) text->SetText(companyName);
}

}  // namespace UCM
