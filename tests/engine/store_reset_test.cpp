// Store reset: after a run that touched few pages or a great many, the store
// equals a freshly constructed one byte for byte; so it does after the reset
// by the rows used (the one of WebAssembly) following a run of every example
// and test input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store.h"
#include "support/run_dir.h"

namespace tarvex {
namespace {

// Fills `bytes` bytes of the store from `offset` with a pattern, as a run would
// leave its values there.
void Scribble(size_t offset, size_t bytes) {
    unsigned char* p = reinterpret_cast<unsigned char*>(&g) + offset;
    for (size_t i = 0; i < bytes; ++i) p[i] = static_cast<unsigned char>(0x5A ^ i);
}

bool Equals_Fresh_Store() {
    const auto fresh = std::make_unique<Store>();
    return std::memcmp(&g, fresh.get(), sizeof(Store)) == 0;
}

TEST(StoreReset, FewTouchedPagesComeBackToTheResetState) {
    Reset_Store();
    Scribble(0, 64);
    Scribble(sizeof(Store) / 2, 10000);
    Scribble(sizeof(Store) - 100, 100);
    g.err.i_ErrorState = 205;
    g.soil.rd_XeqTop(3) = 12.5;
    Reset_Store();
    EXPECT_TRUE(Equals_Fresh_Store());
    EXPECT_EQ(g.soil.rd_XeqTop(3), kXeqNotComputed);
}

TEST(StoreReset, EveryPageTouchedComesBackToTheResetState) {
    Reset_Store();
    Scribble(0, sizeof(Store));
    Reset_Store();
    EXPECT_TRUE(Equals_Fresh_Store());
    // and again from the reset state, as the next call of a run starts
    Reset_Store();
    EXPECT_TRUE(Equals_Fresh_Store());
}

// The store's bytes that differ from a fresh store's: count and first offset.
std::string Differences_From_Fresh_Store() {
    const auto fresh = std::make_unique<Store>();
    const auto* a = reinterpret_cast<const unsigned char*>(&g);
    const auto* b = reinterpret_cast<const unsigned char*>(fresh.get());
    size_t count = 0, first = 0;
    for (size_t i = 0; i < sizeof(Store); ++i)
        if (a[i] != b[i] && count++ == 0) first = i;
    return count == 0 ? "" : std::to_string(count) + " bytes, the first at offset " + std::to_string(first);
}

TEST(StoreReset, RowsUsedResetAfterEveryInputGivesTheResetState) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (const char* folder : {"examples", "tests"})
        for (const auto& e : fs::recursive_directory_iterator(fs::path(TARVEX_SOURCE_DIR) / folder))
            if (e.path().extension() == ".dat" && e.path().filename() != "NAMES.DAT") inputs.push_back(e.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_GE(inputs.size(), 20u);
    for (const fs::path& in : inputs) {
        const tarvex_test::RunDir dir;
        dir.run(tarvex_test::Read_File(in));
        Reset_Store_By_Rows_Used();
        EXPECT_EQ(Differences_From_Fresh_Store(), "") << "after " << in.filename();
    }
}

TEST(StoreReset, RowsUsedResetClearsTheRowsReachedOfTheLargeArrays) {
    Reset_Store();
    g.pd.Section(3).rd_UserEIMoment(7, 150) = 1.5;
    g.pd.Section(3).rd_UserEIStiffness(100, 1) = 2.5;
    g.pd.Section(20).i_NumUserEIThrusts = 4;
    g.pd.rd_LRFDDist(100, 100) = 3.5;
    g.mct.Moment(20, 100, 150) = 4.5;
    g.mct.EI(1, 1, 1) = 5.5;
    g.mct.Curv(2, 50, 75) = 6.5;
    g.err.i_ErrorState = 205;
    g.soil.rd_XeqTop(3) = 12.5;
    Reset_Store_By_Rows_Used();
    EXPECT_EQ(Differences_From_Fresh_Store(), "");
    EXPECT_EQ(g.soil.rd_XeqTop(3), kXeqNotComputed);
}

}  // namespace
}  // namespace tarvex
