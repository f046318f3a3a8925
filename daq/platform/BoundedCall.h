#pragma once

#include <functional>

namespace daq {

// Runs call, a system call that may sleep in the kernel for as long as another
// process holds a device (the claim of a parallel port has no time-out of its
// own), and cuts it short when it still sleeps after waitMs. Returns what the
// call returns: 0 for success, else -1 with errno set, ETIMEDOUT when the wait
// ran out. A call interrupted by any other signal is made again.
//
// The call is interrupted by a real-time signal sent to the calling thread;
// for the length of the wait that signal's handler is one that does nothing.
int callWithin(const std::function<int()>& call, double waitMs);

} // namespace daq
