#pragma once

#include <sys/types.h>

// What /proc tells of a running process.

// CPU time used so far by every thread of the process, in milliseconds
// (nanosecond counts of the scheduler, not clock ticks).
double ProcessCpuMs(pid_t pid);

// The resident set now (VmRSS) and its peak so far (VmHWM), in megabytes.
struct ResidentMemory {
    double nowMb = 0;
    double peakMb = 0;
};
ResidentMemory ProcessResidentMemory(pid_t pid);
