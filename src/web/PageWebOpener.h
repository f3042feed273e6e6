#pragma once

#include "engine/platform/WebOpener.h"

namespace web {

// Opens the game's web pages in a new tab of the browser the game plays in,
// with no hold of the game's page on it.
class PageWebOpener : public engine::WebOpener {
public:
    engine::Refusal open(const std::string& address) override;
};

} // namespace web
