/*
 * Writes a level's number and its experience into their labels, skipping a label that is not
 * there.
 */
#include "Meta/Trophies/View/ExperienceLevel.h"

#include <string>

namespace Meta::Trophies::View {

void ExperienceLevel::SetLevel(int32_t value) {
    if (auto* label = level.Get()) label->SetText(std::to_string(value));
}

void ExperienceLevel::SetExperience(int32_t value) {
    if (auto* label = experience.Get()) label->SetText(std::to_string(value));
}

}  // namespace Meta::Trophies::View
