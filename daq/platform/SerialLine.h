#pragma once

#include <cstdint>
#include <string>
#include <termios.h>

namespace daq {

// A serial device driven through POSIX termios: one byte at a time, each
// transfer waiting at most a given time. The same code drives a USB bridge's
// tty and a pseudo-terminal.
class SerialLine {
public:
    enum class Result {
        Done,    // the byte moved
        Pending, // it did not move within the wait
        Lost,    // the device went away (unplugged, other end closed)
        Failed,  // any other refusal
    };

    SerialLine() = default;
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;
    ~SerialLine();

    // Opens path for reading and writing, exclusively, and sets 19200 baud,
    // 8 data bits, no parity, 1 stop bit, no flow control, DTR and RTS off.
    // The device's previous settings are kept to be restored by close(). A
    // device the user may not open is named on standard error.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return fd >= 0; }

    Result read(std::uint8_t& byte, int waitMs);
    Result write(std::uint8_t byte, int waitMs);

private:
    Result transfer(std::uint8_t& byte, short event, int waitMs);
    bool await(short event, int waitMs) const;
    Result attempt(std::uint8_t& byte, short event, bool hungUp);

    int fd = -1;
    termios SavedSettings{};
};

} // namespace daq
