/*
 * Starts a program in a fresh temporary folder with its own profile and runtime subfolders and an
 * environment pointing at them. The child is forked and held on a pipe until the parent has opened
 * an instruction counter on it, then execs with output sent to /dev/null. The destructor kills and
 * reaps the child, closes the counter and removes the folder; Instructions reads the counter.
 */
#include "ProgramStart.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The environment of this process with the private folders in place of its
// own, on the X server this process uses.
std::vector<std::string> PrivateEnvironment(const std::string& folder) {
    const std::vector<std::string> replaced = {
        "ORBITSCAN_INI_DIR=" + folder + "/ini", "XDG_CONFIG_HOME=" + folder + "/config",
        "XDG_RUNTIME_DIR=" + folder + "/run", "QT_QPA_PLATFORM=xcb"};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        // The name keeps its '='. An entry with no '=' gives an empty name, which every
        // replacement starts with, so it is dropped.
        const std::string name = variable.substr(0, variable.find('=') + 1);
        bool kept = name != "ORBITSCAN_DAQ_DEVICE=";
        for (const std::string& replacement : replaced)
            kept = kept && replacement.rfind(name, 0) != 0;
        if (kept)
            environment.push_back(variable);
    }
    // Each replaced variable was filtered out above, so it appears once.
    environment.insert(environment.end(), replaced.begin(), replaced.end());
    return environment;
}

// A counter of the user-space instructions of pid and of every thread it
// starts, counting from its next exec.
int InstructionCounter(pid_t pid) {
    perf_event_attr attr{};
    attr.size = sizeof(attr);
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    // Disabled until the next exec, so only the program's instructions are counted; inherit
    // extends the count to threads it starts later.
    attr.disabled = 1;
    attr.enable_on_exec = 1;
    attr.inherit = 1;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    return int(syscall(SYS_perf_event_open, &attr, pid, -1, -1, PERF_FLAG_FD_CLOEXEC));
}

} // namespace

ProgramStart::ProgramStart(const std::string& program) {
    char pattern[] = "/tmp/orbitscan-start-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        return;
    folder_ = pattern;
    for (const char* sub : {"/ini", "/config", "/run"})
        std::filesystem::create_directory(folder_ + sub);
    // The runtime folder must be owner-only (0700) under the XDG rules.
    std::filesystem::permissions(folder_ + "/run", std::filesystem::perms::owner_all);

    std::vector<std::string> environment = PrivateEnvironment(folder_);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string programArgument = program;
    char* argv[] = {programArgument.data(), nullptr};

    // The child waits at the gate until its instruction counter is set, so
    // the count starts with the program's first instruction.
    int gate[2];
    // O_CLOEXEC keeps both gate ends out of the exec'd program.
    if (pipe2(gate, O_CLOEXEC) != 0)
        return;
    const pid_t pid = fork();
    if (pid == 0) {
        close(gate[1]);
        char go = 0;
        // End of file without a byte means the parent gave up, so the child exits without exec.
        if (read(gate[0], &go, 1) != 1)
            _exit(127);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execve(program.c_str(), argv, envp.data());
        _exit(127);
    }
    close(gate[0]);
    if (pid > 0) {
        pid_ = pid;
        // Opened while the child is still held at the gate; on failure counter_ stays negative and
        // Instructions returns -1.
        counter_ = InstructionCounter(pid);
        const char go = 1;
        // If the child cannot be released it is killed; pid_ is already set, so the destructor
        // still reaps it.
        if (write(gate[1], &go, 1) != 1)
            kill(pid, SIGKILL);
    }
    close(gate[1]);
}

ProgramStart::~ProgramStart() {
    if (pid_ > 0) {
        // SIGKILL followed by waitpid so no zombie is left.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (counter_ >= 0)
        close(counter_);
    if (!folder_.empty()) {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
}

double ProgramStart::Instructions() const {
    long long count = 0;
    // With no read format set, the counter reads as a single 8-byte count.
    if (counter_ < 0 || read(counter_, &count, sizeof(count)) != sizeof(count))
        return -1;
    return double(count);
}
