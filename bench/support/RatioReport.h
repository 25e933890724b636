#pragma once
// Programs that measure our code against a reference on the same input register both runs and
// name the pairs; after the usual table the report prints each pair's ratio with its limit, so one
// run of the program shows whether the targets hold on this machine; figures with limits of their
// own (a time, a counter) follow in a table of their own. The ratio is of CPU time,
// which other work on a shared machine disturbs less than real time; runs that wait on the
// device (file syncs) pair their real times instead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace BenchSupport {

struct RatioPair {
    std::string ours;
    std::string reference;
    /// The largest acceptable ours / reference; 0 shows the ratio for information only.
    double limit;
    /// Compare real times (for runs that wait, such as on the disk).
    bool realTime = false;
};

/// One figure of one run held to a limit of its own: the run's time per iteration in milliseconds
/// (CPU, or real time), or one of its counters.
struct ValueLimit {
    std::string run;
    /// Empty: the time per iteration.
    std::string counter;
    double max;
    bool realTime = false;
};

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<RatioPair> pairs, std::vector<ValueLimit> limits = {})
        : _pairs(std::move(pairs)), _limits(std::move(limits)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred || run.iterations == 0) continue;
            // The fastest of the repetitions, when there are any, stands for the run: it is the one
            // other work on the machine disturbed least.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min") continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            if (run.run_type == Run::RT_Aggregate || !_cpu.contains(name)) {
                _cpu[name] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
                _real[name] = run.real_accumulated_time / static_cast<double>(run.iterations);
                for (const auto& [counter, value] : run.counters) _counters[name][counter] = value.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-44s %12s %12s %8s %8s\n", "ratio (ours / reference)", "ours", "reference", "ratio", "limit");
        std::printf("(CPU time per iteration; real time where marked *)\n");
        for (const auto& pair : _pairs) {
            const auto& seconds = pair.realTime ? _real : _cpu;
            auto ours = seconds.find(pair.ours), reference = seconds.find(pair.reference);
            if (ours == seconds.end() || reference == seconds.end()) continue;
            double ratio = ours->second / reference->second;
            std::printf("%-43s%s %10.3fms %10.3fms %7.2fx ", pair.ours.c_str(), pair.realTime ? "*" : " ",
                        ours->second * 1e3, reference->second * 1e3, ratio);
            if (pair.limit > 0)
                std::printf("%7.2fx %s\n", pair.limit, ratio <= pair.limit ? "ok" : "OVER");
            else
                std::printf("%8s info\n", "-");
        }
        if (!_limits.empty()) std::printf("\n%-56s %12s %12s\n", "limit", "value", "limit");
        for (const auto& limit : _limits) {
            double value = 0;
            std::string label = limit.run + (limit.counter.empty() ? (limit.realTime ? " (real ms)" : " (CPU ms)") : " " + limit.counter);
            if (limit.counter.empty()) {
                const auto& seconds = limit.realTime ? _real : _cpu;
                auto found = seconds.find(limit.run);
                if (found == seconds.end()) continue;
                value = found->second * 1e3;
            } else {
                auto run = _counters.find(limit.run);
                if (run == _counters.end() || !run->second.contains(limit.counter)) continue;
                value = run->second.at(limit.counter);
            }
            std::printf("%-56s %12.3f %12.3f %s\n", label.c_str(), value, limit.max, value <= limit.max ? "ok" : "OVER");
        }
        std::fflush(stdout);
    }

private:
    std::vector<RatioPair> _pairs;
    std::vector<ValueLimit> _limits;
    std::map<std::string, double> _cpu;
    std::map<std::string, double> _real;
    std::map<std::string, std::map<std::string, double>> _counters;
};

/// Runs a paired benchmark in repetitions and reports their fastest as "min".
inline benchmark::internal::Benchmark* Repeated(benchmark::internal::Benchmark* bench, int repetitions = 5) {
    return bench->Repetitions(repetitions)->ReportAggregatesOnly(true)->ComputeStatistics(
        "min", [](const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); });
}

/// The program's main once its benchmarks are registered.
inline int RunWithRatios(int argc, char** argv, std::vector<RatioPair> pairs, std::vector<ValueLimit> limits = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(pairs), std::move(limits));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace BenchSupport
