/*
 * Plays parallel ports as plain files in a fresh temporary folder. The ppdev kit's claim becomes
 * an exclusive flock on the file, and release unlocks it. Each successful claim records the file's
 * path. PortHolder forks a child that opens and locks a device, then blocks on a pipe. The parent
 * learns through a second pipe whether the lock was taken. Its destructor kills and reaps the
 * child.
 */
#include "LockedFileParports.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testbench {

std::filesystem::path scratchBase() {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    return tmp && *tmp ? tmp : "/tmp";
}

DeviceFolder::DeviceFolder(const std::filesystem::path& base) {
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs the string's own writable buffer.
    std::string name = (base / "orbitscan-parport-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make a device folder");
    }
    folder = name;
}

DeviceFolder::~DeviceFolder() {
    std::filesystem::remove_all(folder);
}

// Bases are built in declaration order, so DeviceFolder's folder exists before it is used in the
// kit's initializer.
LockedFileParports::LockedFileParports(int devices, const std::filesystem::path& base)
    : DeviceFolder(base), daq::PpdevPortIoKit((folder / "parport").string()) {
    for (int n = 0; n < devices; ++n) {
        std::ofstream(devicePath(n)).put('\0');
    }
}

std::string LockedFileParports::devicePath(int n) const {
    return (folder / ("parport" + std::to_string(n))).string();
}

int LockedFileParports::claim(int fd) {
    // LOCK_EX sleeps while another process holds the lock, and fails if a signal interrupts it, in
    // which case no path is recorded.
    const int result = ::flock(fd, LOCK_EX);
    if (result == 0) {
        // /proc/self/fd resolves to the path the descriptor was opened with, so entries compare
        // equal to devicePath(n).
        claimed.push_back(
            std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd)).string());
    }
    return result;
}

void LockedFileParports::release(int fd) {
    ::flock(fd, LOCK_UN);
}

PortHolder::PortHolder(const std::string& path) {
    int ready[2];
    int hold[2];
    if (::pipe(ready) != 0 || ::pipe(hold) != 0) {
        throw std::runtime_error("pipe failed");
    }
    pid = ::fork();
    if (pid == 0) {
        ::close(hold[1]);
        const int fd = ::open(path.c_str(), O_RDWR);
        // 1 is reported only when both the open and the lock succeeded.
        const char held = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
        [[maybe_unused]] const auto written = ::write(ready[1], &held, 1);
        // Holds until the other end closes.
        char ignored = 0;
        ssize_t got = 0;
        // read returns 0 only once the parent's keep end closes, since the child closed its own
        // copy; EINTR is retried.
        do {
            got = ::read(hold[0], &ignored, 1);
        } while (got > 0 || (got < 0 && errno == EINTR));
        ::_exit(0);
    }
    ::close(hold[0]);
    keep = hold[1];
    ::close(ready[1]);
    char held = 0;
    // ready[1] was closed first, so a child that exits without writing gives end-of-file here
    // instead of a hang.
    const bool told = ::read(ready[0], &held, 1) == 1;
    ::close(ready[0]);
    if (pid < 0 || !told || held != 1) {
        throw std::runtime_error("the other process could not hold " + path);
    }
}

PortHolder::~PortHolder() {
    // Only a forked child is killed, and waitpid reaps it.
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    ::close(keep);
}

} // namespace testbench
