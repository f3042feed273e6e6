#pragma once

#ifdef __SANITIZE_ADDRESS__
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
#ifdef __SANITIZE_ADDRESS__
        __lsan_disable();
#endif
    }
    ~DriverAllocations() {
#ifdef __SANITIZE_ADDRESS__
        __lsan_enable();
#endif
    }
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

} // namespace desktop
