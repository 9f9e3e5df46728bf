// InternetCheck: the network requirement. Screens that need the network hold the player on the
// no-internet view until the device reports one: the view opens, and each time the player has
// closed it the device is asked again. Only the device is asked; no server is contacted.
#pragma once

#include <string>

#include "engine/async/task.h"

namespace Game::InternetCheck {

// The mini-game masters' offline gate, which never stops a round: always true.
bool InternetConnected();

// Whether the device reports any network. A run without a device (a bare test engine) counts as
// online, as a run with no network ports does.
bool DeviceOnline();

// Returns once the device reports a network, after showing `view` as often as it takes.
engine::Task<> NoInternetLoop(std::string view);

// The loop with the shared no-internet view, started on its own; a call while one runs does
// nothing more.
void ShowInternet();

}  // namespace Game::InternetCheck
