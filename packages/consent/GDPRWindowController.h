/*
 * Keeps handles to the window's parts, which GdprWindowTemplate::Create fills in; Initialize then
 * writes texts, fonts, sprites and listeners through them. The fields are read during Initialize,
 * so fonts and flags have to be set before that call.
 */
#pragma once

#include "packages/consent/HindiBlockController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>

namespace UCM {

/// The consent window: header, description, the terms and privacy links and the accept
/// button; no decline.
class GDPRWindowController : public engine::Component {
public:
    engine::Handle<engine::ui::Text> headerText;
    engine::Handle<engine::ui::Text> descriptionText;
    engine::Handle<engine::ui::Text> termsText;
    engine::Handle<engine::ui::Text> privacyText;
    engine::Handle<engine::ui::Text> acceptText;
    engine::Handle<engine::ui::Button> _acceptButton;
    engine::Handle<engine::ui::Button> _termsButton;
    engine::Handle<engine::ui::Button> _privacyButton;
    // Switched on by Initialize unless another enabled event system is current, so that two do not
    // handle the same input.
    engine::Handle<engine::ui::EventSystem> _eventSystem;
    /// Font files; empty keeps the text's default.
    std::string thaiFont;
    // Has to match the encoding UnicodeToKruti produces; an ordinary Unicode font would show the
    // converted labels as wrong letters.
    std::string hindiFontChankaya;
    std::string defaultFont;
    // Shown in place of descriptionText when the language is Hindi, and given the company name.
    engine::Handle<HindiBlockController> hindiBlockController;
    engine::Handle<engine::ui::Image> logoImage;
    engine::Handle<engine::ui::Image> secondLogoImage;
    engine::Handle<engine::ui::Text> isoIosText;
    bool developmentBuild = false;

    /// Logos are sprite names; an empty second logo hides its image.
    void Initialize(std::function<void()> onAccept, const std::string& headerText, const std::string& mainText,
                    const std::string& termsButton, const std::string& privacyButton, const std::string& linkTerms,
                    const std::string& linkPrivacy, const std::string& accept, bool isHindi, bool goesOverflow,
                    bool isThai, const std::string& companyName, const std::string& companyLogo,
                    const std::string& secondLogo, const std::string& iso);
    // Adds a listener beside the one from Initialize and does not replace it; an empty function is
    // accepted and does nothing at the click.
    void AddOnClickListener(std::function<void()> onConfirmed);
};

}  // namespace UCM
