#pragma once

#include <cstdint>

// The bytes the PC and the acquisition module exchange, on either link.
namespace daq::protocol {

// Commands, the first byte of each exchange.
constexpr std::uint8_t SyncByte = 0x1D;
constexpr std::uint8_t TransferCommand = 0x20; // name, 0, size (3 bytes), program bytes
constexpr std::uint8_t StartCommand = 0x30;    // name, 0
constexpr std::uint8_t ReadCommand = 0x40;     // answered by five bytes
constexpr std::uint8_t PauseCommand = 0x50;    // 1 = hold, 0 = release
constexpr std::uint8_t MotorRunCommand = 0x60; // value high byte, low byte
constexpr std::uint8_t MotorStopCommand = 0x71;
constexpr std::uint8_t AttenuatorCommand = 0x80; // attenuation in half dB
constexpr std::uint8_t BeepCommand = 0x88;
constexpr std::uint8_t ResetByte = 0xFF;

constexpr int ReadingBytes = 5; // angle high, low; raw detector word high, low; spare

// USB link: the PC's acknowledge of each byte it receives.
constexpr std::uint8_t Acknowledge = 0x10;

// Parallel link: data register bit 4 is the PC's strobe; status register
// bits 3..6 carry the module's nibble and bit 7 is its strobe.
constexpr std::uint8_t Strobe = 0x10;
constexpr std::uint8_t ModuleStrobe = 0x80;
constexpr std::uint8_t NibbleLines = 0x78;
// The status the module shows in answer to the sync byte.
constexpr std::uint8_t SyncStatusMask = 0xF8;
constexpr std::uint8_t SyncStatus = 0x68;

} // namespace daq::protocol
