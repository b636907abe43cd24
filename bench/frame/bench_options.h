#pragma once
// How the frame benchmarks run, shared by wavelore32's and the PM chart's.

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace frame_bench {

// WAVELORE_BENCH_ITERATIONS fixes the iterations of every benchmark, so that two runs under
// callgrind differ by a known number of them (scripts/bench-instructions).
inline void fixedIterations(benchmark::internal::Benchmark* b)
{
    if (const char* n = std::getenv("WAVELORE_BENCH_ITERATIONS"))
        b->Iterations(std::atoll(n));
    b->Unit(benchmark::kMicrosecond);
}

// The loops run on the program's thread: what counts is the time that passes.
inline void timed(benchmark::internal::Benchmark* b)
{
    fixedIterations(b);
    b->UseRealTime();
}

} // namespace frame_bench
