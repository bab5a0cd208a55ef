// The whole run of the peer tube through TGO (reading, node set-up, the
// nonlinear solution with its message lines, the report, the plot file)
// against the minimal banded solver of the same problem with no output
// (minimal_banded_solver.h), the two measured alternately in one loop so that
// the machine's load falls on both alike. Counters: CPU time of each per run
// and per iteration of the load case, and their ratio.
#include <benchmark/benchmark.h>
#include <time.h>

#include "engine/store.h"
#include "minimal_banded_solver.h"
#include "scratch_run.h"
#include "tarvex/tarvex.h"

namespace {

using namespace tarvex_bench;

double Thread_Cpu_Seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1.0E-9 * double(t.tv_nsec);
}

void BM_PeerTubeAgainstMinimalSolver(benchmark::State& state) {
    ScratchRun run(kSourceDir / "bench" / "peer_tube_si.dat");
    MinimalBandedSolver minimal{MinimalPeerTube{}};
    if (!run.ready() || TGO(6030) != 0 || minimal.Run() <= 0) {
        state.SkipWithError("the peer tube case did not run");
        return;
    }
    const int engine_iterations = tarvex::g.sol.i_Iteration;
    int minimal_iterations = 0;
    double engine = 0.0, bare = 0.0;
    for (auto _ : state) {
        const double t0 = Thread_Cpu_Seconds();
        if (TGO(6030) != 0) {
            state.SkipWithError("the run did not end normally");
            break;
        }
        const double t1 = Thread_Cpu_Seconds();
        minimal_iterations = minimal.Run();
        benchmark::DoNotOptimize(minimal.deflections().data());
        const double t2 = Thread_Cpu_Seconds();
        engine += t1 - t0;
        bare += t2 - t1;
    }
    const double runs = double(state.iterations());
    state.counters["engine_us"] = 1.0E6 * engine / runs;
    state.counters["minimal_us"] = 1.0E6 * bare / runs;
    state.counters["engine_us/it"] = 1.0E6 * engine / runs / engine_iterations;
    state.counters["minimal_us/it"] = 1.0E6 * bare / runs / minimal_iterations;
    state.counters["ratio"] = engine / bare;
}
BENCHMARK(BM_PeerTubeAgainstMinimalSolver)->Unit(benchmark::kMicrosecond);

// Ten runs of each, for instruction counts under callgrind:
//   valgrind --tool=callgrind --toggle-collect=TGO ... (the engine), or
//   --toggle-collect='tarvex_bench::MinimalBandedSolver::Run()' (the minimal solver),
// with --benchmark_filter=TenRuns; 11 calls each (one before the loop).
void BM_PeerTubeAgainstMinimalSolverTenRuns(benchmark::State& state) { BM_PeerTubeAgainstMinimalSolver(state); }
BENCHMARK(BM_PeerTubeAgainstMinimalSolverTenRuns)->Iterations(10)->Unit(benchmark::kMicrosecond);

}  // namespace
