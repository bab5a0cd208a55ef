// The input stage's last steps: contiguous layer tops and the conversion of
// US customary input to the internal units of the analysis.
#include <gtest/gtest.h>

#include "engine/store.h"
#include "input/input_checks.h"

namespace tarvex_test {
namespace {

using namespace tarvex;

// With all kMaxLayers layers in use, the first top is expected to come from the ground line (0.5)
// and each later top from the bottom of the layer above, so the last layer's top is 2 (kMaxLayers
// - 1); this reaches the last slot of the layer arrays.
TEST(Layers, TopsMadeContiguousWithEveryLayerInUse) {
    Reset_Store();
    ProblemData& pd = g.pd;
    pd.i_Number_of_Layers = kMaxLayers;
    for (int k = 1; k <= kMaxLayers; ++k) pd.XLayerBottom(k) = 2.0 * k;
    pd.XGround = 0.5;
    Make_Layer_Tops_Contiguous();
    EXPECT_EQ(pd.XLayerTop(1), 0.5);
    EXPECT_EQ(pd.XLayerTop(kMaxLayers), 2.0 * (kMaxLayers - 1));
}

class ConvertInputUnits : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Store();
        ProblemData& pd = g.pd;
        // US customary units are what triggers conversion; the expected results are the lengths
        // times 12 (50 to 600), the unit weights divided by 1728 (1728 to 1) and the soft-clay
        // strengths divided by 144 (1440 to 10).
        pd.IUNITS = kUnitsUS;
        pd.i_NumSections = 1;
        pd.Section(1).rd_SectionLength = 50.0;
        pd.rd_PileLength = 50.0;
        pd.i_NumPilePoints = 2;
        pd.rd_PilePointX(2) = 50.0;
        pd.i_Number_of_Layers = 2;
        pd.i_SoilLayer_py_Type(1) = kSoftClay;
        pd.i_SoilLayer_py_Type(2) = kWeakRock;
        pd.XLayerTop(1) = 2.0;
        pd.XLayerBottom(1) = 10.0;
        pd.XLayerTop(2) = 10.0;
        pd.XLayerBottom(2) = 60.0;
        pd.XGround = 2.0;
        pd.i_NumProfilePoints = pd.i_NumGammaPts = 4;
        // Depth 10 appears twice so that points 1 and 2 describe layer 1 and points 3 and 4 layer
        // 2; the test expects the two points at depth 10 to be converted differently, by the p-y
        // type of their layer.
        const double depth[4] = {2.0, 10.0, 10.0, 60.0};
        for (int j = 1; j <= 4; ++j) {
            pd.rd_ProfileDepth(j) = pd.rd_GammaDepth(j) = depth[j - 1];
            pd.rd_ProfileGamma(j) = 1728.0;
            pd.rd_ProfileStrength(j) = 1440.0;
        }
        pd.i_NumPYOutDepths = 1;
        pd.rd_PYOutDepth(1) = 5.0;
        pd.i_NumDistLoadPts = 2;
        pd.rd_DistLoadDepth(2) = 24.0;
    }
};

TEST_F(ConvertInputUnits, USCustomaryInputIsConvertedToPoundsAndInches) {
    Convert_Input_Units();
    const ProblemData& pd = g.pd;
    EXPECT_EQ(pd.Section(1).rd_SectionLength, 600.0);
    EXPECT_EQ(pd.rd_PileLength, 600.0);
    EXPECT_EQ(pd.rd_PilePointX(2), 600.0);
    EXPECT_EQ(pd.XLayerTop(1), 24.0);
    EXPECT_EQ(pd.XLayerBottom(2), 720.0);
    EXPECT_EQ(pd.XGround, 24.0);
    EXPECT_EQ(pd.rd_ProfileDepth(4), 720.0);
    EXPECT_EQ(pd.rd_GammaDepth(3), 120.0);
    EXPECT_EQ(pd.rd_PYOutDepth(1), 60.0);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(pd.rd_ProfileGamma(j), 1.0);
    EXPECT_EQ(pd.rd_ProfileStrength(1), 10.0);   // soft clay: psf to psi
    EXPECT_EQ(pd.rd_ProfileStrength(2), 10.0);
    EXPECT_EQ(pd.rd_ProfileStrength(3), 1440.0); // weak rock: qu stays in psi
    EXPECT_EQ(pd.rd_ProfileStrength(4), 1440.0);
    EXPECT_EQ(pd.rd_DistLoadDepth(2), 24.0);     // distributed-load depths are given in inches
}

TEST_F(ConvertInputUnits, SIAndGenericInputIsLeftAsGiven) {
    for (int units : {kUnitsSI, kUnitsGeneric}) {
        // The fixture's SetUp has already run once, but calling it again restores the US values
        // before each unit system is set, so the second pass does not start from whatever the
        // first left behind.
        SetUp();
        g.pd.IUNITS = units;
        Convert_Input_Units();
        EXPECT_EQ(g.pd.rd_PileLength, 50.0);
        EXPECT_EQ(g.pd.rd_ProfileGamma(1), 1728.0);
        EXPECT_EQ(g.pd.rd_ProfileStrength(1), 1440.0);
    }
}

}  // namespace
}  // namespace tarvex_test
