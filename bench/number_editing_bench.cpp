// Number editing alone: the layouts of the report fields and plot records for
// values of the magnitudes a run writes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "output/fortran_edit.h"
#include "output/report_lines.h"

namespace {

using namespace tarvex;

// Values from 1e-9 to 1e9 with random digits, both signs; a power of two of
// them, so that the loop steps through them with a mask, not a division.
constexpr size_t kValues = 4096;
static_assert((kValues & (kValues - 1)) == 0);
std::vector<double> Report_Values() {
    std::mt19937_64 rng(17);
    std::uniform_real_distribution<double> digits(1.0, 10.0), decade(-9.0, 9.0);
    std::vector<double> v(kValues);
    for (double& x : v) x = (rng() % 2 ? -1.0 : 1.0) * digits(rng) * std::pow(10.0, std::floor(decade(rng)));
    return v;
}

// `edit` on every value in turn; items per second is values edited per second.
template <class Edit>
void Edit_Values(benchmark::State& state, Edit edit) {
    const std::vector<double> values = Report_Values();
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(edit(values[k]));
        k = (k + 1) & (kValues - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_PlotRealE15_7(benchmark::State& state) {
    Edit_Values(state, [](double x) { return Edit_E(x, 15, 7); });
}
BENCHMARK(BM_PlotRealE15_7);

void BM_ReportRealField15(benchmark::State& state) {
    Edit_Values(state, [](double x) { return Real_Field(x, 15); });
}
BENCHMARK(BM_ReportRealField15);

// The columns of the moment-curvature tables.
void BM_ReportRealField14(benchmark::State& state) {
    Edit_Values(state, [](double x) { return Real_Field(x, 14); });
}
BENCHMARK(BM_ReportRealField14);

// The fixed fields of the capacity summary (F22.3) and the thrust table (F12.3):
// the larger values do not fit F12.3 and become asterisks.
void BM_ReportFixedF22_3(benchmark::State& state) {
    Edit_Values(state, [](double x) { return Edit_F(x, 22, 3); });
}
BENCHMARK(BM_ReportFixedF22_3);

// F22.3 written into a line buffer: the same editing without the heap
// allocation of a string longer than 15 characters.
void BM_ReportFixedF22_3_Into(benchmark::State& state) {
    char line[22];
    Edit_Values(state, [&line](double x) {
        Edit_F_Into(line, x, 22, 3);
        return line[21];
    });
}
BENCHMARK(BM_ReportFixedF22_3_Into);

void BM_ReportFixedF12_3(benchmark::State& state) {
    Edit_Values(state, [](double x) { return Edit_F(x, 12, 3); });
}
BENCHMARK(BM_ReportFixedF12_3);

// The general path: the nearest digits of the standard library and the full
// expansion at ties, as every report field was edited before the integer digits.
void BM_GeneralPathE15_7(benchmark::State& state) {
    Edit_Values(state, [](double x) { return Edit_E_General(x, 15, 7); });
}
BENCHMARK(BM_GeneralPathE15_7);

// The full decimal expansion, as every value was edited before.
void BM_ExactPathE15_7(benchmark::State& state) {
    Edit_Values(state, [](double x) { return Edit_E_Exact(x, 15, 7); });
}
BENCHMARK(BM_ExactPathE15_7);

}  // namespace
