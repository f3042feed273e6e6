#pragma once

namespace engine {
class Settings;
}

namespace game {

// Forgets the saved game: the menu offers no Continue, and none of its keys is left.
void clearSavedGame(engine::Settings& store);

} // namespace game
