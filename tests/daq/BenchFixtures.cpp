/*
 * Builds the simulated benches the library tests talk to: a module behind the simulated parallel
 * port's registers, running on that model's clock, or a module behind a pseudo-terminal server on
 * the steady clock, with the device variable pointing at it. WorkFolder gives each test an empty
 * current folder where detector.dat is written and read.
 */
#include "BenchFixtures.h"

#include "Detector.h"
#include "PatternModel.h"
#include "Positioner.h"
#include "ShippedCalibration.h"
#include "platform/Deadline.h"
#include "platform/UsbBridgeLookup.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>

namespace testbench {

std::unique_ptr<sim::Module> makeModule(sim::Module::Clock clock) {
    return std::make_unique<sim::Module>(sim::makeBuiltInPattern("horn"),
                                         sim::Detector(sim::shippedCalibration()),
                                         sim::Positioner(), std::move(clock));
}

ParallelBench::ParallelBench(int device, double accessTimeMs)
    : model(device, accessTimeMs), module(makeModule([this] { return model.nowMs(); })) {
    model.attach(module.get());
}

SerialBench::SerialBench(sim::SerialModuleServer::Options options)
    : module(makeModule([] { return daq::steadyClock().nowMs(); })), server(*module, options) {
    EXPECT_TRUE(server.isOpen());
    ::setenv(daq::DeviceVariable, server.devicePath().c_str(), 1);
    server.start();
}

SerialBench::~SerialBench() {
    ::unsetenv(daq::DeviceVariable);
}

std::vector<std::uint8_t> wireOf(sim::SerialModuleServer& server, std::size_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    std::vector<std::uint8_t> wire = server.wire(count);
    // Polls the server until count bytes have arrived; once the two minutes are up it returns the
    // shorter vector, leaving the caller's comparison to fail.
    while (wire.size() < count && std::chrono::steady_clock::now() < end) {
        wire = server.wire(count);
    }
    return wire;
}

WorkFolder::WorkFolder() : previous(std::filesystem::current_path()) {
    const char* tmp = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp; mkdtemp replaces the X's in place, which is why
    // name's own buffer is passed.
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/orbitscan-daq-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make a work folder");
    }
    folder = name;
    std::filesystem::current_path(folder);
}

WorkFolder::~WorkFolder() {
    // The old folder is made current first, so the folder being removed is no longer the current
    // one.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

void WorkFolder::writeCalibration(const daq::Calibration& calibration) const {
    ASSERT_TRUE(sim::writeCalibration((folder / "detector.dat").string(), calibration));
}

daq::Calibration linearCalibration(int step, float stepAttenuation) {
    daq::Calibration calibration;
    calibration.Coefficients[1] = 1.0f;
    calibration.CalibrationTable[step].StepAttenuation = stepAttenuation;
    return calibration;
}

} // namespace testbench
