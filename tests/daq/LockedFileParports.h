#pragma once

#include "platform/PpdevPortIoKit.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testbench {

// The folder for scratch files: TMPDIR, else /tmp.
std::filesystem::path scratchBase();

// A fresh folder in base, removed with everything in it at the end.
struct DeviceFolder {
    explicit DeviceFolder(const std::filesystem::path& base);
    ~DeviceFolder();
    std::filesystem::path folder;
};

// Parallel ports played by plain files "parport0".."parportN-1" in a folder of
// their own, for machines without /dev/parport. The ppdev kit's own code opens
// them; its claim becomes an exclusive lock on the file, which, like PPCLAIM,
// sleeps in the kernel while another process holds it and wakes on a signal.
class LockedFileParports : private DeviceFolder, public daq::PpdevPortIoKit {
public:
    explicit LockedFileParports(int devices, const std::filesystem::path& base = scratchBase());
    std::string devicePath(int n) const;

    // The devices claimed so far, in order.
    std::vector<std::string> claimed;

protected:
    int claim(int fd) override;
    void release(int fd) override;
};

// Another process holding a device, as a print spooler holds its port. It
// lets go when the object ends, or when the test's process does.
class PortHolder {
public:
    explicit PortHolder(const std::string& path);
    ~PortHolder();
    PortHolder(const PortHolder&) = delete;
    PortHolder& operator=(const PortHolder&) = delete;

private:
    pid_t pid = -1;
    // The write end of a pipe whose closing ends the holder.
    int keep = -1;
};

} // namespace testbench
