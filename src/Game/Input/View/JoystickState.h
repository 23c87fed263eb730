/*
 * Switch for JoystickView: when Disabled, Show does nothing and Hide resets the view at once
 * instead of fading.
 */
#pragma once

namespace Game::Input::View {

enum class JoystickState { Enabled = 0, Disabled = 1 };

}  // namespace Game::Input::View
