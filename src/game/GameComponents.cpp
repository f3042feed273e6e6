#include "game/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/audio/SoundManager.h"
#include "game/diagnostics/fpsDisplay.h"
#include "game/level/GameControll.h"
#include "game/level/GamePlayManager.h"
#include "game/mother/Enemy.h"
#include "kit/HidingPlace.h"
#include "kit/PlayerController.h"

namespace game {

void registerGameComponents(engine::ComponentRegistry& registry) {
    registry.add<GameControll>("GameControll");
    registry.add<GamePlayManager>("GamePlayManager");
    registry.add<SoundManager>("SoundManager");
    registry.add<fpsDisplay>("fpsDisplay");
    registry.add<Enemy>("Enemy");
    registry.add<kit::PlayerController>("PlayerController");
    registry.add<kit::HidingPlace>("HidingPlace");
}

} // namespace game
