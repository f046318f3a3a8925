#pragma once

#include "Daq.h"

#include <gtest/gtest.h>

namespace testbench {

// The program's connection to the module over the USB link: open the link,
// synchronise, download and start the module's programs, synchronise again.
// The calibration and the programs are taken from the current folder.
inline void connectOverUsb() {
    ASSERT_EQ(SetPortType(1), 1);
    ASSERT_EQ(OpenDriver(), 1);
    ASSERT_EQ(Speed_PC(), 1);
    ASSERT_EQ(portinit(3, 1, 0), 1);
    ASSERT_EQ(transfertprog(1, 0, "reset.com"), 1);
    ASSERT_EQ(transfertprog(1, 0, "interfa.exe"), 1);
    ASSERT_EQ(startprog(1, 0, "interfa.exe"), 1);
    ASSERT_EQ(portinit(3, 1, 0), 1);
}

} // namespace testbench
