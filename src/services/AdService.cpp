/*
 * Counts each request before logging it, so numbering starts at 1 and includes requests made while
 * absent.
 */
#include "services/AdService.h"

#include "engine/log/Log.h"

namespace services {

void AdService::requestInterstitial() {
    ++requests_;
    if (present_)
        engine::Log::info("Interstitial ad requested ({})", requests_);
    else
        engine::Log::info("Interstitial ad requested ({}), no ad service", requests_);
}

} // namespace services
