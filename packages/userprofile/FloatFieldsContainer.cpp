/*
 * Takes its member table from the base container, adding nothing of its own.
 */
#include "packages/userprofile/FloatFieldsContainer.h"

namespace userprofile {

void FloatFieldsContainer::DescribeMembers(SaveSystem::MemberTable<FloatFieldsContainer>& m) {
    m.Inherit<FieldsContainer<FloatField, float>>();
}

}  // namespace userprofile
