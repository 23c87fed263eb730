/*
 * Lists no saved members beyond those of its FieldsContainer base.
 */
#include "packages/userprofile/DoubleFieldsContainer.h"

namespace userprofile {

void DoubleFieldsContainer::DescribeMembers(SaveSystem::MemberTable<DoubleFieldsContainer>& m) {
    m.Inherit<FieldsContainer<DoubleField, double>>();
}

}  // namespace userprofile
