#pragma once

#include <functional>
#include <string>

namespace testbench {

// What a run in another process left: its exit code (77 when it could not
// give up root) and what it wrote to standard error.
struct ChildRun {
    int exitCode = -1;
    std::string standardError;
};

// Runs body in a child process as a user without special rights: as root the
// child first becomes "nobody", so that file permissions bind it as they bind
// a student's account. The child exits with what body returns.
ChildRun runUnprivileged(const std::function<int()>& body);

} // namespace testbench
