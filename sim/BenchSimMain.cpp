// benchsim: the simulated acquisition module on a pseudo-terminal. It prints
// the device path to give the library (ORBITSCAN_DAQ_DEVICE) and serves until
// interrupted.
#include "Calibration.h"
#include "Detector.h"
#include "Module.h"
#include "PatternFile.h"
#include "PatternModel.h"
#include "Positioner.h"
#include "SerialModuleServer.h"
#include "ShippedCalibration.h"
#include "platform/Deadline.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Command-line settings, starting from the defaults the usage text states; faults passes drift,
// reflection and turn levels straight to the module.
struct Settings {
    std::string pattern = "horn";
    double speed = 6.0;
    double noise = 0.0;
    unsigned seed = 1;
    sim::BenchFaults faults;
    bool pace = false;
    bool absolute = false;
    std::string calibration;
    std::string writeCalibration;
};

const char Usage[] =
    "usage: benchsim [options]\n"
    "  --pattern horn|reference-horn|dipole|yagi|FILE\n"
    "                                       antenna under test: a built-in model, an antenna\n"
    "                                       file (.ant) or a text file (.txt) (default horn)\n"
    "  --speed DEG_PER_S                    positioner speed (default 6)\n"
    "  --noise DB                           detector noise, standard deviation (default 0)\n"
    "  --seed N                             noise seed (default 1)\n"
    "  --drift DB_PER_MIN                   slow drift of the level (default 0)\n"
    "  --reflection DB                      a reflection that moves from turn to turn, its\n"
    "                                       peak level relative to the maximum (default none)\n"
    "  --turn-levels DB[,DB...]             levels added turn by turn of a run from its\n"
    "                                       plotting start, the last for later turns\n"
    "  --absolute                           levels as received at the bench's fixed range: a\n"
    "                                       built-in model's peak at -18 dB plus its gain\n"
    "  --pace                               move bytes at the pace of 19200 baud\n"
    "  --calibration FILE                   detector calibration (default: the shipped one)\n"
    "  --write-calibration FILE             write the shipped calibration and exit\n";

// Options are read left to right, and a repeated option overwrites the earlier value. An unknown
// option, or a value option given last without its value, returns false so that main prints the
// usage.
bool parse(int argc, char** argv, Settings& settings) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--pace") {
            settings.pace = true;
        } else if (option == "--absolute") {
            settings.absolute = true;
        } else if (option == "--pattern" && hasValue) {
            settings.pattern = argv[++i];
        } else if (option == "--speed" && hasValue) {
            // Numbers go through std::atof, which reads a leading number and yields 0 when there
            // is none, with no error reported.
            settings.speed = std::atof(argv[++i]);
        } else if (option == "--noise" && hasValue) {
            settings.noise = std::atof(argv[++i]);
        } else if (option == "--drift" && hasValue) {
            settings.faults.driftDbPerMinute = std::atof(argv[++i]);
        } else if (option == "--reflection" && hasValue) {
            settings.faults.reflectionDb = std::atof(argv[++i]);
        } else if (option == "--turn-levels" && hasValue) {
            std::istringstream list(argv[++i]);
            // Splits on commas: "0,-3,-6" gives three turn levels, and an empty item between two
            // commas becomes 0 dB.
            for (std::string level; std::getline(list, level, ',');)
                settings.faults.turnLevelsDb.push_back(std::atof(level.c_str()));
        } else if (option == "--seed" && hasValue) {
            settings.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (option == "--calibration" && hasValue) {
            settings.calibration = argv[++i];
        } else if (option == "--write-calibration" && hasValue) {
            settings.writeCalibration = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

// Built-in model names take precedence; only otherwise is the name opened as a file, whose 360
// levels become a tabulated pattern. Null when neither works.
std::unique_ptr<sim::PatternModel> pattern(const std::string& name) {
    if (auto builtIn = sim::makeBuiltInPattern(name)) {
        return builtIn;
    }
    if (const auto levels = sim::readPatternFile(name)) {
        return std::make_unique<sim::TabulatedPattern>(*levels);
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!parse(argc, argv, settings)) {
        std::cerr << Usage;
        return 2;
    }
    // --write-calibration bypasses everything else: it writes the shipped calibration, and the
    // exit status says whether the write succeeded.
    if (!settings.writeCalibration.empty()) {
        return sim::writeCalibration(settings.writeCalibration, sim::shippedCalibration()) ? 0 : 1;
    }
    daq::Calibration calibration = sim::shippedCalibration();
    // The shipped calibration is the starting point, and a given file is read over it.
    if (!settings.calibration.empty()) {
        daq::readCalibration(settings.calibration.c_str(), calibration);
    }
    auto antenna = pattern(settings.pattern);
    if (!antenna) {
        std::cerr << "benchsim: no pattern \"" << settings.pattern << "\"\n" << Usage;
        return 2;
    }
    // The gain is looked up by pattern name, so file patterns have none and --absolute is refused
    // for them.
    const std::optional<double> gain = sim::builtInGainDbi(settings.pattern);
    if (settings.absolute && !gain) {
        std::cerr << "benchsim: --absolute needs a built-in model, whose gain is stated\n";
        return 2;
    }
    sim::Module module(std::move(antenna),
                       sim::Detector(calibration, settings.noise, settings.seed),
                       sim::Positioner(settings.speed), [] { return daq::steadyClock().nowMs(); });
    module.setFaults(settings.faults);
    if (settings.absolute) {
        // A built-in model stated at 10 dBi therefore peaks 10 dB above IsotropicLevelDb.
        module.receivePeakAt(sim::IsotropicLevelDb + *gain);
    }

    // Block the stop signals before the server thread starts, so that only
    // the wait below receives them; a shell may have started us with them ignored.
    std::signal(SIGINT, SIG_DFL);
    // The default disposition is restored first, because a signal left ignored is discarded at
    // delivery instead of being held pending, and sigwait would never see it.
    std::signal(SIGTERM, SIG_DFL);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads created afterwards inherit this mask, which is why it must come before
    // server.start().
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // {settings.pace} switches the byte pacing at the baud rate the usage text names.
    sim::SerialModuleServer server(module, {settings.pace});
    if (!server.isOpen()) {
        std::cerr << "benchsim: cannot open a pseudo-terminal\n";
        return 1;
    }
    // Only the bare path goes to stdout, flushed by endl, so a script can read it; the message for
    // people goes to stderr.
    std::cout << server.devicePath() << std::endl;
    std::cerr << "benchsim: module on " << server.devicePath() << "; run the program with "
              << "ORBITSCAN_DAQ_DEVICE=" << server.devicePath() << " (Ctrl+C ends)\n";
    // The server runs on its own thread from here on; main only waits.
    server.start();
    int signal = 0;
    // Blocks until SIGINT or SIGTERM is pending; returning from main then ends the process.
    sigwait(&stopSignals, &signal);
    return 0;
}
