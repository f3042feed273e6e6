// Writes the seeds the scene-file and floor-plan fuzzers start from, made
// from the shipped scenes and maps:
//
//   make_fuzz_seeds SCENES MAPS SCENE_SEEDS PLAN_SEEDS
//
// For each scene, one copy per numeric field name with every value of that
// name made huge (2000000000 for whole numbers, 3e38 else) and copies
// nested 100, 101 and 100,000 levels deep; for each floor plan, its entry on
// the first line and its map after it, as the floor-plan fuzzer reads them.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

std::string textOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

bool isNumbers(const Json& value) {
    if (value.is_number()) return true;
    if (!value.is_array() || value.empty()) return false;
    for (const Json& element : value)
        if (!element.is_number()) return false;
    return true;
}

void numericKeys(const Json& value, std::set<std::string>& keys) {
    if (value.is_object())
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (isNumbers(it.value())) keys.insert(it.key());
            numericKeys(it.value(), keys);
        }
    else if (value.is_array())
        for (const Json& element : value)
            numericKeys(element, keys);
}

Json huge(const Json& number) {
    if (number.is_number_integer() || number.is_number_unsigned()) return 2000000000;
    return 3e38;
}

void makeHuge(Json& value, const std::string& key) {
    if (value.is_object())
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key() == key && it.value().is_number())
                it.value() = huge(it.value());
            else if (it.key() == key && isNumbers(it.value()))
                for (Json& element : it.value())
                    element = huge(element);
            else
                makeHuge(it.value(), key);
        }
    else if (value.is_array())
        for (Json& element : value)
            makeHuge(element, key);
}

// The scene with an object whose one component holds a field `depth` lists deep.
std::string nested(const std::string& scene, int depth) {
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    const std::size_t at = scene.find("\"objects\"");
    const std::size_t open = scene.find('[', at);
    if (at == std::string::npos || open == std::string::npos) return scene;
    return scene.substr(0, open + 1) +
           R"({"name": "Deep", "components": [{"type": "Renderer", "size": )" + deep + "}]}," +
           scene.substr(open + 1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: make_fuzz_seeds SCENES MAPS SCENE_SEEDS PLAN_SEEDS\n");
        return 2;
    }
    const fs::path scenes = argv[1], maps = argv[2], sceneSeeds = argv[3], planSeeds = argv[4];
    fs::create_directories(sceneSeeds);
    fs::create_directories(planSeeds);
    for (const auto& entry : fs::directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        const std::string text = textOf(entry.path());
        const Json scene = Json::parse(text);
        const std::string stem = entry.path().stem().string();
        std::set<std::string> keys;
        numericKeys(scene, keys);
        for (const std::string& key : keys) {
            Json copy = scene;
            makeHuge(copy, key);
            write(sceneSeeds / (stem + "-huge-" + key + ".json"), copy.dump());
        }
        for (const int depth : {100, 101, 100000})
            write(sceneSeeds / (stem + "-nested-" + std::to_string(depth) + ".json"),
                  nested(text, depth));
        if (!scene.is_object() || !scene.contains("floorPlan")) continue;
        Json plan = scene["floorPlan"];
        const std::string map = textOf(maps / plan["map"].get<std::string>());
        plan.erase("map");
        write(planSeeds / (stem + ".txt"), plan.dump() + "\n" + map);
    }
    return 0;
}
