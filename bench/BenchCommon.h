#pragma once
// The yardstick of every benchmark: one memcpy of a 2560 x 1920 ARGB bitmap,
// measured in the same run, so targets read as "N memcpy-times" on any machine.

#include <benchmark/benchmark.h>

#include <cstring>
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

} // namespace bench

// Put once in each benchmark program, next to its own benchmarks.
#define ZD_BENCH_MEMCPY_REFERENCE() BENCHMARK(bench::MemcpyReference)->Name("memcpy_2560x1920_reference")
