/*
 * Drops two capabilities from the calling thread's effective set in the constructor and puts the
 * saved set back in the destructor.
 */
#include "engine/testing/gtest/Permissions.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Engine {
namespace {

/// The rights to pass over the permissions of files and folders.
constexpr unsigned Overrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;

struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};

    Capabilities() { EXPECT_EQ(syscall(SYS_capget, &header, data), 0); }
    void Apply() { EXPECT_EQ(syscall(SYS_capset, &header, data), 0); }
};

} // namespace

ObeyingPermissions::ObeyingPermissions()
{
    Capabilities capabilities;
    effective = capabilities.data[0].effective;
    // Only the effective set shrinks. The permitted set keeps both bits, and without them there
    // the destructor could not raise them again.
    capabilities.data[0].effective &= ~Overrides;
    capabilities.Apply();
}

ObeyingPermissions::~ObeyingPermissions()
{
    Capabilities capabilities;
    capabilities.data[0].effective = effective;
    capabilities.Apply();
}

} // namespace Engine
