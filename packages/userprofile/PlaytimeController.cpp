#include "packages/userprofile/PlaytimeController.h"

#include <stdexcept>
#include <utility>

namespace userprofile {

PlaytimeController::PlaytimeController(std::shared_ptr<PlaytimeMonoTracker> tracker,
                                       std::shared_ptr<UserProfile> profile,
                                       std::shared_ptr<SaveSystem::DataContainer> container)
    : _tracker(std::move(tracker)), _profile(std::move(profile)), _container(std::move(container)) {
    if (!_tracker || !_profile || !_container)
        throw std::invalid_argument("PlaytimeController needs a tracker, a profile and a DataContainer");
}

void PlaytimeController::Initialize() {
    if (_initialized) return;
    if (weak_from_this().expired()) throw std::logic_error("PlaytimeController must be owned by a std::shared_ptr");
    _initialized = true;
    _focus = _tracker->FocusChanged().Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); });
    EnsureHook();
    SetSessionStartTime();
}

void PlaytimeController::Execute() {
    // The container drops every hook after running them.
    _hookAdded = false;
    // Out of focus the stretch was already added at the focus loss; what follows is
    // background time.
    if (_hasFocus) _profile->SavePlaytime();
}

void PlaytimeController::Tick() {
    if (_initialized) EnsureHook();
}

void PlaytimeController::SetSessionStartTime() { _profile->SetSessionStartTime(); }

void PlaytimeController::OnFocusChanged(bool hasFocus) {
    if (hasFocus) {
        _hasFocus = true;
        SetSessionStartTime();
        EnsureHook();
        return;
    }
    // Added here too, not only by the hook: the save that the same focus loss starts
    // may run before or after this listener, and the stretch must count either way.
    if (_hasFocus) _profile->SavePlaytime();
    _hasFocus = false;
}

void PlaytimeController::EnsureHook() {
    if (_hookAdded) return;
    _container->AddHook(shared_from_this());
    _hookAdded = true;
}

}  // namespace userprofile
