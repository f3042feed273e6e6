#pragma once

namespace services {

// The advertising service. Headless there is no network of advertisers: a
// present service counts and logs each interstitial request, an absent one
// logs that it could not show one.
class AdService {
public:
    bool present() const { return present_; }
    void setPresent(bool present) { present_ = present; }
    void requestInterstitial();
    int interstitialRequests() const { return requests_; }

private:
    bool present_ = true;
    int requests_ = 0;
};

} // namespace services
