#pragma once
// The sound device. Init opens the SDL_mixer device, or the null backend (headless runs, tests, or
// no device available); Shutdown stops every sound and closes it. Without Init the null backend
// is used, so tests need no setup.
//
// The null backend reports a source as playing for its clip's length, counted on unscaled game
// time (Time::unscaledTime): like the real device, sound keeps playing while the game is paused.

namespace engine::Audio {

// Returns true when the real device opened. Falls back to the null backend with one log line
// when no device can be opened.
bool Init(bool nullBackend);
void Shutdown();
bool usingNullBackend();

}  // namespace engine::Audio
