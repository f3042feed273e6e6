/*
 * Carries out the house commands: checking a drawing, picking a fair seed, proving a list of them
 * and settling on the seed to play. Results go to out_, progress and refusals to err_, and each
 * command returns the exit status. The three seed commands leave the search to
 * HouseAcceptance::settle, which gets its settings from optionsFor and tells of the seeds through
 * reportOn. Where a file is to be written, its path is tested before the long work starts.
 */
#include "app/houses/HouseTool.h"

#include "app/ExitStatus.h"
#include "app/houses/HouseDrawing.h"
#include "app/houses/HousePicture.h"
#include "engine/platform/PathCheck.h"
#include "game/houses/ProvenHouses.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace app {

HouseCheck::Options HouseTool::optionsFor(const Args& args, bool eachGame) const {
    HouseCheck::Options options;
    options.assetsDir = assetsDir_;
    options.games = args.games;
    // hardware_concurrency may return 0 when the number is not known, so at least one job is asked
    // for.
    options.jobs = args.jobs > 0
                       ? args.jobs
                       : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // A tool that tries many seeds tells of each seed instead.
    if (!eachGame) return options;
    // Holds a copy of err_ and not `this`, so the callback does not depend on the tool living on.
    // Of 45 games it tells at 10, 20, 30, 40 and 45.
    options.progress = [err = err_](int done, int total) {
        if (done % 10 == 0 || done == total)
            fmt::print(err, "house: {} of {} games played\n", done, total);
    };
    return options;
}

int HouseTool::check(const Args& args) {
    engine::MapSource::Drawing drawing;
    if (engine::Refusal refusal = HouseDrawing::read(args.file, drawing)) {
        fmt::print(err_, "sneakout: {}\n", refusal.reason());
        return kExitRefused;
    }
    // Found unwritable after a minute of games would waste them.
    if (!args.picture.empty())
        if (engine::Refusal refusal = engine::PathCheck::writable(args.picture)) {
            fmt::print(err_, "sneakout: {}\n", refusal.reason());
            return kExitRefused;
        }
    const HouseCheck::Options options = optionsFor(args, true);
    const HouseCheck::Verdict verdict = HouseCheck::check(drawing, options);
    // Printed before the picture is drawn, so the figures are not lost if the drawing fails.
    print(out_, drawing.name, options, verdict);
    if (!args.picture.empty()) {
        if (engine::Refusal refusal = HousePicture::write(
                args.picture, drawing.text, HousePicture::furnitureOf(assetsDir_), verdict)) {
            fmt::print(err_, "sneakout: {}\n", refusal.reason());
            return kExitRefused;
        }
        fmt::print(out_, "plan drawn into {}\n", args.picture.string());
    }
    // The verdict is turned into a status only here: an unfair house gets its figures and picture
    // too.
    return verdict.fair() ? kExitOk : kExitFailed;
}

// An unfair verdict must hold at least one failure, as the first one is given as the reason.
HouseAcceptance::Report HouseTool::reportOn() const {
    return [err = err_](std::uint32_t seed, const HouseCheck::Verdict& verdict) {
        if (verdict.fair())
            fmt::print(err, "house: seed {} is fair ({:.1f} s)\n", seed, verdict.seconds);
        else
            fmt::print(err, "house: seed {} is not fair: {}\n", seed, verdict.failures.front());
    };
}

int HouseTool::pick(const Args& args) {
    HouseAcceptance::Settled settled;
    if (engine::Refusal refusal = HouseAcceptance::settle(
            args.seed, args.tries, generator_, optionsFor(args, false), reportOn(), settled)) {
        fmt::print(err_, "sneakout: {}\n", refusal.reason());
        return kExitFailed;
    }
    // The bare number is all that goes to out_, so a script can take it as it is.
    fmt::print(out_, "{}\n", settled.seed);
    return kExitOk;
}

int HouseTool::settle(const Args& args, std::uint32_t& settled) {
    const std::uint32_t seed = args.seed;
    game::ProvenHouses proven;
    proven.loadFrom(assetsDir_);
    // A seed on the list returns before any game is played.
    if (std::ranges::find(proven.seeds(), seed) != proven.seeds().end()) {
        settled = seed;
        return kExitOk;
    }
    fmt::print(err_, "house: checking the house of seed {} before play\n", seed);
    HouseAcceptance::Settled found;
    if (engine::Refusal refusal = HouseAcceptance::settle(
            seed, args.tries, generator_, optionsFor(args, true), reportOn(), found)) {
        fmt::print(err_, "sneakout: --house-seed {}: {}\n", seed, refusal.reason());
        return kExitRefused;
    }
    settled = found.seed;
    std::string passed;
    // Names the seeds passed over. Asked for 5: settling on 5 adds nothing, on 6 adds "seed 5 was
    // not fair", on 8 adds "seeds 5 to 7 were not fair".
    if (settled == seed + 1) passed = fmt::format(" (seed {} was not fair)", seed);
    if (settled > seed + 1)
        passed = fmt::format(" (seeds {} to {} were not fair)", seed, settled - 1);
    fmt::print(err_, "house: playing seed {}{}\n", settled, passed);
    return kExitOk;
}

int HouseTool::prove(const Args& args) {
    // Tested first because the search below can take long and would be lost with an unwritable
    // path.
    if (engine::Refusal refusal = engine::PathCheck::writable(args.out)) {
        fmt::print(err_, "sneakout: {}\n", refusal.reason());
        return kExitRefused;
    }
    std::vector<std::uint32_t> proven;
    const HouseCheck::Options options = optionsFor(args, false);
    // Each search starts one past the seed found last, so none is listed twice, and args.tries
    // counts afresh for each. If 3 and 7 are the first fair ones after 1, the searches start at 1,
    // 4 and 8. A count of 0 or less searches nothing and writes an empty list.
    for (std::uint32_t from = args.seed; static_cast<int>(proven.size()) < args.count;) {
        HouseAcceptance::Settled settled;
        if (engine::Refusal refusal = HouseAcceptance::settle(from, args.tries, generator_, options,
                                                              reportOn(), settled)) {
            fmt::print(err_, "sneakout: {}\n", refusal.reason());
            // Leaves before anything is written, so an earlier list at args.out stays as it was.
            return kExitFailed;
        }
        proven.push_back(settled.seed);
        from = settled.seed + 1;
    }
    // Written beside and renamed over, so a reader never meets half a list.
    const std::filesystem::path written = args.out.string() + ".new";
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        file << nlohmann::json(proven).dump() << "\n";
        // Closed before the test, since a full disk may show only when the buffered bytes are
        // written out.
        file.close();
        if (!file) {
            std::error_code ignored;
            // Takes away the partial file. Its own error is ignored, as the failed write is what
            // gets reported.
            std::filesystem::remove(written, ignored);
            fmt::print(err_, "sneakout: cannot write {}\n", written.string());
            return kExitRefused;
        }
    }
    std::error_code error;
    // The form with an error code reports a failure instead of throwing. The target is replaced
    // only here, once the new list is complete.
    std::filesystem::rename(written, args.out, error);
    if (error) {
        fmt::print(err_, "sneakout: cannot write {}: {}\n", args.out.string(), error.message());
        return kExitRefused;
    }
    fmt::print(out_, "{} proven seeds written into {}\n", proven.size(), args.out.string());
    return kExitOk;
}

// Each section is printed only if the verdict has entries for it, so a check that stopped early
// prints a shorter report.
void HouseTool::print(std::FILE* out, const std::string& name, const HouseCheck::Options& options,
                      const HouseCheck::Verdict& verdict) {
    fmt::print(out, "{}:\n", name);
    if (!verdict.reach.empty()) fmt::print(out, "walked to from the spawn:\n");
    for (const HouseCheck::Reach& reach : verdict.reach)
        fmt::print(out, "  {}: {}\n", reach.target, reach.reached ? "yes" : "NO");
    if (!verdict.idle.empty())
        fmt::print(out, "the boy idle at the spawn for {:.0f} s, by patrol seed:\n",
                   options.idleSeconds);
    for (const HouseCheck::Idle& idle : verdict.idle) {
        // A negative time stands for a run in which he was not seen.
        if (idle.seenAt < 0.0)
            fmt::print(out, "  seed {}: unseen\n", idle.seed);
        else
            fmt::print(out, "  seed {}: SEEN after {:.1f} s\n", idle.seed, idle.seenAt);
    }
    if (!verdict.batches.empty())
        fmt::print(out, "autoplayed games, seeds 1 to {} at each skill:\n", options.games);
    // Shares are kept as fractions and printed as percent, 0.4 as 40. The catches a game are
    // divided only when there were games.
    for (const HouseCheck::BatchFigures& batch : verdict.batches)
        fmt::print(out,
                   "  skill {}: {} of {} won ({:.0f} %, fair {:.0f} to {:.0f} %), {:.2f} catches "
                   "a game, {} stuck, {} faulty\n",
                   batch.batch.skill, batch.won, batch.games, batch.wonShare() * 100.0,
                   batch.batch.fewestWins * 100.0, batch.batch.mostWins * 100.0,
                   batch.games > 0 ? static_cast<double>(batch.catches) / batch.games : 0.0,
                   batch.stuck, batch.faulty);
    fmt::print(out, "checked in {:.1f} s\n", verdict.seconds);
    fmt::print(out, "{}\n", verdict.fair() ? "fair" : "not fair:");
    for (const std::string& failure : verdict.failures)
        fmt::print(out, "  {}\n", failure);
}

} // namespace app
