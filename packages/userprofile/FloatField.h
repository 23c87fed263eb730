/*
 * Gives SavedField<float> a type name and member table of its own for saving. The base supplies
 * the change event and refuses NaN and infinity.
 */
#pragma once

#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/SavedField.h"

#include <string_view>

namespace userprofile {

/// A named saved 32-bit floating-point value.
class FloatField : public SaveSystem::Serializable<FloatField, SavedField<float>> {
public:
    static constexpr std::string_view SaveTypeName =
        "com.mirelund.userprofile.FloatField, com.mirelund.userprofile.runtime";
    static void DescribeMembers(SaveSystem::MemberTable<FloatField>& m);

    using Serializable::Serializable;
};

}  // namespace userprofile
