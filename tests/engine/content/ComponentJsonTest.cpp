/*
 * Sends a component's fields from a scene file into an object and out again as JSON, expecting the
 * very same text. The other tests change one thing at a time, by destroying a referenced object or
 * by setting a number or rotation in code, and look for the matching piece of the output.
 */
#include "engine/content/ComponentJson.h"

#include "SceneFileFixture.h"
#include "engine/math/Euler.h"

using engine::ComponentJson;

namespace {

// Written as the trace writes it, so a file's values read back unchanged.
const std::string kFields =
    R"({"count":-3,"speed":16.666666,"flag":true,"label":"hall","offset":[1,2.5,-3],)"
    R"("turn":[10,20,30],"tint":[0.5,0.25,1,1],"clip":"Door","target":"House/Target",)"
    R"("peer":"House/Target#Special","numbers":[1,2,3],"targets":["House/Target",null],)"
    R"("stops":[{"label":"a","order":1}],"home":{"label":"home","order":7}})";

class ComponentJsonTest : public SceneFileTest {
protected:
    Everything& load() {
        // Puts the fields right after "type" by dropping the opening brace of kFields. Source
        // stands before House and Target in the file, so its references name objects that come
        // later.
        addSceneFile("Traced", R"({"objects": [{"name": "Source", "components": [)"
                               R"({"type": "Everything", )" +
                                   kFields.substr(1) +
                                   R"(]}, {"name": "House"}, {"name": "Target", "parent": "House",)"
                                   R"( "components": [{"type": "Special"}]}]})");
        EXPECT_EQ(world.engine().scenes().startNow("Traced").reason(), "");
        return *world.scene().find("Source")->getComponent<Everything>();
    }
    // Makes the component without a scene file. The pointer is set inside the start callback and
    // the scene owns the component, so the reference is good while that scene lives.
    Everything& inCode() {
        Everything* made = nullptr;
        world.start(
            [&](engine::Scene& s) { made = &s.createObject("A").addComponent<Everything>(); });
        return *made;
    }
};

TEST_F(ComponentJsonTest, writesEveryKindOfFieldAsTheSceneFileReadsIt) {
    EXPECT_EQ(ComponentJson::fields(load()), kFields);
}

TEST_F(ComponentJsonTest, referencesToDestroyedObjectsReadAsNull) {
    Everything& source = load();
    // Target is a child of House, so this one call takes away both the object and its Special
    // component. The frame after it lets the destruction happen before the fields are read.
    world.scene().find("House")->destroy();
    world.frames(1);
    const std::string json = ComponentJson::fields(source);
    EXPECT_NE(json.find(R"("target":null,"peer":null)"), std::string::npos) << json;
    // The second null was in the file from the start; the first is the reference that was lost.
    EXPECT_NE(json.find(R"("targets":[null,null])"), std::string::npos) << json;
}

TEST_F(ComponentJsonTest, floatsPrintShortestAndRotationsAsEulerDegrees) {
    Everything& e = inCode();
    const std::pair<float, const char*> floats[] = {
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {50.0f / 3.0f, "16.666666"},
        {1.0f / 60.0f, "0.016666668"},
        {2.0f, "2"},
        {-0.0f, "0"},
        {1e-7f, "1e-07"},
        {3e9f, "3000000000"},
    };
    for (const auto& [value, text] : floats) {
        e.speed = value;
        const std::string json = ComponentJson::fields(e);
        // The comma after the number makes the match exact: without it "2" would also be found in
        // "2.5".
        EXPECT_NE(json.find(std::string(R"("speed":)") + text + ","), std::string::npos) << json;
    }
    // Angles come back between -180 and 180, so 270 reads as -90. At a pitch of -90 yaw and roll
    // turn about the same line and cannot be told apart, so the roll of 45 comes back as yaw.
    const std::pair<engine::Vec3, const char*> rotations[] = {
        {{0, 90, 0}, "[0,90,0]"},
        {{0, 270, 0}, "[0,-90,0]"},
        {{12.5f, -170, 45}, "[12.5,-170,45]"},
        {{-90, 0, 45}, "[-90,45,0]"},
    };
    for (const auto& [degrees, text] : rotations) {
        e.turn = engine::fromEulerDegrees(degrees);
        const std::string json = ComponentJson::fields(e);
        EXPECT_NE(json.find(std::string(R"("turn":)") + text), std::string::npos) << json;
    }
}

} // namespace
