// The shipped library as the program meets it: its export table, and the
// connection sequence against the benchsim program on a pseudo-terminal.
#include "ConnectionSequence.h"
#include "Daq.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string binDir() {
    const char* dir = std::getenv("ORBITSCAN_BIN_DIR");
    return dir ? dir : ".";
}

std::set<std::string> exportedNames(const std::string& library) {
    std::set<std::string> names;
    FILE* nm = ::popen(("nm -D --defined-only " + library).c_str(), "r");
    if (nm == nullptr) {
        return names;
    }
    char line[512];
    while (std::fgets(line, sizeof line, nm)) {
        std::istringstream fields(line);
        std::string address, kind, name;
        if (fields >> address >> kind >> name) {
            names.insert(name);
        }
    }
    ::pclose(nm);
    return names;
}

TEST(DaqLibrary, ExportsTheThirteenFunctionsAndNothingElse) {
    const std::set<std::string> expected{"SetPortType",    "OpenDriver",           "Speed_PC",
                                         "portinit",       "transfertprog",        "startprog",
                                         "LireAntenne",    "LireAntenneTestBench", "CommandeMoteur",
                                         "CommandePause",  "SetAttenuation",       "Beep_PC",
                                         "Reset_Interface"};
    EXPECT_EQ(exportedNames(binDir() + "/libDaq.so"), expected);
}

// The benchsim program, started as a user would, with its device path read
// from the first line it prints.
class BenchSim {
public:
    explicit BenchSim(const std::vector<std::string>& options) {
        int out[2];
        if (::pipe(out) != 0) {
            return;
        }
        pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            const std::string program = binDir() + "/benchsim";
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const auto& option : options) {
                argv.push_back(const_cast<char*>(option.c_str()));
            }
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        char c = 0;
        while (::read(out[0], &c, 1) == 1 && c != '\n') {
            path.push_back(c);
        }
        ::close(out[0]);
    }
    ~BenchSim() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
    }
    std::string path;

private:
    pid_t pid = -1;
};

// A smooth pattern from 0 dB ahead down to -20 dB behind, as an exported text file.
std::array<double, 360> writePattern(const std::string& file) {
    std::array<double, 360> levels{};
    std::ofstream out(file);
    out << "Kor-Wave ORBITSCAN File 1.2\r\n\r\nAngle\tE\tH\r\n";
    for (int a = 0; a < 360; ++a) {
        levels[a] = -10.0 * (1 - std::cos(a * std::numbers::pi / 180));
        out << a << '\t' << levels[a] << "\t0.00\r\n";
    }
    return levels;
}

TEST(DaqLibrary, ConnectionSequenceOnBenchsimGivesThePatternBack) {
    const char* tmp = std::getenv("TMPDIR");
    const std::string patternFile = std::string(tmp ? tmp : "/tmp") + "/orbitscan-pattern.txt";
    const auto levels = writePattern(patternFile);
    constexpr double NoiseDb = 0.2;
    BenchSim bench({"--pattern", patternFile, "--noise", "0.2", "--speed", "360", "--seed", "7"});
    ASSERT_FALSE(bench.path.empty());
    ::setenv("ORBITSCAN_DAQ_DEVICE", bench.path.c_str(), 1);

    // The program makes its own folder current: the module's programs and
    // "detector.dat" lie there.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(binDir());
    testbench::connectOverUsb();
    std::filesystem::current_path(previous);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(SetAttenuation(1, 0, 0), 1);

    ASSERT_EQ(CommandeMoteur(1, 0, 1, 3), 1);
    std::set<int> angles;
    int outside = 0;
    // Readings until they have met a tenth of the degrees of a revolution,
    // however fast or slow the machine reads; the two minutes only bound a hang.
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (angles.size() <= 36 && outside <= 5 && std::chrono::steady_clock::now() < end) {
        float level = 1;
        int scratch = 0;
        int angle = -1;
        ASSERT_EQ(LireAntenne(1, 0, &level, 333, &scratch, &angle), 1);
        ASSERT_GE(angle, 0);
        ASSERT_LT(angle, 360);
        angles.insert(angle);
        // The module reports the whole degree below the direction it measured in.
        const double a = levels[angle];
        const double b = levels[(angle + 1) % 360];
        const double margin = 5 * NoiseDb;
        if (level < std::min(a, b) - margin || level > std::max(a, b) + margin) {
            ++outside;
            ADD_FAILURE() << "angle " << angle << ": " << level << " dB";
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(angles.size(), 36u) << "readings all round the revolution";
    EXPECT_EQ(CommandePause(1, 0, 0), 1);
    EXPECT_EQ(CommandeMoteur(1, 0, 0, 0), 1);
    EXPECT_EQ(Reset_Interface(1, 0), 0);
    ::unsetenv("ORBITSCAN_DAQ_DEVICE");
}

} // namespace
