#pragma once

#include <string_view>

// The stored keys with which a run goes on across scenes and launches, beyond
// the flow keys the levels read as they start ("play", "try", "punish",
// "attempt", "father_punish"). Each is an integer unless it says otherwise.
namespace game::flowkeys {

// 1 while a saved game waits on the menu's Continue, 0 when there is none:
// Save and exit writes 1 with the save; leaving without saving, a game over,
// a win and a new game write 0.
inline constexpr std::string_view kHasSaveGame = "HasSaveGame";

// 1 from the menu's Continue until the house level starts, which then puts
// the saved game back and writes 0; 0 otherwise.
inline constexpr std::string_view kContinueSavedGame = "ContinueSavedGame";

// The punishment a catch has given and no way out of the punishment level has
// counted yet: 0 none, 1 the mother's chore, 2 the father's exercise. A run
// that ends before it is served (the game closed, or left for the menu) has
// it counted at the next start of the house, as if it had been skipped.
inline constexpr std::string_view kPunishmentOwed = "PunishmentOwed";
inline constexpr int kNoPunishmentOwed = 0;
inline constexpr int kChoreOwed = 1;
inline constexpr int kExerciseOwed = 2;

// How hard the house plays, as chosen in the menu: 0 Easy, 1 Normal (also
// when absent), 2 Hard; see game/difficulty/Difficulty.h.
inline constexpr std::string_view kDifficulty = "Difficulty";

// The saved game's own keys begin with this name and a slash (the saved-game
// loader's `saveName`), then the path of the scene object they belong to:
//   "<path>/state", "<path>/locksCount"  a door: open or shut, locks and boards left
//   "<path>/x", "<path>/y", "<path>/z"    the player's place (floats)
//   "<path>/yaw", "<path>/pitch"          where he looks, in degrees (floats)
//   "<path>/taken"                        an item (its path as the level starts): 1 carried
//   "<path>/shown"                        an object of the side task: 1 shown, 0 hidden
// and, of the house's own:
inline constexpr std::string_view kSavedGameName = "SavedGame";
// The side task's steps done, in the task queue's order.
inline constexpr std::string_view kSideTaskStepsDone = "SavedGame/sideTaskStepsDone";

} // namespace game::flowkeys
