/*
 * Holds string keys shared by the talents code, including the base talent's id.
 */
#pragma once

namespace Meta::Talents {

struct TalentsConstants {
    static constexpr const char* BASE_TALENT_ID = "base_talent";
    static constexpr const char* SKILLS_SAVE = "skills";
    static constexpr const char* SKIP_TALENT_PLACEMENT = "skip_talent";
};

}  // namespace Meta::Talents
