// Whole runs of piles whose soil gives little or no lateral support: a pile
// without soil ends with runtime error 11 in every input format instead of a
// deflection, while supported piles at the edges of the range (500 increments,
// a very short stiff pile, a long free length) are solved as before; and the
// user p-y curves of the earlier formats, given around a layer, support it as
// the same springs of an elastic subgrade do in the keyword format.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/plot_records.h"
#include "support/run_dir.h"

namespace tarvex_test {
namespace {

std::string Example(const std::string& name) { return Read_File(std::string(TARVEX_SOURCE_DIR) + "/examples/" + name); }

std::string Sub(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// A 24 in pipe pile, 60 ft long, with its head 20.125 ft above the ground: one
// user-input p-y layer from 20.125 to 75 ft whose two curves, straight lines of
// 1000 psi at 0 ft and 3000 psi at 1000 ft, lie outside it; a distributed load of
// 100 lb/in over the free length, a head shear and an axial thrust.
const std::string kPreviousFormat =
    "TARVEX5\nPipe pile with its head 20.125 ft above the ground, user curves around the layer\n"
    "1 4 0 0 0\n100 2 20.125 60.0 0.0\n"
    "0.0 24.0 2549.354 36.91371 29000000.0\n60.0 24.0 2549.354 36.91371 29000000.0\n"
    "1 0 0 2 0\n14 20.125 75.0 0.0 0.0\n"
    "0.0 2\n0.0 0.0\n100.0 100000.0\n1000.0 2\n0.0 0.0\n100.0 300000.0\n"
    "2 1 0\n0.0 100.0\n241.5 100.0\n1\n1 15000.0 0.0 50000.0\n0\n5 1 0\n100 1.0E-5 100.0\n";

std::string Untagged(const std::string& previous) {
    return Sub(previous.substr(previous.find('\n') + 1), "14 20.125 75.0 0.0 0.0\n", "14 20.125 75.0 0.0\n");
}

// The keyword twin: an elastic subgrade with the springs the curves give at the
// layer top and bottom, k = 1000 + 2 z psi at z ft: Es = k / 24 in.
std::string Keyword_Twin(const std::string& es_top, const std::string& es_bottom) {
    std::string text = Example("soft_clay_free_head_us.dat");
    text.replace(text.find("SOIL LAYERS"), std::string::npos,
                 "SOIL LAYERS\n1\n13 20.125 75.0\n62.4 " + es_top + "\n62.4 " + es_bottom +
                     "\nLOADING\n1\n1 1 15000.0 0.0 50000.0 1\n2\n1 0.0 100.0\n2 241.5 100.0\nEND\n");
    return text;
}

// The same pile without any soil resistance: curves of p = 0, or a subgrade of 0.
std::string Without_Soil(const std::string& previous) {
    return Sub(Sub(previous, "100.0 100000.0\n", "100.0 0.0\n"), "100.0 300000.0\n", "100.0 0.0\n");
}

TEST(LateralSupportRun, APileWithoutSoilEndsWithRuntimeError11InEveryFormat) {
    const struct { const char* format; std::string input; } cases[] = {
        {"keyword", Keyword_Twin("0.0", "0.0")},
        {"TARVEX5", Without_Soil(kPreviousFormat)},
        {"untagged", Untagged(Without_Soil(kPreviousFormat))},
    };
    const std::string block = "**** Runtime Error No. 11 ****\n\nProblem:  Solution failed due to small pivot value.\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        RunDir d;
        EXPECT_EQ(d.run(c.input), 211) << d.report();
        EXPECT_NE(d.report().find(block), std::string::npos);
        EXPECT_NE(d.msg().find(block), std::string::npos);
        EXPECT_EQ(d.report().find("Computed Values of Pile Loading and Deflection"), std::string::npos);
        EXPECT_EQ(d.msg().find("The convergence criteria have been met"), std::string::npos);
        EXPECT_EQ(d.msg().find("The analysis ended normally"), std::string::npos);
    }
}

// Deflection and moment of every node, against the largest of each.
void Expect_Same_Response(const std::string& plot, const std::string& twin_plot, double tolerance) {
    const auto a = Nodal_Records(plot), b = Nodal_Records(twin_plot);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t j : {size_t(1), size_t(2)}) {
        double largest = 0.0;
        for (const auto& r : b) largest = std::max(largest, std::fabs(r[j]));
        ASSERT_GT(largest, 0.0);
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(a[i][j], b[i][j], tolerance * largest) << "node " << i + 1 << " value " << j;
    }
}

TEST(LateralSupportRun, UserCurvesAroundALayerSupportItLikeTheSameElasticSubgrade) {
    RunDir twin;
    // k = 1040.25 psi at 20.125 ft and 1150 psi at 75 ft
    ASSERT_EQ(twin.run(Keyword_Twin("43.34375", "47.916666666667")), 0) << twin.report();
    for (const std::string& input : {kPreviousFormat, Untagged(kPreviousFormat)}) {
        SCOPED_TRACE(input.substr(0, 7));
        RunDir d;
        ASSERT_EQ(d.run(input), 0) << d.report();
        Expect_Same_Response(d.plot(), twin.plot(), 0.001);
        EXPECT_NE(d.report().find("Output Verification: Computed forces and moments are within specified "
                                  "convergence limits."),
                  std::string::npos);
    }
}

// Supported piles at the edges of the range: the solution is refused only where
// the soil gives no support, never for these.
TEST(LateralSupportRun, StiffSoftAndLongFreePilesAreSolved) {
    const std::string example = Example("soft_clay_free_head_us.dat");
    const std::string short_pipe = "SECTIONS\n1\n1\n11\n5.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371\n36.91371\n"
                                   "2549.354\n2549.354\n";
    const std::string short_pile =
        Sub(example.substr(0, example.find("SECTIONS")) + short_pipe + example.substr(example.find("SOIL LAYERS")),
            "1 1 15000.0 0.0 50000.0 1", "1 1 500.0 0.0 0.0 1");
    const std::string long_pipe = Sub(short_pipe, "\n5.0\n", "\n100.0\n");
    const std::string free_length =
        Sub(example.substr(0, example.find("SECTIONS")) + long_pipe + example.substr(example.find("SOIL LAYERS")),
            "1 0.0 70.0\n", "1 50.0 110.0\n");
    const struct { const char* name; std::string fine, coarse; double tolerance; } cases[] = {
        {"500 increments", Sub(example, "Increments 100", "Increments 500"), example, 0.01},
        {"a 5 ft pile, 500 increments", Sub(short_pile, "Increments 100", "Increments 500"), short_pile, 0.01},
        {"50 ft of free length, 500 increments", Sub(free_length, "Increments 100", "Increments 500"), free_length,
         0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunDir fine, coarse;
        ASSERT_EQ(fine.run(c.fine), 0) << fine.report();
        ASSERT_EQ(coarse.run(c.coarse), 0) << coarse.report();
        EXPECT_NE(fine.report().find("Output Verification: Computed forces and moments are within specified "
                                     "convergence limits."),
                  std::string::npos);
        // The head deflection converges with the increments.
        const double y_fine = Nodal_Records(fine.plot())[0][1], y_coarse = Nodal_Records(coarse.plot())[0][1];
        EXPECT_NEAR(y_fine, y_coarse, c.tolerance * std::fabs(y_coarse));
    }
}

}  // namespace
}  // namespace tarvex_test
