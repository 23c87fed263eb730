#pragma once

#include "packages/savesystem/DataContainer.h"
#include "packages/savesystem/IPreSaveHook.h"
#include "packages/userprofile/PlaytimeMonoTracker.h"
#include "packages/userprofile/UserProfile.h"
#include "platform/core/Event.h"
#include "platform/di/Args.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Interfaces.h"

#include <memory>

namespace userprofile {

/// Counts the player's foreground time into the profile's "playtime".
///
/// A stretch starts at start-up and at every focus gain; it is added to the stored
/// play time when focus is lost and by the pre-save hook at every save while focused.
/// The container forgets its hooks after each save, so the controller adds itself
/// again on the next frame and at the next focus gain: play time keeps growing for
/// the whole run of the application, not only until the first save.
/// Must be owned by a std::shared_ptr (the container holds its hooks weakly).
class PlaytimeController : public SaveSystem::IPreSaveHook,
                           public di::IInitializable,
                           public di::ITickable,
                           public std::enable_shared_from_this<PlaytimeController> {
public:
    using Interfaces = di::Interfaces<SaveSystem::IPreSaveHook>;
    using Inject = di::Args<std::shared_ptr<PlaytimeMonoTracker>, std::shared_ptr<UserProfile>,
                            std::shared_ptr<SaveSystem::DataContainer>>;

    PlaytimeController(std::shared_ptr<PlaytimeMonoTracker> tracker, std::shared_ptr<UserProfile> profile,
                       std::shared_ptr<SaveSystem::DataContainer> container);

    /// Listens to focus changes, adds the save hook and starts a new stretch (time
    /// while the application was closed never counts). Call once.
    void Initialize() override;
    /// The pre-save hook: adds the running stretch while the application has focus.
    void Execute() override;
    /// Adds the hook again after a save removed it.
    void Tick() override;
    /// Starts a new stretch now.
    void SetSessionStartTime();

    bool HasFocus() const { return _hasFocus; }

private:
    void OnFocusChanged(bool hasFocus);
    void EnsureHook();

    std::shared_ptr<PlaytimeMonoTracker> _tracker;
    std::shared_ptr<UserProfile> _profile;
    std::shared_ptr<SaveSystem::DataContainer> _container;
    core::Subscription _focus;
    bool _initialized = false;
    bool _hasFocus = true;
    bool _hookAdded = false;
};

}  // namespace userprofile
