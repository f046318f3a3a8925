#pragma once

#include "settings/Config.h"

#include <functional>

// Makes one call into the instrument link library and returns its result.
// A call may block until the module answers or the link's time-out runs out,
// so it runs on a thread of its own while this thread goes on processing
// timers, painting and other queued events until it returns: the window
// stays responsive when the module is lost. User input (clicks, keys, a
// request to close) waits until the call is back, so that no command starts
// in the middle of another one's exchange with the module. A call made from
// an event processed meanwhile waits for the one under way: calls reach the
// library one at a time.
int LinkCall(const std::function<int()>& call);

// A call into the library is under way: the caller is waiting for it.
bool LinkCallUnderWay();

// Calls an export that addresses the module through LinkCall, with the port's
// status and data addresses (PortAddress + 1, PortAddress) first, as every
// such call of the program passes them.
template <typename... Parameters, typename... Arguments>
int ModuleCall(int (*exported)(int, int, Parameters...), Arguments... arguments) {
    const int data = PortAddress;
    return LinkCall([=] { return exported(data + 1, data, arguments...); });
}
