/*
 * Forks, runs the work in the child and turns its outcome into an exit status, while the parent
 * gets the child's process id back.
 */
#include "support/child_process.h"

#include "core/error.h"

#include <QtGlobal>

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace tarvel {

pid_t inChildProcess(const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0)
        return child;
    try {
        work();
    } catch (const Error& error) {
        qWarning("%s", error.what());
        // _exit skips the exit handlers and static destructors inherited from the parent.
        _exit(1);
    }
    _exit(0);
}

} // namespace tarvel
