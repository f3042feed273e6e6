#include "game/GameComponents.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/audio/FatherAudioManageer.h"
#include "game/audio/Mission_TextToSpeech.h"
#include "game/audio/SoundManager.h"
#include "game/diagnostics/fpsDisplay.h"
#include "game/doors/Door.h"
#include "game/doors/DoorSiders.h"
#include "game/doors/EnemyDoor.h"
#include "game/interaction/AlwaysOutline.h"
#include "game/interaction/EnemyCall.h"
#include "game/interaction/InteractCallEvent.h"
#include "game/interaction/Item.h"
#include "game/interaction/Lookat.h"
#include "game/interaction/PuzzleBlock.h"
#include "game/level/GameControll.h"
#include "game/level/GamePlayManager.h"
#include "game/level/PlayerDetection.h"
#include "game/mother/Enemy.h"
#include "game/mother/MotherAIPatroling.h"
#include "game/punishment/Broom_Cleaner.h"
#include "game/punishment/CleaningRaycast.h"
#include "game/punishment/FatherEyeies.h"
#include "game/punishment/LevelManager.h"
#include "game/punishment/Mom_Detection.h"
#include "game/punishment/PlantChildController.h"
#include "game/punishment/PlantsController.h"
#include "game/punishment/SPackagingScript.h"
#include "game/punishment/SequenceTaskManager.h"
#include "game/punishment/TV.h"
#include "game/punishment/TaskStep.h"
#include "game/punishment/TriggerManager.h"
#include "game/punishment/Wash_Sofa.h"
#include "kit/CollisionSound.h"
#include "kit/HidingPlace.h"
#include "kit/InteractionRay.h"
#include "kit/Inventory.h"
#include "kit/ItemsDatabase.h"
#include "kit/Lock.h"
#include "kit/LookAtControl.h"
#include "kit/PlayerController.h"
#include "kit/SavedGameLoader.h"
#include "kit/SlidingPuzzle.h"
#include "services/TargetMarker.h"

namespace game {

void registerGameComponents(engine::ComponentRegistry& registry) {
    registry.add<GameControll>("GameControll");
    registry.add<GamePlayManager>("GamePlayManager");
    registry.add<PlayerDetection>("PlayerDetection");
    registry.add<SoundManager>("SoundManager");
    registry.add<fpsDisplay>("fpsDisplay");
    registry.add<Enemy>("Enemy");
    registry.add<MotherAIPatroling>("MotherAIPatroling");
    registry.add<kit::PlayerController>("PlayerController");
    registry.add<kit::HidingPlace>("HidingPlace");
    registry.add<Door>("Door");
    registry.add<DoorSiders>("DoorSiders");
    registry.add<EnemyDoor>("EnemyDoor");
    registry.add<EnemyCall>("EnemyCall");
    registry.add<InteractCallEvent>("InteractCallEvent");
    registry.add<PuzzleBlock>("PuzzleBlock");
    registry.add<Item>("Item");
    registry.add<kit::Inventory>("Inventory");
    registry.add<kit::ItemsDatabase>("ItemsDatabase");
    registry.add<kit::InteractionRay>("InteractionRay");
    registry.add<kit::Lock>("Lock");
    registry.add<kit::SlidingPuzzle>("SlidingPuzzle");
    registry.add<kit::CollisionSound>("CollisionSound");
    registry.add<kit::SavedGameLoader>("SavedGameLoader");
    registry.add<kit::LookAtControl>("LookAtControl");
    registry.add<services::TargetMarker>("TargetMarker");
    registry.add<Lookat>("Lookat");
    registry.add<AlwaysOutline>("AlwaysOutline");
    registry.add<LevelManager>("LevelManager");
    registry.add<FatherEyeies>("FatherEyeies");
    registry.add<Mom_Detection>("Mom_Detection");
    registry.add<TV>("TV");
    registry.add<PlantsController>("PlantsController");
    registry.add<PlantChildController>("PlantChildController");
    registry.add<SPackagingScript>("SPackagingScript");
    registry.add<TriggerManager>("TriggerManager");
    registry.add<Broom_Cleaner>("Broom_Cleaner");
    registry.add<Wash_Sofa>("Wash_Sofa");
    registry.add<CleaningRaycast>("CleaningRaycast");
    registry.add<SequenceTaskManager>("SequenceTaskManager");
    registry.add<TaskStep>("TaskStep");
    registry.add<FatherAudioManageer>("FatherAudioManageer");
    registry.add<Mission_TextToSpeech>("Mission_TextToSpeech");
}

} // namespace game
