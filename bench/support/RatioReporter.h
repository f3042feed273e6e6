#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

// Prints, after the usual table, each measured benchmark's time as a ratio
// of its baseline from the same run, against the goal it should meet.
// A goal whose benchmarks did not all run (a filter) is left out.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // A ratio that is only shown, with no goal to meet.
    static constexpr double kShown = std::numeric_limits<double>::infinity();

    struct Goal {
        std::string measured;
        std::string baseline;
        double atMost;
        // When named, its time adds to the baseline's.
        std::string plus = {};
    };

    explicit RatioReporter(std::vector<Goal> goals) : goals_(std::move(goals)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With --benchmark_repetitions the median stands for the benchmark.
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                times_[name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, time] : medians_)
            times_[name] = time;
        for (const Goal& goal : goals_) {
            auto measured = times_.find(goal.measured);
            auto baseline = times_.find(goal.baseline);
            auto plus = goal.plus.empty() ? times_.end() : times_.find(goal.plus);
            if (measured == times_.end() || baseline == times_.end()) continue;
            if (!goal.plus.empty() && plus == times_.end()) continue;
            const double base = baseline->second + (plus == times_.end() ? 0.0 : plus->second);
            const double ratio = measured->second / base;
            const std::string over =
                goal.plus.empty() ? goal.baseline : "(" + goal.baseline + " + " + goal.plus + ")";
            if (goal.atMost == kShown) {
                std::printf("ratio %s / %s = %.2f (shown, no goal)\n", goal.measured.c_str(),
                            over.c_str(), ratio);
                continue;
            }
            if (ratio > goal.atMost) ++missed_;
            std::printf("ratio %s / %s = %.2f (goal <= %.2f) %s\n", goal.measured.c_str(),
                        over.c_str(), ratio, goal.atMost, ratio <= goal.atMost ? "met" : "MISSED");
        }
    }

    int missed() const { return missed_; }

private:
    std::vector<Goal> goals_;
    int missed_ = 0;
    std::map<std::string, double> times_;
    std::map<std::string, double> medians_;
};

// The main of a ratio benchmark: runs every registered benchmark, then the
// ratios; the exit status is 1 when a goal was missed, so a build can fail on it.
inline int runWithRatios(int argc, char** argv, std::vector<RatioReporter::Goal> goals) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(goals));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.missed() == 0 ? 0 : 1;
}
