/*
 * Runs a function in a forked child after dropping root to the Nobody user and group. It gathers
 * the child's standard error through a pipe and returns it together with the child's exit code.
 */
#include "Unprivileged.h"

#include <grp.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace testbench {

namespace {

constexpr uid_t Nobody = 65534;
constexpr int CannotDropRoot = 77;

// Groups go first and the gid before the uid, because once setuid gives up root the gid can no
// longer be changed.
bool dropRoot() {
    if (::geteuid() != 0) {
        return true;
    }
    return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
}

} // namespace

ChildRun runUnprivileged(const std::function<int()>& body) {
    int errors[2];
    if (::pipe(errors) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t pid = ::fork();
    // The child's stderr goes into the pipe. It exits with the body's result, or CannotDropRoot if
    // root could not be dropped.
    if (pid == 0) {
        ::close(errors[0]);
        ::dup2(errors[1], STDERR_FILENO);
        ::close(errors[1]);
        ::_exit(dropRoot() ? body() : CannotDropRoot);
    }
    ::close(errors[1]);
    ChildRun run;
    char buffer[256];
    ssize_t got = 0;
    // End-of-file comes once the child exits, because the parent closed its own write end.
    while ((got = ::read(errors[0], buffer, sizeof buffer)) > 0) {
        run.standardError.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(errors[0]);
    int status = 0;
    // If the child is killed by a signal, exitCode keeps ChildRun's default.
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    return run;
}

} // namespace testbench
