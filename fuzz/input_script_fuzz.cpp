// Input scripts come from testers' hands: whatever the bytes, the parser
// accepts the script or refuses it with one line naming the bad line, and
// never crashes; commands come in order of time within their section, and
// there are no more of them than the cap, repeats included. Built with the
// sanitize preset (see fuzz/CMakeLists.txt), seeded with the shipped scripts.

#include "app/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    app::InputScript script;
    const engine::Refusal refusal =
        script.parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    const std::string& reason = refusal.reason();
    if (refusal && (reason.find('\n') != std::string::npos || reason.rfind("fuzz.txt:", 0) != 0))
        std::abort();
    const auto& commands = script.commands();
    for (std::size_t i = 1; i < commands.size(); ++i) {
        const app::ScriptCommand& a = commands[i - 1];
        const app::ScriptCommand& b = commands[i];
        if (b.section < a.section || (b.section == a.section && b.at < a.at)) std::abort();
    }
    if (commands.size() > app::InputScript::kMaxCommands) std::abort();
    for (const app::ScriptCommand& command : commands)
        if (command.section >= script.sections().size()) std::abort();
    return 0;
}
