/*
 * Maps the player's offer state to its stored keys and answers lookups on it. A countdown is split
 * over two parallel vectors, where position i of the ids belongs to position i of the end times,
 * so both are read through TemporaryOfferIndex and grow together in UpdateTemporaryOffer. Loading
 * fills the members first and then trims the two vectors to equal length.
 */
#include "Meta/Offers/Data/OfferSaveData.h"

#include "Meta/Data/SavedListRepair.h"

#include <algorithm>

namespace Meta::Offers::Data {

void OfferSaveData::DescribeMembers(SaveSystem::MemberTable<OfferSaveData>& m) {
    // The obtained offers keep the key that saves were first written with.
    m.Add("wasAnnouncementNoAds", &OfferSaveData::_wasAnnouncementNoAds)
        .Add("purchaseOfferIds", &OfferSaveData::_obtainedOfferIds)
        .Add("temporaryOfferIds", &OfferSaveData::_temporaryOfferIds)
        .Add("temporaryOfferTimeEnds", &OfferSaveData::_temporaryOfferTimeEnds)
        .Add("startedBundleOffers", &OfferSaveData::_startedBundleOffers)
        .Add("canShowOfferButton", &OfferSaveData::_canShowOfferButton)
        .Add("forcedWindow", &OfferSaveData::_forcedWindow);
}

void OfferSaveData::AddObtainedOfferId(const std::string& id) {
    if (!HasObtainedOfferId(id)) _obtainedOfferIds.push_back(id);
}

bool OfferSaveData::HasObtainedOfferId(const std::string& id) const {
    return std::find(_obtainedOfferIds.begin(), _obtainedOfferIds.end(), id) != _obtainedOfferIds.end();
}

// For an id at position 1 only the end time at position 1 is overwritten, so the order of both
// lists stays as it was.
void OfferSaveData::UpdateTemporaryOffer(const std::string& id, double timeEnd) {
    const long index = TemporaryOfferIndex(id);
    if (index >= 0) {
        _temporaryOfferTimeEnds[static_cast<size_t>(index)] = timeEnd;
        return;
    }
    // These two appends belong together: with one left out, later ids would read a neighbour's end
    // time or none.
    _temporaryOfferIds.push_back(id);
    _temporaryOfferTimeEnds.push_back(timeEnd);
}

// timeEnd is overwritten on a miss too, so only the return value tells an unlisted id from a
// stored end time of 0.
bool OfferSaveData::TryGetTemporaryOfferTimeEnd(const std::string& id, double& timeEnd) const {
    const long index = TemporaryOfferIndex(id);
    timeEnd = index >= 0 ? _temporaryOfferTimeEnds[static_cast<size_t>(index)] : 0;
    return index >= 0;
}

void OfferSaveData::ReadJson(const SaveSystem::Json& in, const SaveSystem::TypeRegistry& types) {
    // The base read comes first because the cut works on the lists it fills: three ids with two
    // end times leave two pairs.
    Serializable::ReadJson(in, types);
    Meta::Data::SavedListRepair::CutToShorter(_temporaryOfferIds, _temporaryOfferTimeEnds, "temporaryOfferIds",
                                              "temporaryOfferTimeEnds");
}

long OfferSaveData::TemporaryOfferIndex(const std::string& id) const {
    auto it = std::find(_temporaryOfferIds.begin(), _temporaryOfferIds.end(), id);
    if (it == _temporaryOfferIds.end()) return -1;
    const auto index = it - _temporaryOfferIds.begin();
    // The lists are kept parallel; this holds the line should that ever break.
    return static_cast<size_t>(index) < _temporaryOfferTimeEnds.size() ? static_cast<long>(index) : -1;
}

}  // namespace Meta::Offers::Data
