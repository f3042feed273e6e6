#include "game/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/audio/SoundManager.h"
#include "game/diagnostics/fpsDisplay.h"
#include "game/level/GameControll.h"
#include "game/level/GamePlayManager.h"
#include "game/mother/Enemy.h"
#include "game/mother/MotherAIPatroling.h"
#include "kit/HidingPlace.h"
#include "kit/PlayerController.h"
#include "services/TargetMarker.h"

namespace game {

void registerGameComponents(engine::ComponentRegistry& registry) {
    registry.add<GameControll>("GameControll");
    registry.add<GamePlayManager>("GamePlayManager");
    registry.add<SoundManager>("SoundManager");
    registry.add<fpsDisplay>("fpsDisplay");
    registry.add<Enemy>("Enemy");
    registry.add<MotherAIPatroling>("MotherAIPatroling");
    registry.add<kit::PlayerController>("PlayerController");
    registry.add<kit::HidingPlace>("HidingPlace");
    registry.add<services::TargetMarker>("TargetMarker");
}

} // namespace game
