#pragma once

namespace engine {
class GameObject;
}

namespace UCM {

/// Builds the package's consent window over everything else on screen.
class GdprWindowTemplate {
public:
    /// Names of the buttons' objects (the autoplay bot taps the accept button).
    static constexpr const char* AcceptButtonName = "gdprAcceptButton";
    static constexpr const char* TermsButtonName = "gdprTermsButton";
    static constexpr const char* PrivacyButtonName = "gdprPrivacyButton";
    /// Above the loading screen and every window.
    static constexpr int SortingOrder = 30000;

    /// The window's root, carrying its GDPRWindowController.
    static engine::GameObject* Create();
};

}  // namespace UCM
