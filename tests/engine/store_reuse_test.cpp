// Store reset across calls: a hundred calls of TGO in one process, over every
// example and test input in shuffled order, each give the three files that a
// fresh process gives for that input.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/host_run.h"
#include "support/run_dir.h"
#include "tarvex/tarvex.h"

namespace tarvex_test {
namespace {

namespace fs = std::filesystem;

constexpr int kCalls = 100;

// The problem files under examples/ and tests/, in name order.
std::vector<fs::path> Problem_Files() {
    std::vector<fs::path> files;
    for (const char* folder : {"examples", "tests"})
        for (const auto& e : fs::recursive_directory_iterator(fs::path(TARVEX_SOURCE_DIR) / folder))
            if (e.path().extension() == ".dat" && e.path().filename() != "NAMES.DAT") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Calls TGO in `dir`, dated like the host's runs.
int Call_In(const fs::path& dir) {
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    const int rc = TGO(6030);
    fs::current_path(here);
    return rc;
}

TEST(StoreReuse, HundredCallsInShuffledOrderGiveTheFilesOfFreshRuns) {
    const RunDir root;
    const std::vector<fs::path> inputs = Problem_Files();
    ASSERT_GE(inputs.size(), 20u);
    // Every input once in a fresh process: the files to compare with.
    for (const fs::path& in : inputs)
        Run_Host(root.path(), "run '" + in.string() + "' --out 'fresh/" + in.stem().string() + "'");

    std::vector<size_t> order;
    std::mt19937 rng(24);
    while (order.size() < size_t(kCalls)) {
        std::vector<size_t> round(inputs.size());
        for (size_t i = 0; i < round.size(); ++i) round[i] = i;
        std::shuffle(round.begin(), round.end(), rng);
        order.insert(order.end(), round.begin(), round.end());
    }
    order.resize(kCalls);

    int differ = 0;
    for (size_t i : order) {
        const std::string name = inputs[i].stem().string();
        const fs::path fresh = root.path() / "fresh" / name, reused = root.path() / "reused" / name;
        fs::create_directories(reused);
        // the same NAMES.DAT at the same depth names the same input and outputs
        fs::copy_file(fresh / "NAMES.DAT", reused / "NAMES.DAT", fs::copy_options::overwrite_existing);
        Call_In(reused);
        for (const char* ext : {".out", ".plt", ".msg"}) {
            const bool same = Read_File(fresh / (name + ext)) == Read_File(reused / (name + ext));
            EXPECT_TRUE(same) << name << ext << " differs from the fresh run";
            differ += !same;
            fs::remove(reused / (name + ext));
        }
        if (differ > 6) break;
    }
}

}  // namespace
}  // namespace tarvex_test
