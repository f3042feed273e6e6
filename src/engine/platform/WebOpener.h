#pragma once

#include "engine/refusal/Refusal.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// What opens a web address in the player's browser. The game names only
// addresses of its own; the opener never reads one from a player.
class WebOpener {
public:
    virtual ~WebOpener() = default;
    // None once the address was handed on, else why it could not be.
    virtual Refusal open(const std::string& address) = 0;
};

// The desktop's opener, xdg-open, started as a process of its own with the
// address as its one argument: no shell reads the address.
class DesktopWebOpener : public WebOpener {
public:
    ~DesktopWebOpener() override;
    Refusal open(const std::string& address) override;

private:
    // Openers started and not yet seen to end: each is reaped once it has.
    void reapEnded();
    std::vector<int> running_;
};

// The web pages of one running game, opened through the opener it was
// given; the desktop's one until told otherwise. A refusal is a warning.
class WebPages {
public:
    void open(const std::string& address);
    void setOpener(std::shared_ptr<WebOpener> opener) { opener_ = std::move(opener); }

private:
    std::shared_ptr<WebOpener> opener_ = std::make_shared<DesktopWebOpener>();
};

} // namespace engine
