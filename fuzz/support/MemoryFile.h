#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

// For the readers that take only a file name: each input is written to a file
// on a file system in memory (/dev/shm) and read back through the reader's own
// file access, so a run costs no disk. The folder is the process's own, made
// inside $ORBITSCAN_FUZZ_DIR when it is set (scripts/fuzz removes that after
// the run, even after a crash), else in /dev/shm or the temporary folder, and
// removed when the process ends normally.
inline const std::string& MemoryFolder() {
    struct Folder {
        std::string path;
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder = [] {
        const char* parent = std::getenv("ORBITSCAN_FUZZ_DIR");
        std::string base = parent && *parent                           ? parent
                           : std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                                       : "/tmp";
        std::string path = base + "/orbitscan-fuzz-XXXXXX";
        if (::mkdtemp(path.data()) == nullptr)
            std::abort();
        return Folder{path};
    }();
    return folder.path;
}

// Writes the input under name in MemoryFolder(); the file's path.
inline std::string WriteMemoryFile(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::string path = MemoryFolder() + '/' + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        std::abort();
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written)
        std::abort();
    return path;
}
