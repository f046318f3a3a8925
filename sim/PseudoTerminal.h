#pragma once

#include <string>

namespace sim {

// A pseudo-terminal pair: the module works the master side, the library opens
// the slave's device path as its serial port. The slave is held open here as
// well, so that the line survives the library closing and reopening it.
class PseudoTerminal {
public:
    PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal();

    bool isOpen() const { return master >= 0; }
    int masterFd() const { return master; }
    const std::string& devicePath() const { return path; }

private:
    int master = -1;
    int slave = -1;
    std::string path;
};

} // namespace sim
