#pragma once

namespace Meta::Missions::Data {

/// The two tab buttons: which is selected, which exist, which carry a badge.
struct MissionTabsWidgetViewData {
    bool IsTemporarySelected = false;
    bool IsBaseSelected = false;
    bool IsTemporaryAvailable = false;
    bool IsBaseAvailable = false;
    bool IsAnyTemporaryCompleted = false;
    bool IsAnyBaseCompleted = false;
};

}  // namespace Meta::Missions::Data
