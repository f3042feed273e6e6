/*
 * Fills a component registry with the engine's audio, animation, UI, physics, navigation and
 * render components, pairing each C++ type with the string it is looked up by. It keeps no state
 * of its own; everything goes into the registry it is given.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflection/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

// Nothing here discovers types by itself: a component added to this list needs both its header
// above and a line below. The order of the lines carries no dependency between the types.
void registerEngineComponents(ComponentRegistry& registry) {
    // The name is written out and not derived from the type, so renaming a class leaves its string
    // as it was. Changing the string instead would leave scene files that use the old one without
    // a match.
    registry.add<AudioListener>("AudioListener");
    registry.add<AudioSource>("AudioSource");
    registry.add<Animator>("Animator");
    registry.add<LegacyAnimation>("LegacyAnimation");
    registry.add<Image>("Image");
    registry.add<Text>("Text");
    registry.add<Slider>("Slider");
    registry.add<Button>("Button");
    registry.add<Joystick>("Joystick");
    registry.add<RectTransform>("RectTransform");
    registry.add<Canvas>("Canvas");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<Rigidbody>("Rigidbody");
    registry.add<NavMeshSurface>("NavMeshSurface");
    registry.add<NavAgent>("NavAgent");
    registry.add<Renderer>("Renderer");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<ParticleEffect>("ParticleEffect");
    registry.add<Camera>("Camera");
    registry.add<Light>("Light");
}

} // namespace engine
