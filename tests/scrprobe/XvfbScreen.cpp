#include "XvfbScreen.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// How long Xvfb may take to start: it only bounds a hang.
constexpr int startTimeoutMs = 120000;

// Reads the display number that Xvfb writes, followed by a newline, to the
// descriptor given with -displayfd once it accepts connections.
std::string readDisplayNumber(int fd) {
    std::string number;
    pollfd waitFor{fd, POLLIN, 0};
    while (poll(&waitFor, 1, startTimeoutMs) == 1) {
        char c = 0;
        if (read(fd, &c, 1) != 1) {
            break;
        }
        if (c == '\n') {
            return number;
        }
        number += c;
    }
    throw std::runtime_error("Xvfb did not report its display number");
}

} // namespace

XvfbScreen::XvfbScreen(int depth, std::optional<int> visualClass) {
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    // Only the write end goes to the server.
    fcntl(channel[1], F_SETFD, 0);

    const std::string displayFd = std::to_string(channel[1]);
    const std::string screen = "640x480x" + std::to_string(depth);
    std::vector<std::string> args = {"Xvfb", "-displayfd", displayFd,   "-screen",
                                     "0",    screen,       "-nolisten", "tcp"};
    if (visualClass) {
        args.insert(args.end(), {"-cc", std::to_string(*visualClass)});
    }
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    const int spawned = posix_spawnp(&pid, "Xvfb", nullptr, nullptr, argv.data(), environ);
    close(channel[1]);
    if (spawned != 0) {
        close(channel[0]);
        throw std::runtime_error("cannot start Xvfb");
    }
    try {
        const std::string number = readDisplayNumber(channel[0]);
        close(channel[0]);
        display.emplace(":" + number);
    } catch (...) {
        close(channel[0]);
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        throw;
    }
}

XvfbScreen::~XvfbScreen() {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}
