/*
 * Opens a pseudo-terminal pair in raw mode; if any step of the master's setup fails, the master
 * stays -1, so isOpen reports false, while a failed slave open only leaves the slave unset.
 */
#include "PseudoTerminal.h"

#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {
void makeRaw(int fd) {
    termios settings{};
    if (::tcgetattr(fd, &settings) == 0) {
        ::cfmakeraw(&settings);
        ::tcsetattr(fd, TCSANOW, &settings);
    }
}
} // namespace

PseudoTerminal::PseudoTerminal() {
    master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0) {
        return;
    }
    const char* name = nullptr;
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
        (name = ::ptsname(master)) == nullptr) {
        ::close(master);
        master = -1;
        return;
    }
    path = name;
    slave = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Raw mode on both sides passes bytes unaltered, with no echo, line buffering or translation.
    makeRaw(master);
    if (slave >= 0) {
        makeRaw(slave);
    }
}

PseudoTerminal::~PseudoTerminal() {
    if (slave >= 0) {
        ::close(slave);
    }
    if (master >= 0) {
        ::close(master);
    }
}

} // namespace sim
