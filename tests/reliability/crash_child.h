#pragma once
// Runs a piece of work in a forked child that is killed (SIGKILL) at a chosen point, standing for
// the app being ended by the system or losing power in the middle of a save.

#include <functional>

namespace reliability {

// Runs `work` in a child process and waits for it. `work` receives `crash`, which it calls at the
// point it wants the child killed. Answers true when the child died of SIGKILL, false when it
// finished without reaching that point or died otherwise.
bool killedInChild(const std::function<void(const std::function<void()>& crash)>& work);

} // namespace reliability
