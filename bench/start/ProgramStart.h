#pragma once

#include <string>
#include <sys/types.h>

// A start of the program in a private profile: its own profile folder,
// per-user settings and runtime folder under a fresh temporary folder, so no
// copy already running and no stored setting changes what a start does. The
// destructor ends the program and removes the folder.
class ProgramStart {
public:
    explicit ProgramStart(const std::string& program);
    ~ProgramStart();
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    // The started process; 0 when it could not be started.
    pid_t Pid() const { return pid_; }

    // User-space instructions the process and all its threads have run since
    // it started the program; -1 where the kernel does not count them.
    double Instructions() const;

private:
    std::string folder_;
    pid_t pid_ = 0;
    int counter_ = -1;
};
