/*
 * Fills a component registry with the game's own component classes, each under a text name. The
 * type is the template argument and the name a separate string, and here the two are spelled alike
 * in every entry. The function keeps no state of its own: everything goes into the registry passed
 * in, so it has to run before anyone looks up one of these names there. A new component needs its
 * header among the includes and its own entry in the list.
 */
#include "game/GameComponents.h"

#include "engine/object/SceneObject.h"
#include "engine/reflection/ComponentRegistry.h"
#include "game/ads/Adbrake.h"
#include "game/ads/BrakeAd.h"
#include "game/audio/FatherAudioManageer.h"
#include "game/audio/LevelMusic.h"
#include "game/audio/SoundManager.h"
#include "game/diagnostics/fpsDisplay.h"
#include "game/difficulty/DifficultyButton.h"
#include "game/difficulty/DifficultyScaler.h"
#include "game/doors/Door.h"
#include "game/doors/DoorSiders.h"
#include "game/doors/EnemyDoor.h"
#include "game/frontend/AudioSwitches.h"
#include "game/frontend/CharacaterSelection.h"
#include "game/frontend/CoinReward.h"
#include "game/frontend/GameDataManager.h"
#include "game/frontend/MenuManager.h"
#include "game/frontend/OptionsScreen.h"
#include "game/frontend/SliderScene.h"
#include "game/frontend/SoundCaptions.h"
#include "game/frontend/SplashScreenLoader.h"
#include "game/frontend/StartScene.h"
#include "game/hand/Bullet.h"
#include "game/hand/ItemPick.h"
#include "game/hand/ObjectPooler.h"
#include "game/hand/PlayerDetection.h"
#include "game/hand/Player_Detection.h"
#include "game/hand/ShootWithPooling.h"
#include "game/hand/ball_detection.h"
#include "game/interaction/AlwaysOutline.h"
#include "game/interaction/EnemyCall.h"
#include "game/interaction/InteractCallEvent.h"
#include "game/interaction/Item.h"
#include "game/interaction/Lookat.h"
#include "game/interaction/PuzzleBlock.h"
#include "game/level/GameControll.h"
#include "game/level/GamePlayManager.h"
#include "game/level/HouseName.h"
#include "game/mother/Enemy.h"
#include "game/mother/MotherAIPatroling.h"
#include "game/mother/StealthCues.h"
#include "game/punishment/AimSign.h"
#include "game/punishment/Broom_Cleaner.h"
#include "game/punishment/CleaningRaycast.h"
#include "game/punishment/LevelManager.h"
#include "game/punishment/Mission_TextToSpeech.h"
#include "game/punishment/Wash_Sofa.h"
#include "game/tasks/PlantChildController.h"
#include "game/tasks/PlantsController.h"
#include "game/tasks/SPackagingScript.h"
#include "game/tasks/SequenceTaskManager.h"
#include "game/tasks/TaskStep.h"
#include "game/tasks/TriggerManager.h"
#include "game/watchers/FatherEyeies.h"
#include "game/watchers/Mom_Detection.h"
#include "game/watchers/TV.h"

namespace game {

void registerGameComponents(engine::ComponentRegistry& registry) {
    // The compiler checks the type but not the string. Renaming a class leaves its registered name
    // as it was, and anything that looks it up by text depends on that name, so change the string
    // only together with its users. The spelling, doubled letters included, is part of the name.
    registry.add<GameControll>("GameControll");
    registry.add<GamePlayManager>("GamePlayManager");
    // Not the same class as Player_Detection further down: each has its own header and its own
    // entry, and the underscore alone tells them apart.
    registry.add<PlayerDetection>("PlayerDetection");
    registry.add<SoundManager>("SoundManager");
    registry.add<fpsDisplay>("fpsDisplay");
    registry.add<Enemy>("Enemy");
    registry.add<StealthCues>("StealthCues");
    registry.add<MotherAIPatroling>("MotherAIPatroling");
    registry.add<Door>("Door");
    registry.add<DoorSiders>("DoorSiders");
    registry.add<EnemyDoor>("EnemyDoor");
    // Comes from the interaction folder, although the name resembles Enemy and EnemyDoor, which
    // come from the mother and doors folders.
    registry.add<EnemyCall>("EnemyCall");
    registry.add<InteractCallEvent>("InteractCallEvent");
    registry.add<PuzzleBlock>("PuzzleBlock");
    registry.add<Item>("Item");
    registry.add<Lookat>("Lookat");
    registry.add<AlwaysOutline>("AlwaysOutline");
    // Declared under punishment, not under level, where GameControll and GamePlayManager are.
    registry.add<LevelManager>("LevelManager");
    registry.add<FatherEyeies>("FatherEyeies");
    registry.add<DifficultyScaler>("DifficultyScaler");
    registry.add<DifficultyButton>("DifficultyButton");
    registry.add<HouseName>("HouseName");
    registry.add<Mom_Detection>("Mom_Detection");
    registry.add<TV>("TV");
    registry.add<PlantsController>("PlantsController");
    registry.add<PlantChildController>("PlantChildController");
    registry.add<SPackagingScript>("SPackagingScript");
    registry.add<TriggerManager>("TriggerManager");
    registry.add<Broom_Cleaner>("Broom_Cleaner");
    registry.add<Wash_Sofa>("Wash_Sofa");
    registry.add<CleaningRaycast>("CleaningRaycast");
    registry.add<AimSign>("AimSign");
    registry.add<SequenceTaskManager>("SequenceTaskManager");
    registry.add<TaskStep>("TaskStep");
    registry.add<FatherAudioManageer>("FatherAudioManageer");
    registry.add<LevelMusic>("LevelMusic");
    registry.add<Mission_TextToSpeech>("Mission_TextToSpeech");
    // The one with the underscore; check which of the two is meant before changing either entry.
    registry.add<Player_Detection>("Player_Detection");
    registry.add<ItemPick>("ItemPick");
    registry.add<ObjectPooler>("ObjectPooler");
    registry.add<ShootWithPooling>("ShootWithPooling");
    registry.add<Bullet>("Bullet");
    // Lower case like its class, so a lookup that compares exactly must use the same case.
    registry.add<ball_detection>("ball_detection");
    registry.add<GameDataManager>("GameDataManager");
    registry.add<CoinReward>("CoinReward");
    registry.add<CharacaterSelection>("CharacaterSelection");
    registry.add<MenuManager>("MenuManager");
    registry.add<AudioSwitches>("AudioSwitches");
    registry.add<OptionsScreen>("OptionsScreen");
    registry.add<SoundCaptions>("SoundCaptions");
    registry.add<StartScene>("StartScene");
    registry.add<SplashScreenLoader>("SplashScreenLoader");
    registry.add<SliderScene>("SliderScene");
    // Adbrake and BrakeAd are two separate classes from the ads folder; neither entry stands in
    // for the other.
    registry.add<Adbrake>("Adbrake");
    registry.add<BrakeAd>("BrakeAd");
}

} // namespace game
