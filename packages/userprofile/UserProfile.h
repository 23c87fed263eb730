#pragma once

#include "packages/savesystem/DataContainer.h"
#include "packages/userprofile/PlayerData.h"
#include "packages/userprofile/UserInventory.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace userprofile {

/// The player profile: typed operations on the wallet, counted items, the player
/// record and play time. It holds no saved state itself: it changes the registered
/// `UserInventory` and `PlayerData` in place, and the container's next save writes them.
class UserProfile {
public:
    /// Now as whole UTC seconds since the Unix epoch.
    using Clock = std::function<std::int32_t()>;

    static constexpr const char* WalletCategory = "wallet";
    static constexpr const char* ItemsCategory = "items";

    using Inject = di::Args<std::shared_ptr<SaveSystem::DataContainer>>;

    /// Gets the inventory, then the player record, from the container (so they are
    /// registered and written in that order). `clock` defaults to the system's UTC clock.
    explicit UserProfile(std::shared_ptr<SaveSystem::DataContainer> container, Clock clock = {});
    virtual ~UserProfile() = default;
    UserProfile(const UserProfile&) = delete;
    UserProfile& operator=(const UserProfile&) = delete;

    /// The system clock in whole UTC seconds, the fraction cut off.
    static std::int32_t SystemTimeNow();
    std::int32_t GetTimeNow() const;

    /// Raised after every change of the wallet.
    core::Event<>& OnWalletUpdate() { return _onWalletUpdate; }
    /// Raised after every change of an item outside the wallet.
    core::Event<>& OnInventoryUpdated() { return _onInventoryUpdated; }

    UserInventory& GetInventory() { return *_inventory; }
    PlayerData& GetPlayerData() { return *_playerData; }
    SaveSystem::DataContainer& GetDataContainer() { return *_container; }

    // Wallet: currencies in the category "wallet".
    double GetCurrencyCount(const std::string& currency);
    /// False (nothing raised) when the balance would fall below 0 or stop being a
    /// finite number; the currency may then be left with an entry of 0.
    bool TryUpdateWallet(const std::string& currency, double delta);
    /// Sets the currency to 0; always raises `OnWalletUpdate`.
    void ResetWallet(const std::string& currency);

    // Items: the category "items" unless one is given.
    double GetItemCount(const std::string& item);
    double GetItemCountByCategory(const std::string& category, const std::string& item);
    bool HasItem(const std::string& item);
    bool HasItemByCategory(const std::string& category, const std::string& item);
    bool TryUpdateItem(const std::string& item, double delta);
    bool TryUpdateItemByCategory(const std::string& category, const std::string& item, double delta);
    /// Adds without any floor (negative counts allowed).
    void AddItem(const std::string& item, double count);
    void AddItemByCategory(const std::string& category, const std::string& item, double count);
    void ResetItem(const std::string& item);
    void ResetItemByCategory(const std::string& category, const std::string& item);
    void ClearCategoryItems(const std::string& category);
    std::vector<std::string> GetItemsByCategory(const std::string& category);

    // Player record.
    std::int32_t Level() const { return _playerData->Level(); }
    std::int32_t InstallTime() const { return _playerData->InstallTime(); }
    bool DataInitialized() const { return _playerData->DataInitialized(); }
    std::int32_t LastLevelNumber() const { return _playerData->LastLevelNumber(); }
    std::int32_t StartLevelTime() const { return _playerData->StartLevelTime(); }
    const std::optional<std::string>& LastLevelResult() const { return _playerData->LastLevelResult(); }
    float LastLevelProgress() const { return _playerData->LastLevelProgress(); }
    std::int32_t CurrentSessionStartUtcTime() const { return _playerData->CurrentSessionStartUtcTime(); }
    std::int32_t SessionCount() const { return _playerData->SessionCount(); }
    std::int32_t LostFocusTime() const { return _playerData->LostFocusTime(); }
    bool GdprAccepted() const { return _playerData->GdprAccepted(); }
    bool IdfaAccepted() const { return _playerData->IdfaAccepted(); }

    void SetInstallTime(std::int32_t seconds);
    void UpPlayerLevel();
    void SetLastLevelResult(std::optional<std::string> result);
    void SetLastLevelProgress(float progress);
    void SetLastLevelNumber(std::int32_t number);
    void SetStartLevelTime(std::int32_t seconds);
    void AcceptGdpr();
    void AcceptIdfa();
    void SetSessionCount(std::int32_t count);
    void IncreaseSessionCount();
    /// "lostFocusTime" = now.
    void SaveLostFocusTime();
    /// Starts a new foreground stretch now.
    void SetSessionStartTime();
    /// Stored play time plus the running stretch.
    std::int32_t GetPlaytime() const;
    /// Adds the running stretch to the stored play time and starts a new one now.
    void SavePlaytime();

private:
    // A stretch never counts negative (a clock set back) and the sum never wraps.
    std::int32_t PlaytimeAt(std::int32_t now) const;

    std::shared_ptr<SaveSystem::DataContainer> _container;
    Clock _clock;
    std::shared_ptr<UserInventory> _inventory;
    std::shared_ptr<PlayerData> _playerData;
    core::Event<> _onWalletUpdate;
    core::Event<> _onInventoryUpdated;
};

}  // namespace userprofile
