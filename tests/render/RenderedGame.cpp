/*
 * Plays the shipped game in fixed steps of a sixtieth of a second and reads its picture back as
 * pixels a test can measure. A test calls open before it draws and play before playOn, which uses
 * the script player that play makes. Drawing runs no engine frame of its own, so a picture shows
 * the world as the last step or the test's own changes left it.
 */
#include "render/RenderedGame.h"

#include "engine/content/SceneCatalog.h"
#include "engine/math/Rotation.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"

#include <limits>

engine::Vec3 Frame::at(int x, int y) const {
    // Rows follow one another, four bytes a pixel: in a frame 1280 wide, pixel (2, 1) starts at
    // byte (1280 + 2) * 4 = 5128. Both x and y must lie inside the frame.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

engine::Vec3 Frame::mean(float left, float top, float right, float bottom) const {
    const int x0 = static_cast<int>(left * static_cast<float>(width));
    const int x1 = static_cast<int>(right * static_cast<float>(width));
    const int y0 = static_cast<int>(top * static_cast<float>(height));
    const int y1 = static_cast<int>(bottom * static_cast<float>(height));
    engine::Vec3 sum(0.0f);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            sum += at(x, y);
    // A rectangle too thin to hold a pixel sums to zero, and the divisor of 1 then gives black
    // instead of 0 / 0.
    return sum / static_cast<float>(std::max((x1 - x0) * (y1 - y0), 1));
}

// A sum and not a mean, so it grows with the region's area. Both frames must cover the region.
float Frame::differenceIn(const Frame& other, const engine::ScreenRect& region) const {
    float sum = 0.0f;
    for (int y = static_cast<int>(region.min.y); y < static_cast<int>(region.max().y); ++y)
        for (int x = static_cast<int>(region.min.x); x < static_cast<int>(region.max().x); ++x) {
            const engine::Vec3 d = glm::abs(at(x, y) - other.at(x, y));
            sum += d.x + d.y + d.z;
        }
    return sum;
}

RenderedGame::RenderedGame() {
    const engine::Refusal refusal =
        materials.load(engine::SceneCatalog::defaultAssetsDir() / "materials.json");
    // A fatal assertion returns from its function, which gtest does not allow in a constructor, so
    // this one only records the failure.
    EXPECT_FALSE(refusal) << refusal.reason();
}

void RenderedGame::open(int width, int height) {
    const engine::Refusal refusal =
        view.open(width, height, engine::SceneCatalog::defaultAssetsDir());
    ASSERT_FALSE(refusal) << "no offscreen view on this machine: " << refusal.reason();
}

void RenderedGame::play(const std::string& scene, const std::string& script, double seconds) {
    const engine::Refusal refusal = script_.parse(script, "test script");
    ASSERT_FALSE(refusal) << refusal.reason();
    player_ = std::make_unique<app::ScriptPlayer>(script_, world.engine());
    time_ = 0.0;
    game.enter(scene);
    playOn(seconds);
}

void RenderedGame::playOn(double seconds) {
    // Rounded so that a product a hair under a whole number loses no frame: 3.3 seconds gives 198.
    const int frames = static_cast<int>(std::lround(seconds * 60.0));
    for (int frame = 0; frame < frames; ++frame) {
        time_ += 1.0 / 60.0;
        // The script's due lines run before the engine's frame, so that frame already sees them. A
        // false return ends the play with the remaining frames not run.
        if (!player_->runDue(time_)) return;
        world.engine().frame(1.0f / 60.0f);
    }
}

Frame RenderedGame::draw() {
    view.render(world.engine());
    return {view.width(), view.height(), view.pixels()};
}

Frame RenderedGame::drawFrom(const engine::Vec3& eye, const engine::Vec3& target) {
    engine::SceneObject* camera = nullptr;
    for (const auto& object : world.scene().objects())
        if (object->activeInHierarchy() && object->getComponent<engine::Camera>()) {
            camera = object.get();
            break;
        }
    if (!camera) {
        // The failure is recorded without leaving the function, which must still return a frame.
        ADD_FAILURE() << "no active camera to draw from";
        return draw();
    }
    // Saved and put back relative to the parent, so the camera ends up under it as before.
    const engine::Vec3 position = camera->localPosition();
    const engine::Quat rotation = camera->localRotation();
    camera->setPosition(eye);
    camera->setRotation(engine::lookRotation(target - eye));
    Frame frame = draw();
    camera->setLocalPosition(position);
    camera->setLocalRotation(rotation);
    return frame;
}

// A material as drawn: its colour, over its texture's mean where it has one.
engine::Vec3 RenderedGame::lookOf(const render::Material& material) const {
    engine::Vec3 look(material.color);
    if (material.texture < 0) return look;
    const std::vector<std::uint8_t>& rgba =
        materials.textures()[static_cast<std::size_t>(material.texture)].rgba;
    engine::Vec3 sum(0.0f);
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        sum += engine::Vec3(rgba[i], rgba[i + 1], rgba[i + 2]);
    // The texture's alpha plays no part. A texture of 51 in each channel scales the colour by 51 /
    // 255 = 0.2.
    return look * sum / (255.0f * static_cast<float>(rgba.size() / 4));
}

std::string RenderedGame::nearestOf(const engine::Vec3& color,
                                    const std::vector<std::string>& names) const {
    // Light and shade scale a colour; its share of each channel stays.
    const auto share = [](const engine::Vec3& c) { return c / std::max(c.x + c.y + c.z, 1e-3f); };
    std::string nearest;
    // Shares make the two scales comparable, 0 to 255 in a frame and 0 to 1 in a material: (200,
    // 100, 100) and (0.8, 0.4, 0.4) both become (0.5, 0.25, 0.25). On a tie the earlier name
    // stays, and an empty list gives an empty name.
    float best = std::numeric_limits<float>::max();
    for (const std::string& name : names) {
        const float distance = glm::distance(share(color), share(lookOf(materials[name])));
        if (distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return nearest;
}
