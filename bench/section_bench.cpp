// The section stage of a moment-capacity run through TGO: 20 reinforced-
// concrete sections (drilled shafts and rectangular piles, one shaft with 300
// bars) x 100 axial thrusts x up to 150 curve points, with their report and
// plot records.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <vector>

#include "minimal_section_store.h"
#include "section_stage_input.h"
#include "tarvex/tarvex.h"

namespace {

namespace fs = std::filesystem;
using tarvex_bench::Section_Stage_Input;

void Write(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

void BM_SectionStage(benchmark::State& state) {
    std::string tmpl = (fs::temp_directory_path() / "tarvex-section-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        state.SkipWithError("scratch folder not available");
        return;
    }
    const fs::path dir = tmpl, here = fs::current_path();
    Write(dir / "NAMES.DAT", "in.dat\nout.txt\nplot.txt\nmsg.txt\n");
    Write(dir / "in.dat", Section_Stage_Input());
    fs::current_path(dir);
    for (auto _ : state) {
        // Curves of 150 points end with warning -305; any error is a failure.
        if (TGO(6030) > 0) {
            state.SkipWithError("the section stage did not end normally");
            break;
        }
    }
    fs::current_path(here);
    fs::remove_all(dir);
}
BENCHMARK(BM_SectionStage)->Unit(benchmark::kMillisecond)->Iterations(1);

// The sections of the benchmark as the engine slices them, with their thrusts.
struct MinimalStage {
    std::vector<tarvex_bench::MinimalSection> sections;
    std::vector<double> delta;
    std::vector<double> thrusts;  // kips
};

// Sliced by runs of one section and one thrust each; the thrusts (in section
// units) from a run of the whole input.
const MinimalStage& Minimal_Stage() {
    static const MinimalStage stage = [] {
        MinimalStage m;
        std::string tmpl = (fs::temp_directory_path() / "tarvex-section-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) return m;
        const fs::path dir = tmpl, here = fs::current_path();
        Write(dir / "NAMES.DAT", "in.dat\nout.txt\nplot.txt\nmsg.txt\n");
        fs::current_path(dir);
        Write(dir / "in.dat", Section_Stage_Input());
        if (TGO(6030) <= 0)
            for (int t = 1; t <= tarvex::g.sec.i_NumWorkThrusts; ++t) m.thrusts.push_back(tarvex::g.sec.WorkThrust(t));
        for (int s = 1; s <= 20 && !m.thrusts.empty(); ++s) {
            Write(dir / "in.dat", Section_Stage_Input(s, s, 1));
            if (TGO(6030) > 0) {
                m.sections.clear();
                break;
            }
            m.sections.push_back(tarvex_bench::Minimal_Section_Of_Store());
            m.delta.push_back(tarvex_bench::Minimal_Base_Increment(tarvex::g.pd.Section(1).rd_SectionDiameter, true));
        }
        fs::current_path(here);
        fs::remove_all(dir);
        return m;
    }();
    return stage;
}

// The same 2000 curves by the minimal computation alone: the numerical work of
// the section stage without its report, plot records and store.
void BM_MinimalSectionStage(benchmark::State& state) {
    const MinimalStage& m = Minimal_Stage();
    if (m.sections.size() != 20) {
        state.SkipWithError("the sections were not set up");
        return;
    }
    for (auto _ : state) {
        size_t points = 0;
        for (size_t s = 0; s < m.sections.size(); ++s)
            for (double T : m.thrusts) {
                const tarvex_bench::MinimalCurve c = tarvex_bench::Minimal_Curve(m.sections[s], T, m.delta[s]);
                points += c.points.size();
                benchmark::DoNotOptimize(c.capacity);
            }
        state.counters["points"] = double(points);
    }
}
BENCHMARK(BM_MinimalSectionStage)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
