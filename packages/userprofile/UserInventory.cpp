/*
 * Keeps the amounts in a two-level table, where each item operation first gets its category
 * through GetOrCreateCategoryData. AddItem and TryUpdateItem work out the new sum before touching
 * the stored amount, so a refused change leaves the old one in place.
 */
#include "packages/userprofile/UserInventory.h"

#include "platform/core/Log.h"

#include <cmath>

namespace userprofile {

namespace {

void Refuse(const char* operation, const std::string& category, const std::string& item, double amount) {
    core::Log(core::LogLevel::Error, LogChannel,
              std::string(operation) + ": refused a non-finite amount for " + category + "/" + item + " (" +
                  std::to_string(amount) + ")");
}

}  // namespace

void UserInventory::DescribeMembers(SaveSystem::MemberTable<UserInventory>& m) {
    m.Add("inventoryItems", &UserInventory::_inventoryItems);
}

void UserInventory::InitDefaultData() { _inventoryItems.Clear(); }

UserInventory::ItemTable& UserInventory::GetOrCreateCategoryData(const std::string& category) {
    return _inventoryItems[category];
}

void UserInventory::AddItem(const std::string& category, const std::string& item, double amount) {
    double& stored = GetOrCreateCategoryData(category)[item];
    // The sum is tested rather than the amount because two finite numbers can overflow: 1e308 +
    // 1e308 gives infinity. A refused add to a new item still leaves its entry at 0.
    const double sum = stored + amount;
    if (!std::isfinite(sum)) {
        Refuse("AddItem", category, item, amount);
        return;
    }
    stored = sum;
}

double UserInventory::GetItemCount(const std::string& category, const std::string& item) {
    // Find adds no entry, so asking for the count of an unknown item leaves HasItem false.
    const double* stored = GetOrCreateCategoryData(category).Find(item);
    return stored ? *stored : 0.0;
}

bool UserInventory::TryUpdateItem(const std::string& category, const std::string& item, double delta) {
    double& stored = GetOrCreateCategoryData(category)[item];
    const double sum = stored + delta;
    // NaN fails every comparison, so "below 0" alone would let it through.
    if (!std::isfinite(sum)) {
        Refuse("TryUpdateItem", category, item, delta);
        return false;
    }
    // Reaching exactly 0 is allowed: with 5 stored, -5 succeeds and leaves 0, while -6 returns
    // false without a log line and leaves 5.
    if (sum < 0) return false;
    stored = sum;
    return true;
}

void UserInventory::ResetItem(const std::string& category, const std::string& item) {
    GetOrCreateCategoryData(category).Set(item, 0.0);
}

bool UserInventory::HasItem(const std::string& category, const std::string& item) {
    return GetOrCreateCategoryData(category).ContainsKey(item);
}

void UserInventory::ResetCategoryItems(const std::string& category) { GetOrCreateCategoryData(category).Clear(); }

std::vector<std::string> UserInventory::GetItemsKeysByCategory(const std::string& category) {
    return GetOrCreateCategoryData(category).Keys();
}

}  // namespace userprofile
