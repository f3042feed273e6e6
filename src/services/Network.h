#pragma once

namespace services {

// The device's network reachability, as the platform would report it. There
// is no real check: it is a setting, reachable over a local network unless
// told otherwise.
class Network {
public:
    enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

    Reachability reachability() const { return reachability_; }
    void setReachability(Reachability reachability) { reachability_ = reachability; }
    bool reachable() const { return reachability_ != Reachability::NotReachable; }

private:
    Reachability reachability_ = Reachability::ViaLocalAreaNetwork;
};

} // namespace services
