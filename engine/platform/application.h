#pragma once

#include <optional>

/// The running program as the game sees it. Notices go to every active and enabled component.
namespace Application {

/// Ends the program after this frame; components hear `onQuitting`. The first status counts.
void Quit(int status = 0);
/// Set once `Quit` has been called.
std::optional<int> ExitStatus();

bool IsPaused();

/// How the window, or a test, reports these. Losing the focus lifts all fingers.
void SetFocus(bool hasFocus);
/// Paused means minimised: the world does not step.
void SetPaused(bool isPaused);

}  // namespace Application
