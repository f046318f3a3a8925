#include "SerialLine.h"

#include "MessageBox.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace daq {

namespace {

// The line needs a moment after its settings change before bytes move reliably.
constexpr auto SettleTime = std::chrono::milliseconds(60);

bool deviceGone(int error) {
    return error == EIO || error == ENXIO || error == ENODEV || error == EBADF;
}

void setLinkSettings(termios& settings) {
    cfmakeraw(&settings);
    cfsetispeed(&settings, B19200);
    cfsetospeed(&settings, B19200);
    settings.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    settings.c_cflag |= CS8 | CREAD | CLOCAL;
    settings.c_iflag &= ~(IXON | IXOFF | IXANY);
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
}

} // namespace

SerialLine::~SerialLine() {
    close();
}

bool SerialLine::open(const std::string& path) {
    close();
    fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reportRefusedDevice(path, errno);
        return false;
    }
    termios settings{};
    if (::ioctl(fd, TIOCEXCL) != 0 || ::tcgetattr(fd, &SavedSettings) != 0) {
        ::close(fd);
        fd = -1;
        return false;
    }
    settings = SavedSettings;
    setLinkSettings(settings);
    if (::tcsetattr(fd, TCSANOW, &settings) != 0) {
        ::ioctl(fd, TIOCNXCL);
        ::close(fd);
        fd = -1;
        return false;
    }
    // A pseudo-terminal has no modem lines and refuses this; that is harmless.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIC, &lines);
    std::this_thread::sleep_for(SettleTime);
    ::tcflush(fd, TCIOFLUSH);
    return true;
}

void SerialLine::close() {
    if (fd < 0) {
        return;
    }
    ::tcsetattr(fd, TCSANOW, &SavedSettings);
    std::this_thread::sleep_for(SettleTime);
    ::ioctl(fd, TIOCNXCL);
    ::close(fd);
    fd = -1;
}

SerialLine::Result SerialLine::read(std::uint8_t& byte, int waitMs) {
    return transfer(byte, POLLIN, waitMs);
}

SerialLine::Result SerialLine::write(std::uint8_t byte, int waitMs) {
    return transfer(byte, POLLOUT, waitMs);
}

// Waits at most waitMs for the device to be ready for event; returns whether
// it reported a hang-up.
bool SerialLine::await(short event, int waitMs) const {
    pollfd waiting{fd, event, 0};
    return ::poll(&waiting, 1, waitMs) > 0 &&
           (waiting.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// One attempt to move a byte, Pending when the device is not ready. A line
// that has been hung up (the bridge unplugged, the other end of a
// pseudo-terminal closed) reads as empty rather than failing, so only the
// wait tells it is gone: a read that still finds nothing after it reported
// the hang-up means the device is lost.
SerialLine::Result SerialLine::attempt(std::uint8_t& byte, short event, bool hungUp) {
    const ssize_t moved = event == POLLIN ? ::read(fd, &byte, 1) : ::write(fd, &byte, 1);
    if (moved == 1) {
        return Result::Done;
    }
    if ((moved < 0 && deviceGone(errno)) || hungUp) {
        return Result::Lost;
    }
    if (moved < 0 && errno != EAGAIN && errno != EINTR) {
        return Result::Failed;
    }
    return Result::Pending;
}

// A write is tried at once (the line takes a byte unless its buffer is full)
// and again after a wait of at most waitMs. A read waits first and then tries
// once: the byte it is after is an answer still on its way, and a try before
// the wait would only find nothing.
SerialLine::Result SerialLine::transfer(std::uint8_t& byte, short event, int waitMs) {
    if (fd < 0) {
        return Result::Failed;
    }
    if (event == POLLOUT) {
        const Result first = attempt(byte, event, false);
        if (first != Result::Pending) {
            return first;
        }
    }
    return attempt(byte, event, await(event, waitMs));
}

} // namespace daq
