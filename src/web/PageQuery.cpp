/*
 * Turns the page's query string into PageOptions: it splits the text at '&' and then at the first
 * '=', decodes both halves and hands the value to the reader found under its key in a table. A
 * reader writes into the shared options and returns a reason when it cannot use the value; that
 * reason becomes a complaint, so one bad pair does not stop the rest. The check that spans several
 * options waits until all pairs are read, as they can come in any order.
 */
#include "web/PageQuery.h"

#include "app/StrictParse.h"

#include <charconv>
#include <fmt/format.h>
#include <functional>
#include <limits>
#include <map>

namespace web {

namespace {

// The value of `%41`-style escapes and `+` for a space, or none for a broken escape.
std::optional<std::string> decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else {
            unsigned value = 0;
            const char* first = text.data() + i + 1;
            // The end is held within the text, so an escape cut short, such as `%4` at the very
            // end, offers one digit; `end` then falls short of first + 2 and the whole text is
            // refused.
            const char* last = text.data() + std::min(i + 3, text.size());
            const auto [end, error] = std::from_chars(first, last, value, 16);
            if (error != std::errc() || end != first + 2) return std::nullopt;
            out += static_cast<char>(value);
            // Skips the two digits; the loop's own step passes the '%'.
            i += 2;
        }
    }
    return out;
}

// A key alone is a flag given, as on the command line.
std::optional<bool> truth(std::string_view word) {
    if (word.empty() || word == "1") return true;
    if (word == "0") return false;
    return app::StrictParse::toBool(word);
}

// Reads decimal digits only: for an unsigned type from_chars takes no sign, and a value past
// 4294967295 is an error. Comparing `stop` with `end` refuses trailing text, so `7x` gives none,
// not 7.
std::optional<std::uint32_t> count(std::string_view word) {
    std::uint32_t value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Reads one key's value into the options; the empty text, or why it cannot.
using Reader = std::function<std::string(std::string_view, PageOptions&)>;

// A repeated key runs its reader again, so the last value wins, even a bad one: `seed=7&seed=x`
// leaves the seed unset. Only `trace` adds to what came before.
const std::map<std::string, Reader, std::less<>>& readers() {
    static const std::map<std::string, Reader, std::less<>> all{
        {"seed",
         [](std::string_view value, PageOptions& options) -> std::string {
             options.seed = count(value);
             return options.seed ? "" : "expected a whole number from 0 to 4294967295";
         }},
        {"scene",
         [](std::string_view value, PageOptions& options) -> std::string {
             options.scene = value;
             return value.empty() ? "expected a scene's name" : "";
         }},
        {"autoplay",
         [](std::string_view value, PageOptions& options) -> std::string {
             const std::optional<bool> on = truth(value);
             options.autoplay = on.value_or(false);
             return on ? "" : "expected 1 or 0";
         }},
        {"trace",
         [](std::string_view value, PageOptions& options) -> std::string {
             if (value.empty()) return "expected time, scene, PATH#Component or PATH#Transform";
             options.traces.emplace_back(value);
             return "";
         }},
        {"trace-every",
         [](std::string_view value, PageOptions& options) -> std::string {
             const std::optional<std::uint32_t> every = count(value);
             // `count` admits values above what an int holds, so the upper bound keeps the cast
             // below from changing the number.
             const bool fits =
                 every && *every >= 1 &&
                 *every <= static_cast<std::uint32_t>(std::numeric_limits<int>::max());
             options.traceEvery = fits ? static_cast<int>(*every) : 1;
             return fits ? "" : "expected a whole number from 1";
         }},
        {"trace-hash",
         [](std::string_view value, PageOptions& options) -> std::string {
             const std::optional<bool> on = truth(value);
             options.traceHash = on.value_or(false);
             return on ? "" : "expected 1 or 0";
         }},
        {"seconds",
         [](std::string_view value, PageOptions& options) -> std::string {
             const std::optional<double> seconds = app::StrictParse::toDouble(value);
             const bool fits = seconds && *seconds >= 0.0 && *seconds <= 1.0e6;
             options.seconds = fits ? seconds : std::nullopt;
             return fits ? "" : "expected seconds from 0 to 1000000";
         }},
    };
    return all;
}

} // namespace

PageOptions PageQuery::parse(std::string_view query, std::vector<std::string>& complaints) {
    PageOptions options;
    if (query.starts_with('?')) query.remove_prefix(1);
    while (!query.empty()) {
        // Pairs are split before they are decoded, so an escaped `%26` or `%3D` inside a value
        // stays part of it.
        const std::string_view pair = query.substr(0, query.find('&'));
        // Drops the pair and its '&'; the last pair has none, and the min keeps the cut within the
        // text.
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        const std::optional<std::string> key = decoded(pair.substr(0, equals));
        // A key without '=' gets an empty value, which `truth` reads as true, so `autoplay` alone
        // turns it on.
        const std::optional<std::string> value = equals == std::string_view::npos
                                                     ? std::optional<std::string>("")
                                                     : decoded(pair.substr(equals + 1));
        if (!key || !value) {
            complaints.push_back(fmt::format("the address's {}: a broken %-escape; ignored", pair));
            continue;
        }
        const auto reader = readers().find(*key);
        if (reader == readers().end()) {
            complaints.push_back(fmt::format("the address's {}: no such option; ignored", pair));
            continue;
        }
        if (const std::string why = reader->second(*value, options); !why.empty())
            complaints.push_back(
                fmt::format("the address's {}: {}; the default is used", pair, why));
    }
    // `trace-every=1` equals the default and passes here unremarked even without a trace.
    if (!options.traced() && (options.seconds || options.traceEvery != 1)) {
        complaints.push_back("the address's seconds and trace-every count in a traced run only "
                             "(with trace or trace-hash); ignored");
        options.seconds.reset();
        options.traceEvery = 1;
    }
    return options;
}

} // namespace web
