#pragma once

// GCC names the address sanitizer with a macro, clang with a feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SNEAKOUT_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SNEAKOUT_LEAK_CHECKS 1
#endif
#ifdef SNEAKOUT_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace desktop {

// While one lives, what the libraries under the window allocate stays out of
// the leak check: Mesa's driver and SDL's D-Bus keep a few allocations of
// their own to the end of the process, and the driver is unloaded before the
// check could name it. Not ours to report.
class DriverAllocations {
public:
    DriverAllocations() {
#ifdef SNEAKOUT_LEAK_CHECKS
        __lsan_disable();
#endif
    }
    ~DriverAllocations() {
#ifdef SNEAKOUT_LEAK_CHECKS
        __lsan_enable();
#endif
    }
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

} // namespace desktop
