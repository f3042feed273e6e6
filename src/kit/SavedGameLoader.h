#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

#include <string>
#include <vector>

namespace kit {

class Lockable;

// Keeps the doors of a level between runs: `Save` writes each door's state
// and lock count to the settings under "<saveName>/<door path>/…", and the
// level start (or `Load`) puts back every door that has a saved entry.
class SavedGameLoader : public engine::Component {
public:
    std::vector<engine::Ref<Lockable>> doors;
    std::string saveName = "SavedGame";
    bool loadOnStart = true;

    void describe(engine::Describer& d) override;

    void Save();
    void Load();

protected:
    void start() override;

private:
    std::string key(const Lockable& door, const char* value) const;
};

} // namespace kit
