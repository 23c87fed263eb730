/*
 * Fills the window in one pass: logos first, then fonts and texts by language, then the button
 * listeners and the event system. Parts whose handle is empty are passed over, so a window may
 * lack some of them. Hindi labels are re-encoded by Kruti to suit the font in hindiFontChankaya,
 * so text and font have to change together.
 */
#include "packages/consent/GDPRWindowController.h"

#include "packages/consent/TextEncoding.h"
#include "packages/consent/UnicodeToKruti.h"
#include "platform/engine/SpriteLibrary.h"
#include "platform/sdk/Url/UrlOpener.h"

namespace UCM {

namespace {

// The converter works on UTF-16 while labels and parameters are UTF-8, hence the conversion on
// both sides.
std::string Kruti(const std::string& text) {
    return TextEncoding::ToUtf8(UnicodeToKruti::Convert(TextEncoding::ToUtf16(text)));
}

void UseFont(engine::Handle<engine::ui::Text>& text, const std::string& font) {
    if (text && !font.empty()) text->SetFontFile(font);
}

}  // namespace

void GDPRWindowController::Initialize(std::function<void()> onAccept, const std::string& header,
                                      const std::string& mainText, const std::string& termsButton,
                                      const std::string& privacyButton, const std::string& linkTerms,
                                      const std::string& linkPrivacy, const std::string& accept, bool isHindi,
                                      bool goesOverflow, bool isThai, const std::string& companyName,
                                      const std::string& companyLogo, const std::string& secondLogo,
                                      const std::string&) {
    // An empty company logo leaves the image as it was built; unlike the second logo, it does not
    // hide it.
    if (logoImage && !companyLogo.empty()) logoImage->SetSprite(engine::SpriteLibrary::Get(companyLogo));
    if (secondLogoImage) {
        if (secondLogo.empty())
            secondLogoImage->GetGameObject()->SetActive(false);
        else
            secondLogoImage->SetSprite(engine::SpriteLibrary::Get(secondLogo));
    }
    std::string headerShown = header, termsShown = termsButton, privacyShown = privacyButton, acceptShown = accept;
    // Hindi wins when both language flags are set. The description is left out of the font loop
    // because the Hindi block takes its place.
    if (isHindi) {
        for (auto* text : {&headerText, &termsText, &privacyText, &acceptText}) UseFont(*text, hindiFontChankaya);
        headerShown = Kruti(header);
        termsShown = Kruti(termsButton);
        privacyShown = Kruti(privacyButton);
        acceptShown = Kruti(accept);
        if (hindiBlockController) {
            hindiBlockController->GetGameObject()->SetActive(true);
            hindiBlockController->SetCompanyName(companyName);
        }
        if (descriptionText) descriptionText->GetGameObject()->SetActive(false);
    } else if (isThai) {
        for (auto* text : {&headerText, &descriptionText, &termsText, &privacyText, &acceptText})
            UseFont(*text, thaiFont);
        // GdprWindowTemplate builds the header, description and accept label with best fit on, so
        // these get a new upper size. The terms and privacy labels have no best fit there and take
        // a fixed size instead.
        if (headerText) headerText->SetResizeTextMaxSize(80);
        if (descriptionText) descriptionText->SetResizeTextMaxSize(60);
        if (termsText) termsText->SetFontSize(80);
        if (privacyText) privacyText->SetFontSize(80);
        if (acceptText) acceptText->SetResizeTextMaxSize(80);
    } else {
        for (auto* text : {&headerText, &descriptionText, &termsText, &privacyText, &acceptText})
            UseFont(*text, defaultFont);
    }
    if (goesOverflow && descriptionText)
        descriptionText->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    if (headerText) headerText->SetText(headerShown);
    // For Hindi this writes unconverted text into an object that was switched off above, so it is
    // not seen.
    if (descriptionText) descriptionText->SetText(mainText);
    if (termsText) termsText->SetText(termsShown);
    if (privacyText) privacyText->SetText(privacyShown);
    if (acceptText) acceptText->SetText(acceptShown);
    if (_acceptButton)
        _acceptButton->OnClick().AddListener([onAccept = std::move(onAccept)] {
            // Calling an empty std::function throws, so a missing callback is tested for at the
            // click.
            if (onAccept) onAccept();
        });
    // The links are captured by copy, since the references may be gone by the time a button is
    // pressed.
    if (_privacyButton) _privacyButton->OnClick().AddListener([linkPrivacy] { sdk::UrlOpener::Open(linkPrivacy); });
    if (_termsButton) _termsButton->OnClick().AddListener([linkTerms] { sdk::UrlOpener::Open(linkTerms); });
    if (developmentBuild && isoIosText) isoIosText->GetGameObject()->SetActive(false);
    // The window brings its own event system, switched off, for scenes that have none.
    if (_eventSystem) {
        auto* current = engine::ui::EventSystem::Current();
        // The window's own system does not count as another one. With no current system, or a
        // disabled one, the result is false and the own system goes on.
        const bool another = current && current != _eventSystem.Get() && current->IsActiveAndEnabled();
        _eventSystem->SetEnabled(!another);
    }
}

void GDPRWindowController::AddOnClickListener(std::function<void()> onConfirmed) {
    if (_acceptButton)
        _acceptButton->OnClick().AddListener([onConfirmed = std::move(onConfirmed)] {
            if (onConfirmed) onConfirmed();
        });
}

}  // namespace UCM
