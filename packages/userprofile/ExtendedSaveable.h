/*
 * Holds five containers, one each for int, float, boolean, string and double fields, and hands
 * them out by reference. The same five are described to the save system in one member table, so a
 * derived class takes them over together.
 */
#pragma once

#include "packages/savesystem/SaveableBase.h"
#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/BooleanFieldsContainer.h"
#include "packages/userprofile/DoubleFieldsContainer.h"
#include "packages/userprofile/FloatFieldsContainer.h"
#include "packages/userprofile/IntFieldsContainer.h"
#include "packages/userprofile/StringFieldsContainer.h"

#include <string_view>

namespace userprofile {

/// The base of saved classes that also hold fields created by name at run time, one
/// container per value type. A derived class lists its own members and then
/// `m.Inherit<userprofile::ExtendedSaveable>()`.
class ExtendedSaveable : public SaveSystem::Serializable<ExtendedSaveable, SaveSystem::SaveableBase> {
public:
    // Names this base alone; it is a separate text from the C++ class name.
    static constexpr std::string_view SaveTypeName =
        "com.mirelund.userprofile.ExtendedSaveable, com.mirelund.userprofile.runtime";
    // A container added to this class must be listed here too, or the table will not know of it.
    static void DescribeMembers(SaveSystem::MemberTable<ExtendedSaveable>& m);

    // Returns the container itself, so changes made through the reference are changes to this
    // object; it must not outlive the object.
    IntFieldsContainer& IntFields() { return _intFields; }
    FloatFieldsContainer& FloatFields() { return _floatFields; }
    BooleanFieldsContainer& BooleanFields() { return _booleanFields; }
    StringFieldsContainer& StringFields() { return _stringFields; }
    DoubleFieldsContainer& DoubleFields() { return _doubleFields; }
    // The const overloads let a read-only object be inspected without opening its containers to
    // change.
    const IntFieldsContainer& IntFields() const { return _intFields; }
    const FloatFieldsContainer& FloatFields() const { return _floatFields; }
    const BooleanFieldsContainer& BooleanFields() const { return _booleanFields; }
    const StringFieldsContainer& StringFields() const { return _stringFields; }
    const DoubleFieldsContainer& DoubleFields() const { return _doubleFields; }

private:
    // Held by value: each object has its own containers from construction, and none can be null.
    IntFieldsContainer _intFields;
    FloatFieldsContainer _floatFields;
    BooleanFieldsContainer _booleanFields;
    StringFieldsContainer _stringFields;
    DoubleFieldsContainer _doubleFields;
};

}  // namespace userprofile
