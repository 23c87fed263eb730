/*
 * Fixes FieldsContainer to FloatField entries created from a float. AddField throws for NaN or
 * infinity, because the IsSavable check it asks comes from SavedField<float>.
 */
#pragma once

#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/FloatField.h"
#include "packages/userprofile/FieldsContainer.h"

#include <string_view>

namespace userprofile {

/// Named saved fields of type FloatField.
class FloatFieldsContainer : public SaveSystem::Serializable<FloatFieldsContainer, FieldsContainer<FloatField, float>> {
public:
    static constexpr std::string_view SaveTypeName =
        "com.mirelund.userprofile.FloatFieldsContainer, com.mirelund.userprofile.runtime";
    static void DescribeMembers(SaveSystem::MemberTable<FloatFieldsContainer>& m);
};

}  // namespace userprofile
