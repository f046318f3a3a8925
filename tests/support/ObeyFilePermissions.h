#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While the object lives, file permissions bind this thread even when it runs
// as the superuser: the rights to read and write past them are taken out of
// its effective capabilities and given back at the end. A test can then show
// what an unreadable or unwritable file does in any account.
class ObeyFilePermissions {
public:
    ObeyFilePermissions() {
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct bound[2] = {saved_[0], saved_[1]};
        bound[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active_ = syscall(SYS_capset, &header_, bound) == 0;
    }
    ~ObeyFilePermissions() {
        if (active_)
            syscall(SYS_capset, &header_, saved_);
    }
    ObeyFilePermissions(const ObeyFilePermissions&) = delete;
    ObeyFilePermissions& operator=(const ObeyFilePermissions&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};
