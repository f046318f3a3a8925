#include "BenchFixtures.h"
#include "Daq.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testbench::ParallelBench;

constexpr int DataPort = 0x378;
constexpr int StatusPort = 0x379;
// The parallel link never waits less than this, whatever Speed_PC asks.
constexpr double TimeoutMs = 5000;
// A coarse register access keeps each simulated time-out to some ten
// thousand reads, so a table of hundreds of time-outs runs in a moment.
constexpr double AccessMs = 0.5;
// Beyond its time-out a wait costs the few register accesses around it: the
// look before it starts and the last look, a debounced one of ten reads.
constexpr double LookMs = 20 * AccessMs;

// The library's parallel port on a fresh module behind the register model,
// connected as the program does it.
struct ConnectedParallelBench {
    ParallelBench bench{0, AccessMs};

    ConnectedParallelBench() {
        daq::installPortIoKit(&bench.model);
        EXPECT_EQ(SetPortType(0), 1);
        EXPECT_EQ(OpenDriver(), 1);
        EXPECT_EQ(Speed_PC(), 1);
        EXPECT_EQ(portinit(1, StatusPort, DataPort), 1);
    }
    ~ConnectedParallelBench() {
        daq::installPortIoKit(nullptr);
        SetPortType(0); // the next port must not use this model
    }
};

struct Exchange {
    const char* name;
    std::function<int()> call;
    int healthy;     // the result when the module answers
    double timeouts; // waits that may run out: the reset makes two attempts
};

float level = 0;
int scratch = 0;
int angle = 0;

int read() {
    return LireAntenne(StatusPort, DataPort, &level, 333, &scratch, &angle);
}

// Every export that talks to the module.
const Exchange exchanges[] = {
    {"LireAntenne", read, 1, 1},
    {"LireAntenneTestBench",
     [] { return LireAntenneTestBench(StatusPort, DataPort, &level, 333, &scratch, &angle); }, 1,
     1},
    {"CommandeMoteur run", [] { return CommandeMoteur(StatusPort, DataPort, 1, 300); }, 1, 1},
    {"CommandeMoteur stop", [] { return CommandeMoteur(StatusPort, DataPort, 0, 0); }, 1, 1},
    {"CommandePause", [] { return CommandePause(StatusPort, DataPort, 1); }, 1, 1},
    {"SetAttenuation", [] { return SetAttenuation(StatusPort, DataPort, 0); }, 1, 1},
    {"Beep_PC", [] { return Beep_PC(StatusPort, DataPort, 7); }, 1, 1},
    {"transfertprog", [] { return transfertprog(StatusPort, DataPort, "reset.com"); }, 1, 1},
    {"startprog", [] { return startprog(StatusPort, DataPort, "interfa.exe"); }, 1, 1},
    {"Reset_Interface", [] { return Reset_Interface(StatusPort, DataPort); }, 0, 2},
};

// The module stops answering after any number of the data-register writes of
// an exchange, so in every phase of every byte. The export fails, and within
// the time-out of the one wait that ran out (on the model's clock): the
// rest of the exchange is neither sent nor awaited. Only the last write,
// the PC's acknowledge of the module's last byte, has nothing waiting on it:
// the exchange is complete, and the next one finds the module silent.
TEST(ParallelModuleStops, InTheMiddleOfAnyByteEveryExportFailsWithinItsTimeout) {
    testbench::WorkFolder folder;
    std::ofstream("reset.com", std::ios::binary) << "RESET";
    for (const Exchange& exchange : exchanges) {
        long writes = 0;
        double healthyMs = 0;
        {
            ConnectedParallelBench healthy;
            const long before = healthy.bench.model.dataWrites;
            const double start = healthy.bench.model.nowMs();
            ASSERT_EQ(exchange.call(), exchange.healthy) << exchange.name;
            writes = healthy.bench.model.dataWrites - before;
            healthyMs = healthy.bench.model.nowMs() - start;
        }
        const double limitMs = healthyMs + exchange.timeouts * (TimeoutMs + LookMs);
        for (long answered = 0; answered < writes; ++answered) {
            ConnectedParallelBench link;
            link.bench.model.stopAnsweringAfter(answered);
            const double start = link.bench.model.nowMs();
            const bool last = answered == writes - 1;
            EXPECT_EQ(exchange.call(), last ? exchange.healthy : 0)
                << exchange.name << ", silent after " << answered << " of " << writes;
            EXPECT_LE(link.bench.model.nowMs() - start, limitMs)
                << exchange.name << ", silent after " << answered;
            if (last) {
                const double next = link.bench.model.nowMs();
                EXPECT_EQ(read(), 0) << exchange.name;
                EXPECT_LE(link.bench.model.nowMs() - next, TimeoutMs + LookMs) << exchange.name;
            }
        }
    }
}

} // namespace
