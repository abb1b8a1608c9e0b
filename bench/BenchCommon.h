#pragma once
// The yardstick of every benchmark: one memcpy of a 2560 x 1920 ARGB bitmap,
// measured in the same run, so targets read as "N memcpy-times" on any machine.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace bench {

constexpr int kFullW = 2560;
constexpr int kFullH = 1920;

inline void MemcpyReference(benchmark::State& state)
{
    const std::size_t bytes = std::size_t(kFullW) * kFullH * 4;
    std::vector<unsigned char> a(bytes, 1), b(bytes, 0);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}

// The console report with one more column, x_memcpy: each benchmark's time per iteration over that
// of the memcpy reference, which runs first.
class MemcpyMultipleReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> withMultiple = runs;
        for (Run& run : withMultiple) {
            // Seconds per iteration: the runs report in different time units.
            const double t = run.iterations > 0 ? run.real_accumulated_time / double(run.iterations) : 0;
            if (run.benchmark_name().find("memcpy") != std::string::npos && reference_ == 0)
                reference_ = t;
            if (reference_ > 0)
                run.counters["x_memcpy"] = benchmark::Counter(t / reference_);
        }
        ConsoleReporter::ReportRuns(withMultiple);
    }

private:
    double reference_ = 0;
};

inline int runWithMultiples(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    MemcpyMultipleReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench

// Put once in each benchmark program, next to its own benchmarks.
#define ZD_BENCH_MEMCPY_REFERENCE() BENCHMARK(bench::MemcpyReference)->Name("memcpy_2560x1920_reference")
// A main() whose report gives every figure as a multiple of the memcpy reference.
#define ZD_BENCH_MAIN_WITH_MULTIPLES() \
    int main(int argc, char** argv) { return bench::runWithMultiples(argc, argv); }
