#pragma once

#include "packages/savesystem/Serializable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Meta::Offers::Data {

/// The player's offer state: the no-ads announcement, the obtained bundle offers, the
/// countdowns of temporary offers (two parallel lists, id and end time) and three
/// flags of the lobby. Every flag only ever turns true.
class OfferSaveData : public SaveSystem::Serializable<OfferSaveData> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.Offers.Data.OfferSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<OfferSaveData>& m);

    bool WasAnnouncementNoAds() const { return _wasAnnouncementNoAds; }
    bool StartedBundleOffers() const { return _startedBundleOffers; }
    bool CanShowOfferButton() const { return _canShowOfferButton; }
    bool ForcedWindow() const { return _forcedWindow; }
    const std::vector<std::string>& ObtainedOfferIds() const { return _obtainedOfferIds; }
    const std::vector<std::string>& TemporaryOfferIds() const { return _temporaryOfferIds; }
    const std::vector<double>& TemporaryOfferTimeEnds() const { return _temporaryOfferTimeEnds; }

    void SetAnnouncementNoAds() { _wasAnnouncementNoAds = true; }
    void StartBundleOffers() { _startedBundleOffers = true; }
    void AcceptShowOfferButton() { _canShowOfferButton = true; }
    void SetForceState() { _forcedWindow = true; }

    /// Appends the id unless it is listed.
    void AddObtainedOfferId(const std::string& id);
    bool HasObtainedOfferId(const std::string& id) const;
    /// Replaces the end time of a listed id, or appends the id with its end time.
    void UpdateTemporaryOffer(const std::string& id, double timeEnd);
    /// True and the end time when the id is listed; false and 0 otherwise.
    bool TryGetTemporaryOfferTimeEnd(const std::string& id, double& timeEnd) const;

    /// A stored file whose two temporary-offer lists differ in length is cut to the
    /// shorter one (logged), so the lists stay parallel.
    void ReadJson(const SaveSystem::Json& in, const SaveSystem::TypeRegistry& types) override;

private:
    /// Index of the id among the temporary offers that also has an end time, or -1.
    long TemporaryOfferIndex(const std::string& id) const;

    bool _wasAnnouncementNoAds = false;
    std::vector<std::string> _obtainedOfferIds;
    std::vector<std::string> _temporaryOfferIds;
    std::vector<double> _temporaryOfferTimeEnds;
    bool _startedBundleOffers = false;
    bool _canShowOfferButton = false;
    bool _forcedWindow = false;
};

}  // namespace Meta::Offers::Data
