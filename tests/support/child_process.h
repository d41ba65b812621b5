#pragma once

#include <sys/types.h>

#include <functional>

namespace tarvel {

/// Runs `work` in a forked process, which exits with 0 when it returns and with 1, after a warning, when it throws
/// an Error. A fork that fails throws here: its -1 must never reach kill(), which would end every process of the user.
pid_t inChildProcess(const std::function<void()>& work);

} // namespace tarvel
