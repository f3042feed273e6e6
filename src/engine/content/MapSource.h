#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where a floor plan's drawing comes from: its file in the maps folder, unless
// the run draws it another way, as a house generated from a seed or a
// designer's plan named on the command line is. A service of the engine.
class MapSource {
public:
    // A drawing given in place of a map file: the name its refusals give
    // ("house-seed-12.txt: row 4, column 2: ...") and its text.
    struct Drawing {
        std::string name;
        std::string text;
    };
    // Asked for every map a scene draws, by its file name; nothing reads the
    // file.
    using Provider = std::function<std::optional<Drawing>(std::string_view map)>;

    void setProvider(Provider provider);
    std::optional<Drawing> drawingFor(std::string_view map) const;

private:
    Provider provider_;
};

} // namespace engine
