#pragma once

#include "Module.h"
#include "PseudoTerminal.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace sim {

// The module on a serial line (a pseudo-terminal): its side of the USB link.
// Each byte from the PC is answered with itself and, where the command says
// so, followed by its complement; each byte of an answer is acknowledged by
// the PC with 0x10, and the last one is followed by its complement. A lone
// 0x1D between commands is the sync byte and is answered alone.
class SerialModuleServer {
public:
    struct Options {
        // Each byte takes its time on the wire at 19200 baud (10 bits).
        bool pace = false;
    };

    SerialModuleServer(Module& module, Options options);
    ~SerialModuleServer();

    bool isOpen() const { return terminal.isOpen(); }
    const std::string& devicePath() const { return terminal.devicePath(); }

    // Serves on a thread of its own until stop() or destruction.
    void start();
    void stop();
    // A module that stops answering still takes the bytes but says nothing.
    void setAnswering(bool answering);
    // Runs f with the module while no byte is being handled.
    void inspect(const std::function<void(Module&)>& f);
    // The bytes the PC put on the line, once at least count of them have
    // arrived or a second has passed.
    std::vector<std::uint8_t> wire(std::size_t count = 0);

    static constexpr double ByteTimeMs = 10 * 1000.0 / 19200;

private:
    void serve(std::stop_token stop);
    // The next byte from the PC; patienceMs < 0 waits until stopped.
    std::optional<std::uint8_t> read(std::stop_token stop, int patienceMs);
    void write(std::uint8_t byte);
    void handle(std::uint8_t byte, std::stop_token stop);
    void occupyWire();
    void waitForWire();

    Module& module;
    Options options;
    PseudoTerminal terminal;
    std::mutex lock;
    std::condition_variable arrived;
    std::vector<std::uint8_t> wireLog;
    std::optional<std::uint8_t> lookahead;
    bool answering = true;
    double wireFreeMs = 0;
    std::jthread worker;
};

} // namespace sim
