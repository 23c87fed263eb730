#pragma once

#include <string>
#include <vector>

namespace sdk {

/// One service's consent as the consent platform keeps it.
struct ServiceConsent {
    std::string name;
    std::string templateId;
    bool status = false;
};

/// Where the player is, as the platform's geolocation found it.
struct ConsentLocation {
    std::string countryCode;
    std::string regionCode;
};

/// The platform's answer to its initialisation.
struct ConsentReadyStatus {
    bool shouldCollectConsent = false;
    std::vector<ServiceConsent> consents;
    /// Whether the ruleset of the player's location requires the banner.
    bool bannerRequiredAtLocation = false;
    ConsentLocation location;
};

/// The player's answer to the first layer.
struct ConsentResponse {
    std::string userInteraction;
    std::vector<ServiceConsent> consents;
};

/// A consent that the platform passed on to a service's own SDK.
struct MediatedConsent {
    std::string name;
    std::string templateId;
    bool consent = false;
    bool mediated = false;
};

}  // namespace sdk
