/*
 * Reads a process's CPU time and resident memory from Linux /proc: CPU time sums the scheduler
 * nanoseconds of each thread, and memory turns kB lines of the status file into megabytes.
 */
#include "ProcessFacts.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ProcPath(pid_t pid) {
    return "/proc/" + std::to_string(pid);
}

// A "Name:   1234 kB" line of /proc/PID/status, in megabytes.
double StatusKilobytesAsMb(const std::string& status, const std::string& name) {
    std::istringstream lines(status);
    std::string line;
    while (std::getline(lines, line)) {
        // The name must open the line and be followed by its colon; "VmHWM:   2048 kB" parses as
        // 2048, giving 2.0 MB. A name not found gives 0.
        if (line.rfind(name + ":", 0) == 0)
            return std::stod(line.substr(name.size() + 1)) / 1024.0;
    }
    return 0;
}

} // namespace

double ProcessCpuMs(pid_t pid) {
    // The first field of each thread's schedstat: nanoseconds on a CPU.
    double totalNs = 0;
    std::error_code error;
    // With the error code, a process already gone yields no entries and 0 ms rather than an
    // exception.
    for (const auto& task : std::filesystem::directory_iterator(ProcPath(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        if (schedstat >> ns)
            totalNs += ns;
    }
    return totalNs / 1e6;
}

ResidentMemory ProcessResidentMemory(pid_t pid) {
    std::ifstream file(ProcPath(pid) + "/status");
    std::stringstream status;
    status << file.rdbuf();
    return {StatusKilobytesAsMb(status.str(), "VmRSS"), StatusKilobytesAsMb(status.str(), "VmHWM")};
}
