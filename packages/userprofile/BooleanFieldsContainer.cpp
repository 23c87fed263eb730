/*
 * Lists no saved members beyond those of its FieldsContainer base.
 */
#include "packages/userprofile/BooleanFieldsContainer.h"

namespace userprofile {

void BooleanFieldsContainer::DescribeMembers(SaveSystem::MemberTable<BooleanFieldsContainer>& m) {
    m.Inherit<FieldsContainer<BooleanField, bool>>();
}

}  // namespace userprofile
