// Times calls of TGO in this process for the comparison with the WebAssembly
// engine (bench/wasm/wasm_vs_native.mjs builds and runs it):
//
//   tgo_calls INPUT N           N calls on the problem file INPUT
//   tgo_calls section-stage N   N calls on the section stage benchmark's input
//   tgo_calls reset N           N calls without NAMES.DAT: the reset and runtime error 2
//   tgo_calls --print section-stage   the section stage benchmark's input
//
// Each call runs in a scratch folder that holds NAMES.DAT and the input; one
// line per call gives its CPU time in milliseconds.
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "../section_stage_input.h"
#include "tarvex/tarvex.h"

namespace fs = std::filesystem;

namespace {

double Cpu_Ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::string Input_Text(const std::string& name) {
    if (name == "section-stage") return tarvex_bench::Section_Stage_Input();
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--print") {
        std::cout << Input_Text(argv[2]);
        return 0;
    }
    if (argc != 3) {
        std::cerr << "usage: tgo_calls INPUT|section-stage|reset N\n";
        return 2;
    }
    const std::string name = argv[1];
    const int calls = std::atoi(argv[2]);
    std::string dir = (fs::temp_directory_path() / "tarvex-wasm-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 1;
    if (name != "reset") {
        std::ofstream(fs::path(dir) / "NAMES.DAT", std::ios::binary) << "in.dat\nout.txt\nplot.txt\nmsg.txt\n";
        std::ofstream(fs::path(dir) / "in.dat", std::ios::binary) << Input_Text(name);
    }
    fs::current_path(dir);
    for (int i = 0; i < calls; ++i) {
        const double start = Cpu_Ms();
        const int rc = TGO(6030);
        std::fprintf(stderr, "%.4f %d\n", Cpu_Ms() - start, rc);
    }
    fs::current_path("/");
    fs::remove_all(dir);
    return 0;
}
