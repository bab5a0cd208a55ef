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

}  // namespace
