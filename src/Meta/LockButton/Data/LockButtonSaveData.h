/*
 * Keeps the unlocked features as a saved list in the order they were opened.
 * SetUnlockButtonFeature is the adding path and checks IsUnlockButtonFeature first, which is what
 * keeps the list free of duplicates.
 */
#pragma once

#include "Meta/LockButton/FeatureType.h"
#include "packages/savesystem/Serializable.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Meta::LockButton::Data {

/// The features whose lock buttons the player has opened, each once.
class LockButtonSaveData : public SaveSystem::Serializable<LockButtonSaveData> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.LockButton.Data.LockButtonSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<LockButtonSaveData>& m);

    const std::vector<FeatureType>& UnlockButtonFeatures() const { return _unlockButtonFeatures; }
    void SetUnlockButtonFeature(FeatureType feature) {
        // Unlocking a feature again changes nothing: Shop, Craft, Shop leaves Shop, Craft.
        if (!IsUnlockButtonFeature(feature)) _unlockButtonFeatures.push_back(feature);
    }
    // A linear search is enough, as the list holds at most one entry per feature.
    bool IsUnlockButtonFeature(FeatureType feature) const {
        return std::find(_unlockButtonFeatures.begin(), _unlockButtonFeatures.end(), feature) !=
               _unlockButtonFeatures.end();
    }

private:
    std::vector<FeatureType> _unlockButtonFeatures;
};

}  // namespace Meta::LockButton::Data
