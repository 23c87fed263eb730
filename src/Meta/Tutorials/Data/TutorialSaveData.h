#pragma once

#include "packages/savesystem/Serializable.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Meta::Tutorials::Data {

/// The player's tutorial record: the tutorial launched last and not completed (empty:
/// none), the step it is launched with, and the completed tutorials, each once.
class TutorialSaveData : public SaveSystem::Serializable<TutorialSaveData> {
public:
    static constexpr std::string_view SaveTypeName = "Meta.Tutorials.Data.TutorialSaveData, drillship";
    static void DescribeMembers(SaveSystem::MemberTable<TutorialSaveData>& m);

    TutorialSaveData() { Completed.reserve(20); }

    bool NotSelected() const { return Tutorial.empty(); }
    bool IsCompleted(const std::string& tutorialId) const {
        return std::find(Completed.begin(), Completed.end(), tutorialId) != Completed.end();
    }
    void MarkAsCompleted(const std::string& tutorialId) {
        if (!IsCompleted(tutorialId)) Completed.push_back(tutorialId);
    }

    std::string Tutorial;
    int32_t Step = 0;
    std::string LastCompleted;
    std::vector<std::string> Completed;
};

}  // namespace Meta::Tutorials::Data
