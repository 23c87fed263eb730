/*
 * Takes its member table from the base container, adding nothing of its own.
 */
#include "packages/userprofile/StringFieldsContainer.h"

namespace userprofile {

void StringFieldsContainer::DescribeMembers(SaveSystem::MemberTable<StringFieldsContainer>& m) {
    m.Inherit<FieldsContainer<StringField, std::string>>();
}

}  // namespace userprofile
