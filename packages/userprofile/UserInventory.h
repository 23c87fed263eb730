#pragma once

#include "packages/savesystem/SaveableBase.h"
#include "packages/savesystem/Serializable.h"
#include "packages/userprofile/ProfileLog.h"
#include "packages/userprofile/SerializableDictionary.h"

#include <string>
#include <string_view>
#include <vector>

namespace userprofile {

/// Everything the player owns that can be counted: category -> item id -> amount.
/// Any text is a category, created on first use (also by a read), so that it is
/// written at the next save. Keys are case-sensitive. Saved as "UserInventory.sav".
class UserInventory : public SaveSystem::Serializable<UserInventory, SaveSystem::SaveableBase> {
public:
    using ItemTable = SerializableDictionary<std::string, double>;
    using CategoryTable = SerializableDictionary<std::string, ItemTable>;

    static constexpr std::string_view SaveTypeName =
        "com.mirelund.userprofile.UserInventory, com.mirelund.userprofile.runtime";
    static void DescribeMembers(SaveSystem::MemberTable<UserInventory>& m);

    /// Starts with an empty table.
    void InitDefaultData() override;

    /// Creates the entry at 0 if missing, then adds `amount` without any floor.
    /// A non-finite amount or sum is refused (logged): it could not be saved.
    void AddItem(const std::string& category, const std::string& item, double amount);
    /// 0 when the item has no entry.
    double GetItemCount(const std::string& category, const std::string& item);
    /// Creates the entry at 0 if missing; stores amount + delta unless that is below 0
    /// or not finite, in which case the amount stays and the answer is false.
    bool TryUpdateItem(const std::string& category, const std::string& item, double delta);
    /// Sets the entry to 0, creating it if missing.
    void ResetItem(const std::string& category, const std::string& item);
    /// Whether the entry exists, also with amount 0.
    bool HasItem(const std::string& category, const std::string& item);
    /// Removes every entry of the category; the category itself stays.
    void ResetCategoryItems(const std::string& category);
    /// The category's item ids in its enumeration order.
    std::vector<std::string> GetItemsKeysByCategory(const std::string& category);

    /// The category's table, added empty when missing.
    ItemTable& GetOrCreateCategoryData(const std::string& category);

    /// The whole table, for readers that must not create categories.
    const CategoryTable& Items() const { return _inventoryItems; }

private:
    // Never null: a stored file without the member (or with null there) reads as empty.
    CategoryTable _inventoryItems;
};

}  // namespace userprofile
