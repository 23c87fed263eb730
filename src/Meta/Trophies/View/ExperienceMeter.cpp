/*
 * Passes the window's values on to the parts of the meter: its own label and bar, and the two
 * ExperienceLevel parts for the current and next level. Each setter touches one part and does
 * nothing when that part is missing.
 */
#include "Meta/Trophies/View/ExperienceMeter.h"

#include <string>

namespace Meta::Trophies::View {

void ExperienceMeter::SetExperience(int32_t value) {
    if (auto* label = experience.Get()) label->SetText(std::to_string(value));
}

void ExperienceMeter::SetProgress(float progress) {
    if (auto* bar = progressBar.Get()) bar->SetFillAmount(progress);
}

void ExperienceMeter::SetCurrentLevel(int32_t level) {
    if (auto* part = currentLevel.Get()) part->SetLevel(level);
}

void ExperienceMeter::SetCurrentExperience(int32_t value) {
    if (auto* part = currentLevel.Get()) part->SetExperience(value);
}

void ExperienceMeter::SetNextLevel(int32_t level) {
    if (auto* part = nextLevel.Get()) part->SetLevel(level);
}

void ExperienceMeter::SetNextExperience(int32_t value) {
    if (auto* part = nextLevel.Get()) part->SetExperience(value);
}

}  // namespace Meta::Trophies::View
