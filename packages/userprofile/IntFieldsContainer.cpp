/*
 * Takes its member table from the base container, adding nothing of its own.
 */
#include "packages/userprofile/IntFieldsContainer.h"

namespace userprofile {

void IntFieldsContainer::DescribeMembers(SaveSystem::MemberTable<IntFieldsContainer>& m) {
    m.Inherit<FieldsContainer<IntField, std::int32_t>>();
}

}  // namespace userprofile
