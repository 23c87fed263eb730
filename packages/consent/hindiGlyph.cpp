/*
 * Converts the text in place on start, through UTF-16 and back; without a text it does nothing.
 */
#include "packages/consent/hindiGlyph.h"

#include "packages/consent/TextEncoding.h"
#include "packages/consent/UnicodeToKruti.h"

namespace UCM {

void hindiGlyph::Start() {
    auto* text = hindiText.Get();
    if (!text) return;
    text->SetText(TextEncoding::ToUtf8(UnicodeToKruti::Convert(TextEncoding::ToUtf16(text->GetText()))));
}

}  // namespace UCM
