#pragma once

#include "engine/settings/OptionTable.h"

#include <string_view>

// Every key the game keeps in the settings store, named once: what carries a
// run between the house and the punishment level, the saved game, and the
// player's own settings, purse and skins. Each is an integer unless it says
// otherwise; an absent key reads as 0 unless its reader gives another default.
// Keys that the layers below read on their own are named where they live: the
// saved-game loader's entries (kit's SavedGameLoader) and the loading scene's
// `sceneNameKey`, which the scene file sets to kSceneName.
namespace game::flowkeys {

// --- The run's flow between the house and the punishment level ---

// 1 once the house's intro has been seen (or skipped) or a level was played:
// the house then starts without it. 0 on a first run and after the level was
// completed, so the intro plays again.
inline constexpr std::string_view kPlay = "play";

// 1 from a catch's way into the punishment level until its way out: a run
// that ended there comes back there. 0 for play in the house.
inline constexpr std::string_view kTry = "try";

// Which punishment the punishment level serves: 1 the mother's chore, 0 the
// father's exercise.
inline constexpr std::string_view kPunish = "punish";
inline constexpr int kChore = 1;
inline constexpr int kExercise = 0;

// The mother's catches served as chores this run, 0 to 2 while the game goes
// on; it is also the chore's index (its place and its task). A catch with it
// out of that range ends the game, which writes it back to 0.
inline constexpr std::string_view kAttempt = "attempt";

// The father's sightings served as exercises this run, 0 or 1 while the game
// goes on; it is also the exercise's index. The game over writes it back to 0.
inline constexpr std::string_view kFatherPunish = "father_punish";

// Text: the scene the loading scene goes on to (the menu's "MainMenu" after
// Save and exit).
inline constexpr std::string_view kSceneName = "SceneName";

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

// The house the house level plays: 0 (or absent) the shipped house, 1 to
// 2^31-1 the house that seed draws (game/houses/HousePlan.h). The menu's
// "Play" writes 0, its "New house" and --house-seed a seed; the punishment
// level leaves it, and Continue puts back the saved game's own.
inline constexpr std::string_view kHouseSeed = "HouseSeed";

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
// The house the saved game was played in, as kHouseSeed: its places are that house's.
inline constexpr std::string_view kSavedHouseSeed = "SavedGame/houseSeed";

// --- The punishment level ---

// The chore's tool. A chore starts with the cloth.
inline constexpr std::string_view kCleaner = "Cleaner";
inline constexpr int kCloth = 0;
inline constexpr int kBroom = 1;

// --- The player's settings, purse and skins ---

// The player's options among them, named with the others in the engine's
// option table (their ranges and defaults there too).
// Float: the listener's volume, 0 to 1; 1 when absent.
inline constexpr std::string_view kVolume = engine::options::kVolume;
// Float: the look sensitivity; 50 when absent.
inline constexpr std::string_view kSensitivity = engine::options::kSensitivity;
// The menu's music and sound switches: 1 on, 0 off; on when absent.
inline constexpr std::string_view kMusic = engine::options::kMusicSwitch;
inline constexpr std::string_view kSound = engine::options::kSoundSwitch;

// The purse: every coin play has earned, never spent.
inline constexpr std::string_view kCoins = "Coins";
// The skin screen's balance: what is left to spend on skins.
inline constexpr std::string_view kCoin = "Coin";
// Followed by a skin's index ("CharacterUnlock0"): 1 once the skin is unlocked.
inline constexpr std::string_view kCharacterUnlock = "CharacterUnlock";

// 1 once the boy has grabbed an item, and once he has thrown one: the hand's
// hint then shows no more.
inline constexpr std::string_view kFirstGrab = "FirtsGrab";
inline constexpr std::string_view kFirstAttack = "FirtsAttack";

} // namespace game::flowkeys
