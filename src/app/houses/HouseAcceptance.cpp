/*
 * Walks seeds upward one by one, generating and checking a house for each, until one is fair or
 * the tries or the seeds run out.
 */
#include "app/houses/HouseAcceptance.h"

#include <fmt/format.h>
#include <limits>

namespace app {

engine::MapSource::Drawing HouseAcceptance::drawingOf(const Generator& generator,
                                                      std::uint32_t seed) {
    return {fmt::format("house-seed-{}.txt", seed), generator(seed)};
}

engine::Refusal HouseAcceptance::settle(std::uint32_t first, int tries, const Generator& generator,
                                        const HouseCheck::Options& options, const Report& report,
                                        Settled& settled) {
    // Seeds stop where the stored key's integer does.
    constexpr std::uint32_t kLast = std::numeric_limits<std::int32_t>::max();
    std::uint32_t seed = first;
    int tried = 0;
    // Seed 0 ends the loop before any try. One past kLast still fits the unsigned type, so the
    // step after the last seed cannot wrap round.
    for (; tried < tries && seed >= 1 && seed <= kLast; ++tried, ++seed) {
        engine::MapSource::Drawing drawing = drawingOf(generator, seed);
        HouseCheck::Verdict verdict = HouseCheck::check(drawing, options);
        if (report) report(seed, verdict);
        if (verdict.fair()) {
            settled = {seed, std::move(drawing), std::move(verdict)};
            return engine::Refusal::none();
        }
    }
    // From 12 with 50 tries the last seed is 12 + 50 - 1 = 61; `settled` is left untouched.
    return engine::Refusal(
        fmt::format("no fair house in seeds {} to {} ({} tried)", first, first + tried - 1, tried));
}

} // namespace app
