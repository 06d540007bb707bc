/*
 * Forks so that SIGKILL ends just the copy, and the parent reads the cause of death from the wait
 * status; a failed fork answers false.
 */
#include "crash_child.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace reliability {

bool killedInChild(const std::function<void(const std::function<void()>& crash)>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        work([] { ::raise(SIGKILL); });
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace reliability
