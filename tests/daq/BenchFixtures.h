#pragma once

#include "Calibration.h"
#include "Module.h"
#include "ParallelRegisterModel.h"
#include "SerialModuleServer.h"

#include <filesystem>
#include <memory>

namespace testbench {

// A module with a horn under test, the shipped detector and a still positioner.
std::unique_ptr<sim::Module> makeModule(sim::Module::Clock clock);

// The module behind the parallel port's registers, in simulated time. Each
// register access takes accessTimeMs on the model's clock.
struct ParallelBench {
    explicit ParallelBench(int device = 0, double accessTimeMs = 0.001);

    sim::ParallelRegisterModel model;
    std::unique_ptr<sim::Module> module;
};

// The module on a pseudo-terminal that the library's USB link is pointed at.
struct SerialBench {
    explicit SerialBench(sim::SerialModuleServer::Options options = {});
    ~SerialBench();

    std::unique_ptr<sim::Module> module;
    sim::SerialModuleServer server;
};

// The bytes the PC put on the bench's line, once at least count of them have
// arrived, however long the bench's thread takes to take them; the two
// minutes only bound a hang.
std::vector<std::uint8_t> wireOf(sim::SerialModuleServer& server, std::size_t count);

// Makes a fresh empty folder current for the test's life, where calibration
// files can be written and read as "detector.dat".
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    void writeCalibration(const daq::Calibration& calibration) const;

private:
    std::filesystem::path previous;
    std::filesystem::path folder;
};

// A calibration with a1 = 1 and everything else 0, except the given step attenuation.
daq::Calibration linearCalibration(int step = 0, float stepAttenuation = 0);

} // namespace testbench
