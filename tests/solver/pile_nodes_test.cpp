// Pile discretisation: node placement, properties along a tapered pile, layer
// assignment, distributed loads, soil movements and the thin-layer error.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/soil_fixture.h"
#include "soil/py_protocol.h"
#include "soil/soil_profile.h"
#include "solver/pile_nodes.h"

namespace tarvex_test {
namespace {

using namespace tarvex;

// Fills the 1-based depth and intensity tables in the order given and sets the point count to the
// number of pairs, so an empty list leaves no distributed load.
void Set_Dist_Load(std::initializer_list<std::pair<double, double>> pts) {
    int j = 0;
    for (auto [z, w] : pts) {
        ++j;
        g.pd.rd_DistLoadDepth(j) = z;
        g.pd.rd_DistLoad(j) = w;
    }
    g.pd.i_NumDistLoadPts = j;
}

// With h = 50 / 100 = 0.5, node i lies at xa = (i - 1) h, so node 37 sits at 18 and node 101 at
// the tip; with no batter the vertical depth xv equals xa, and the single layer holds every node
// from head to tip.
TEST(NodePlacement, FiftyWithOneHundredIncrements) {
    Set_Up_Soil(kUnitsUS, 50.0, 12.0, 100, {{kSoftClay, 0.0, 50.0, 1, 1}});
    Place_Nodes(g.pd.rd_PileLength, false);
    const PileNode& nd = g.nodes;
    EXPECT_EQ(nd.i_NumNodes, 101);
    EXPECT_EQ(nd.rd_IncrementLength, 0.5);
    EXPECT_EQ(nd.xa(101), 50.0);
    EXPECT_EQ(nd.xa(37), 18.0);
    EXPECT_EQ(nd.xv(37), 18.0);
    EXPECT_EQ(nd.EI(50), 3.0E9);
    EXPECT_EQ(nd.i_TopNodeInLayer(1), 1);
    EXPECT_EQ(nd.i_BottomNodeInLayer(1), 101);
}

TEST(NodePlacement, TipNodeIsThePileTipItself) {
    // 100 x (3.3 / 100) is not 3.3 in floating point.
    Set_Up_Soil(kUnitsUS, 3.3, 12.0, 100, {{kSoftClay, 0.0, 3.3, 1, 1}});
    // Guards the premise: if the product happened to equal 3.3, the test would no longer show that
    // the tip node is placed at the length itself rather than at 100 h.
    ASSERT_NE(100.0 * (3.3 / 100), 3.3);
    Set_Dist_Load({{0.0, 7.0}, {3.3, 7.0}});
    Place_Nodes(g.pd.rd_PileLength, false);
    EXPECT_EQ(g.nodes.xa(101), 3.3);
    // The constant 7 must hold at the head, mid-pile and tip nodes alike, which it does only if
    // the tip node's tributary length ends exactly at the load's last depth.
    EXPECT_NEAR(g.nodes.W(101), 7.0, 1e-12);  // not half of it
    EXPECT_DOUBLE_EQ(g.nodes.W(1), 7.0);
    EXPECT_NEAR(g.nodes.W(50), 7.0, 1e-12);
}

TEST(NodePlacement, TipNodeLiesAtTheTipInVerticalDepthToo) {
    // 187 x (1.5 / 187) exceeds 1.5 in floating point: a tip node below the
    // deepest profile point would stop the soil lookups with an input error.
    Set_Up_Soil(kUnitsSI, 1.5, 0.3, 187, {{kSoftClay, 0.0, 1.5, 10.0, 20.0, 8.0, 9.0}});
    // Guards the premise that 187 h overshoots the pile length; the placed tip node must still sit
    // at 1.5, be the bottom node of the only layer, and let the lookup at that depth finish
    // without an error state.
    ASSERT_GT(187.0 * (1.5 / 187), 1.5);
    Place_Nodes(g.pd.rd_PileLength, false);
    const PileNode& nd = g.nodes;
    EXPECT_EQ(nd.xv(188), 1.5);
    EXPECT_EQ(nd.i_BottomNodeInLayer(1), 188);
    EXPECT_DOUBLE_EQ(fn_GammaAvg(nd.xv(188)), 8.5);
    EXPECT_EQ(g.err.i_ErrorState, 0);
}

TEST(NodePlacement, BatteredPileIsAssignedToLayersByVerticalDepth) {
    Set_Up_Soil(kUnitsUS, 60.0, 12.0, 60, {{kSoftClay, 0.0, 30.0, 1, 1}, {kSoftClay, 30.0, 60.0, 1, 1}});
    // With a batter of 10 degrees in radians, xv = xa cos(angle), so at h = 1 node 41 (xa = 40)
    // lies at 0.98481 x 40 in vertical depth.
    g.pd.rd_BatterAngle = 0.174533;  // 10 degrees
    Place_Nodes(g.pd.rd_PileLength, false);
    const PileNode& nd = g.nodes;
    EXPECT_NEAR(nd.xv(41), 0.98481 * 40.0, 1e-4);
    EXPECT_EQ(nd.xa(41), 40.0);
    // xv >= 30 first at xa = 31 (xv = 30.53); xa = 30 gives xv = 29.54.
    EXPECT_EQ(nd.i_TopNodeInLayer(2), 32);
    EXPECT_EQ(nd.i_BottomNodeInLayer(1), 31);
    // The tip node, 61, closes the lower layer even though its vertical depth is short of the
    // layer's bottom at 60.
    EXPECT_EQ(nd.i_BottomNodeInLayer(2), 61);
}

// Two sections: 0-20 uniform, 20-50 tapered in width, inertia, modulus and area.
void Set_Tapered_Pile() {
    // The two points at x = 20 share a depth, giving a step between the uniform upper section and
    // the lower one, which tapers from 24 to 12 in width; arrays are 1-based, so point j takes
    // element j - 1.
    Set_Up_Soil(kUnitsUS, 50.0, 24.0, 100, {{kSoftClay, 0.0, 50.0, 1, 1}});
    ProblemData& pd = g.pd;
    pd.i_NumSections = 2;
    pd.i_NumPilePoints = 4;
    const double X[4] = {0, 20, 20, 50}, D[4] = {24, 24, 24, 12}, I[4] = {1000, 1000, 800, 200},
                 E[4] = {3e6, 3e6, 4e6, 2e6}, A[4] = {100, 100, 90, 30}, P[4] = {5, 5, 8, 2};
    for (int j = 1; j <= 4; ++j) {
        pd.rd_PilePointX(j) = X[j - 1], pd.rd_PilePointDiam(j) = D[j - 1], pd.rd_PilePointI(j) = I[j - 1];
        pd.rd_PilePointE(j) = E[j - 1], pd.rd_PilePointArea(j) = A[j - 1], pd.rd_PilePointPoleWidth(j) = P[j - 1];
    }
}

TEST(PileProperties, EachSectionAndTheBoundaryBetweenThem) {
    Set_Tapered_Pile();
    struct Case {
        double x;
        const char* where;
        PileProperties expected;
    };
    // Section 1 is uniform: E I = 3e9. Section 2 tapers from 3.2e9 to 0.4e9, and
    // its stiffness is the product interpolated, not E times I interpolated.
    const Case cases[] = {
        {0.0, "head", {24.0, 5.0, 1000.0, 100.0, 3.0e9}},
        {10.0, "inside the uniform section", {24.0, 5.0, 1000.0, 100.0, 3.0e9}},
        {20.0, "boundary: top of the lower section", {24.0, 5.0, 800.0, 90.0, 3.2e9}},
        {35.0, "halfway down the tapered section", {18.0, 5.0, 500.0, 60.0, (3.2e9 + 0.4e9) / 2}},
        {50.0, "tip", {12.0, 5.0, 200.0, 30.0, 0.4e9}},
        {60.0, "below the last point", {12.0, 5.0, 200.0, 30.0, 0.4e9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const PileProperties at = Pile_Properties_At(c.x);
        EXPECT_DOUBLE_EQ(at.width, c.expected.width);
        EXPECT_DOUBLE_EQ(at.inertia, c.expected.inertia);
        EXPECT_DOUBLE_EQ(at.area, c.expected.area);
        // At 35, halfway down the lower section, each property is the mean of its two end values,
        // e.g. inertia (800 + 200) / 2 = 500 and area (90 + 30) / 2 = 60.
        EXPECT_DOUBLE_EQ(at.EI, c.expected.EI);
        // Only interpolation sets the pole width: at a point the last one stands
        // (here 5 from x = 10, then 5 again from x = 35).
        EXPECT_DOUBLE_EQ(at.pole_width, c.expected.pole_width);
    }
}

// The pole width is kept between calls, so these checks depend on their order: at 45, 25/30 of the
// way from 8 to 2, it is 8 - 6 x 25/30 = 3; the point at 20 keeps that 3; at 25 it becomes 8 - 6 x
// 5/30 = 7, and the tip at 50 keeps 7.
TEST(PileProperties, APropertyPointKeepsThePoleWidthOfTheLastInterpolation) {
    Set_Tapered_Pile();
    EXPECT_DOUBLE_EQ(Pile_Properties_At(45.0).pole_width, 3.0);
    EXPECT_DOUBLE_EQ(Pile_Properties_At(20.0).pole_width, 3.0);  // the boundary takes no width of its own
    EXPECT_DOUBLE_EQ(Pile_Properties_At(25.0).pole_width, 7.0);
    EXPECT_DOUBLE_EQ(Pile_Properties_At(50.0).pole_width, 7.0);
    // The problem's own points give no pole width at a point, and keep none.
    EXPECT_FALSE(Pile_Point_Properties(g.pd, 20.0).interpolated);
    EXPECT_TRUE(Pile_Point_Properties(g.pd, 45.0).interpolated);
    // Calling Pile_Point_Properties directly leaves the kept width alone: the tip still shows the
    // 7 from x = 25, not a value from x = 45.
    EXPECT_DOUBLE_EQ(Pile_Properties_At(50.0).pole_width, 7.0);
}

TEST(PileProperties, NodesTakeTheirSections) {
    Set_Tapered_Pile();
    Place_Nodes(g.pd.rd_PileLength, false);
    const PileNode& nd = g.nodes;
    EXPECT_EQ(nd.i_NodeSection(1), 1);
    EXPECT_EQ(nd.i_NodeSection(41), 1);  // xa = 20, the bottom of section 1
    EXPECT_EQ(nd.i_NodeSection(42), 2);
    EXPECT_EQ(nd.i_NodeSection(101), 2);
    EXPECT_EQ(nd.EI(41), 3.2e9);         // while its stiffness is the lower section's
    // Node 71 is at xa = 35 (h = 0.5), halfway down the lower section, so its stiffness is (3.2e9
    // + 0.4e9) / 2.
    EXPECT_DOUBLE_EQ(nd.EI(71), 1.8e9);
}

TEST(DistributedLoad, ConstantOverThePileIsTheSameAtEveryNode) {
    Set_Up_Soil(kUnitsUS, 50.0, 12.0, 50, {{kSoftClay, 0.0, 50.0, 1, 1}});
    Set_Dist_Load({{0.0, 4.0}, {50.0, 4.0}});
    Place_Nodes(g.pd.rd_PileLength, false);
    for (int i : {1, 2, 25, 50, 51}) {
        EXPECT_DOUBLE_EQ(g.nodes.W(i), 4.0) << i;
        // With no other nodal load, q equals the distributed load W at every node, the head and
        // tip included.
        EXPECT_DOUBLE_EQ(g.nodes.q(i), 4.0) << i;
    }
}

TEST(DistributedLoad, TributaryAverages) {
    Set_Up_Soil(kUnitsUS, 50.0, 12.0, 50, {{kSoftClay, 0.0, 50.0, 1, 1}});
    // Setting h = 1 directly makes each node's tributary length run from half an increment above
    // it to half an increment below it.
    g.nodes.rd_IncrementLength = 1.0;
    Set_Dist_Load({{10.0, 100.0}, {50.0, 100.0}});
    EXPECT_DOUBLE_EQ(Nodal_Distributed_Load(10.0), 50.0);  // starts at the node: half its intensity
    EXPECT_EQ(Nodal_Distributed_Load(9.0), 0.0);
    EXPECT_DOUBLE_EQ(Nodal_Distributed_Load(11.0), 100.0);
    EXPECT_DOUBLE_EQ(Nodal_Distributed_Load(50.0), 100.0);  // the tip: half a tributary length
    Set_Dist_Load({{10.25, 100.0}, {40.7, 100.0}});            // starting and ending between nodes
    // Node 10 spans 9.5 to 10.5, but the load starts at 10.25, so only 0.25 of its length carries
    // 100, which averages to 25; node 41 (40.5 to 41.5) is loaded only to 40.7, giving 100 x 0.2 =
    // 20.
    EXPECT_DOUBLE_EQ(Nodal_Distributed_Load(10.0), 25.0);
    EXPECT_EQ(Nodal_Distributed_Load(9.0), 0.0);
    EXPECT_DOUBLE_EQ(Nodal_Distributed_Load(11.0), 100.0);
    EXPECT_NEAR(Nodal_Distributed_Load(41.0), 20.0, 1e-12);
    Set_Dist_Load({{10.0, 100.0}, {50.0, 100.0}});
    // A linear rise to a step at 20 and a plateau beyond.
    Set_Dist_Load({{10.0, 0.0}, {20.0, 100.0}, {20.0, 300.0}, {30.0, 300.0}});
    // Over 14.5 to 15.5 the linear rise from 0 at 10 to 100 at 20 averages to its midpoint value,
    // 50.
    EXPECT_DOUBLE_EQ(Nodal_Distributed_Load(15.0), 50.0);
    EXPECT_DOUBLE_EQ(Nodal_Distributed_Load(20.0), (95.0 + 100.0) / 2 * 0.5 + 300.0 * 0.5);
    // Node 30 spans 29.5 to 30.5, but the plateau of 300 ends at 30, so half its length is loaded:
    // 150; node 31 lies wholly below the table and gets nothing.
    EXPECT_DOUBLE_EQ(Nodal_Distributed_Load(30.0), 150.0);
    EXPECT_EQ(Nodal_Distributed_Load(31.0), 0.0);
    g.pd.i_NumDistLoadPts = 0;
    // With no points left in the table, any node gets zero.
    EXPECT_EQ(Nodal_Distributed_Load(15.0), 0.0);
}

// Same pattern as Set_Dist_Load, for the table of depths and soil movements.
void Set_Soil_Movement(std::initializer_list<std::pair<double, double>> pts) {
    int j = 0;
    for (auto [d, m] : pts) {
        ++j;
        g.pd.rd_SoilMoveDepth(j) = d;
        g.pd.rd_SoilMove(j) = m;
    }
    g.pd.i_NumSoilMovePts = j;
}

TEST(SoilMovement, InterpolatedWithTheMeanAtARepeatedDepth) {
    Set_Up_Soil(kUnitsUS, 12.0, 12.0, 48, {{kSoftClay, 0.0, 12.0, 1, 1}});  // h = 0.25
    Set_Soil_Movement({{1.0, 0.0}, {5.0, 1.0}, {5.0, 3.0}, {10.0, 0.0}});
    Place_Nodes(g.pd.rd_PileLength, false);
    const PileNode& nd = g.nodes;
    EXPECT_EQ(nd.ys(1), 0.0);                 // above the table
    // Node 13 (xa = 3) lies halfway between the points at 1 (movement 0) and 5 (movement 1), so it
    // gets 0.5.
    EXPECT_DOUBLE_EQ(nd.ys(13), 0.5);         // xa = 3
    EXPECT_DOUBLE_EQ(nd.ys(21), 2.0);         // xa = 5: the mean of the two movements
    // Below the repeated depth the interpolation starts from the second movement at 5: at 7.5,
    // halfway from 3 to 0, that gives 1.5.
    EXPECT_DOUBLE_EQ(nd.ys(31), 1.5);         // xa = 7.5
    EXPECT_EQ(nd.ys(45), 0.0);                // xa = 11, below the table
    Set_Soil_Movement({{5.0, 1.0}, {5.0, 3.0}, {10.0, 0.0}});
    // Recomputing with the repeated depth as the table's first point must still give the mean at 5
    // and the same interpolation below it.
    Nodal_Soil_Movement(nd.i_NumNodes);
    EXPECT_DOUBLE_EQ(nd.ys(21), 2.0);
    EXPECT_DOUBLE_EQ(nd.ys(31), 1.5);
}

TEST(Layers, BoundaryNodeGoesToTheLowerLayerAndAThinLayerHoldsNone) {
    Set_Up_Soil(kUnitsUS, 50.0, 12.0, 50,
                {{kSoftClay, 5.0, 10.0, 1, 1}, {kSoftClay, 10.0, 30.2, 1, 1}, {kSand, 30.2, 30.7, 1, 1},
                 {kSoftClay, 30.7, 60.0, 1, 1}});
    Place_Nodes(g.pd.rd_PileLength, false);
    const PileNode& nd = g.nodes;
    EXPECT_EQ(nd.i_TopNodeInLayer(1), 6);  // nodes above the ground belong to no layer
    EXPECT_EQ(nd.i_BottomNodeInLayer(1), 10);
    // With h = 1, node i is at xa = i - 1; node 11 sits exactly on the boundary at 10 and is taken
    // by the lower layer, so layer 1 ends at node 10.
    EXPECT_EQ(nd.i_TopNodeInLayer(2), 11);  // xa = 10, on the boundary
    EXPECT_EQ(nd.i_BottomNodeInLayer(2), 31);
    // Layer 3, 30.2 to 30.7, contains no node position, so both of its node indices stay 0, and
    // layer 4 starts at node 32 (xa = 31).
    EXPECT_EQ(nd.i_TopNodeInLayer(3), 0);
    EXPECT_EQ(nd.i_BottomNodeInLayer(3), 0);
    EXPECT_EQ(nd.i_TopNodeInLayer(4), 32);
    EXPECT_EQ(nd.i_BottomNodeInLayer(4), 51);
}

TEST(Layers, RequestedDepthsAreAssignedByAxialDistance) {
    Set_Up_Soil(kUnitsUS, 50.0, 12.0, 50, {{kSoftClay, 0.0, 8.0, 1, 1}, {kSoftClay, 8.0, 50.0, 1, 1}});
    PileNode& nd = g.nodes;
    nd.xa(1) = 5.0, nd.xa(2) = 10.0, nd.xa(3) = 20.0;
    // Only the first three entries of xa are assigned: 5 falls in layer 1, while 10 and 20 both
    // fall in layer 2, whose top is at 8.
    Assign_Depths_To_Layers(3);
    EXPECT_EQ(nd.i_TopNodeInLayer(1), 1);
    EXPECT_EQ(nd.i_BottomNodeInLayer(1), 1);
    EXPECT_EQ(nd.i_TopNodeInLayer(2), 2);
    EXPECT_EQ(nd.i_BottomNodeInLayer(2), 3);
}

TEST(Layers, UnreachedLaterLayersWriteTheDiagnosticLines) {
    // The profile leaves a gap between 10 and 20 in which the 15-long pile ends, so the later
    // layer holds no node; layer 1's bottom index is then set to -1 and the diagnostic lines go to
    // the report.
    Set_Up_Soil(kUnitsUS, 15.0, 12.0, 40, {{kSoftClay, 0.0, 10.0, 1, 1}, {kSoftClay, 20.0, 30.0, 1, 1}});
    CapturedRun out;
    Place_Nodes(g.pd.rd_PileLength, false);
    EXPECT_EQ(g.nodes.i_BottomNodeInLayer(1), -1);
    EXPECT_EQ(out.report.text(), Text_Of({"ERROR 2 in computing i_BottomNodeInLayer", "Num_Nodes_To_Assign = 41",
                                          "ilayer = 1", "klayer = 2", "jlayer = 2", "i_Number_of_Layers = 2"}));
}

TEST(StartingModuli, ZeroAboveTheGround) {
    Set_Up_Soil(kUnitsUS, 50.0, 12.0, 50, {{kSoftClay, 5.0, 50.0, 1, 1}});
    Place_Nodes(g.pd.rd_PileLength, false);
    Set_Starting_Soil_Moduli();
    // Nodes 1 to 5 (xa 0 to 4) lie above the layer top at 5 and get no soil modulus; node 6, at
    // the ground, and the tip node get the starting value.
    EXPECT_EQ(g.nodes.Es(5), 0.0);
    EXPECT_EQ(g.nodes.Es(6), 50000.0);
    EXPECT_EQ(g.nodes.Es(51), 50000.0);
}

TEST(LRFDLoads, TypeSumsFactoredLoadsAndTheirBlock) {
    Set_Up_Soil(kUnitsUS, 4.0, 12.0, 4, {{kSoftClay, 0.0, 4.0, 1, 1}});  // h = 1
    ProblemData& pd = g.pd;
    pd.i_NumLRFDLoads = 3;
    pd.i_LRFDLoadType(1) = 1, pd.i_LRFDNumDist(1) = 2;
    pd.rd_LRFDDistDepth(1, 1) = 0.0, pd.rd_LRFDDist(1, 1) = 10.0;
    pd.rd_LRFDDistDepth(2, 1) = 4.0, pd.rd_LRFDDist(2, 1) = 10.0;
    pd.i_LRFDLoadType(2) = 1, pd.i_LRFDNumDist(2) = 2;  // a second dead load group adds to the first
    pd.rd_LRFDDistDepth(1, 2) = 0.0, pd.rd_LRFDDist(1, 2) = 2.0;
    pd.rd_LRFDDistDepth(2, 2) = 4.0, pd.rd_LRFDDist(2, 2) = 2.0;
    pd.i_LRFDLoadType(3) = 5, pd.i_LRFDNumDist(3) = 2;  // wind on the upper half
    pd.rd_LRFDDistDepth(1, 3) = 0.0, pd.rd_LRFDDist(1, 3) = 4.0;
    pd.rd_LRFDDistDepth(2, 3) = 2.0, pd.rd_LRFDDist(2, 3) = 4.0;
    // The load factors are indexed by load type and then by load case: 1.25 on dead loads and 1.5
    // on wind for case 1.
    pd.rd_LoadFactor(1, 1) = 1.25, pd.rd_LoadFactor(5, 1) = 1.5;
    CapturedRun out;
    Place_Nodes(g.pd.rd_PileLength, true);
    const PileNode& nd = g.nodes;
    // The first index is the node and the second the load type: the two dead load groups sum to 10
    // + 2 = 12 at every node, and the wind load is 4 from the head to xa = 2.
    EXPECT_DOUBLE_EQ(nd.rd_LoadTypeNodeLoad(1, 1), 12.0);
    EXPECT_DOUBLE_EQ(nd.rd_LoadTypeNodeLoad(5, 1), 12.0);
    EXPECT_DOUBLE_EQ(nd.rd_LoadTypeNodeLoad(3, 5), 2.0);  // xa = 2: half its tributary length loaded
    EXPECT_EQ(nd.rd_LoadTypeNodeLoad(4, 5), 0.0);
    // Node 2 carries both types: 1.25 x 12 + 1.5 x 4 = 21.
    EXPECT_DOUBLE_EQ(Factored_Nodal_Load(2, 1), 1.25 * 12.0 + 1.5 * 4.0);
    Apply_Factored_Loads(1);
    // Node 5 (xa = 4) is below the wind load, so only the factored dead load reaches it: 1.25 x 12
    // = 15, in q and in W.
    EXPECT_DOUBLE_EQ(nd.q(5), 15.0);
    // With soil movement loading the p-y models rebuild q = ys Es + W: the
    // factored distributed load must stay in it.
    EXPECT_DOUBLE_EQ(nd.W(5), 15.0);
    // A nonzero movement point count switches on soil movement loading, so storing the modulus of
    // node 2 rebuilds its q from ys Es plus the factored load W.
    pd.i_NumSoilMovePts = 2;
    g.nodes.ys(2) = 0.5;
    PY_Store_Modulus(2, 100.0);
    EXPECT_DOUBLE_EQ(nd.q(2), 0.5 * 100.0 + 1.25 * 12.0 + 1.5 * 4.0);
    auto block = [](const char* name, std::initializer_list<std::string> rows) {
        std::string s = Text_Of({"", "", "Distributed Lateral Loads for LRFD:", std::string(35, '-'), "", "",
                                 std::string("Sums of Distributed Lateral Load Per Unit Length due to ") + name, "",
                                 "   Depth     Distributed Load", "    in            lbs/in",
                                 "----------   ----------------"});
        return s + Text_Of(rows) + "\n\n";
    };
    // One block per load type present, with its name padded to 30 characters; the wind block has
    // rows only for depths 0 to 2, the nodes it loads.
    EXPECT_EQ(out.report.text(),
              block("Dead Loads                    ",
                    {"      0.00        12.00", "      1.00        12.00", "      2.00        12.00",
                     "      3.00        12.00", "      4.00        12.00"}) +
                  block("Wind Loads                    ",
                        {"      0.00         4.00", "      1.00         4.00", "      2.00         2.00"}));
}

TEST(ThinLayer, RuntimeError29WithItsBlocks) {
    Set_Up_Soil(kUnitsUS, 50.0, 12.0, 50,
                {{kSoftClay, 0.0, 10.2, 1, 1}, {kSoftClay, 10.2, 10.7, 1, 1}, {kSoftClay, 10.7, 50.0, 1, 1}});
    Place_Nodes(g.pd.rd_PileLength, false);
    // Layer 2 is 0.5 thick against h = 1 and holds no node, which the checks below rely on.
    ASSERT_EQ(g.nodes.i_TopNodeInLayer(2), 0);
    CapturedRun out;
    Check_Thin_Layers(1);
    Check_Thin_Layers(3);
    EXPECT_EQ(g.err.i_ErrorState, 0);
    // Layers 1 and 3 hold nodes and pass; the check of layer 2 stops the run with state 229.
    EXPECT_EQ(Stop_State([] { Check_Thin_Layers(2); }), 229);
    auto block = [](const std::string& second) {
        return Text_Of({"", "", "**** Runtime Error No. 29 ****", "",
                        "PROBLEM:  The thickness of layer 2 was too thin to contain a nodal point.", second,
                        "          The thickness of layer 2 is     0.500 in and the pile increment length is     1.000 in",
                        "          The current number of pile increments is 50.",
                        "          The estimated minimum number of increments needed to get at least one nodal point in "
                        "the layer is 100.",
                        "", "SOLUTION: Increase the number of pile increments. Up to 500 pile increments are allowed in Tarvex.",
                        "          If this error occurs with the maximum number of pile increments, you will need to "
                        "combine the thinnest",
                        "          soil layer with an adjacent layer.", "", ""});
    };
    // The estimated minimum of 100 increments is twice the current 50, since the layer is half an
    // increment thick; the report and the message stream differ only in the second line.
    EXPECT_EQ(out.report.text(), block("          This layer lacks a nodal point and this prevents the correct "
                                       "computation of p-y curves for the layer . "));
    EXPECT_EQ(out.msg.text(), block("          This layer lacks a nodal point and this prevents the correct "
                                    "computation of the layer's p-y curves. "));
}

TEST(ThinLayer, NoErrorBelowTheTipBelowRockOrWithAnEquivalentDepth) {
    Set_Up_Soil(kUnitsUS, 50.0, 12.0, 50,
                {{kSoftClay, 0.0, 10.2, 1, 1}, {kSoftClay, 10.2, 10.7, 1, 1}, {kSoftClay, 10.7, 60.0, 1, 1},
                 {kSoftClay, 60.0, 60.1, 1, 1}});
    Place_Nodes(g.pd.rd_PileLength, false);
    // Layer 4 lies wholly below the pile tip at 50, so its thinness is not an error.
    Check_Thin_Layers(4);  // below the tip
    g.soil.b_BelowRock(2) = kTrue;
    Check_Thin_Layers(2);
    // The rock flag is cleared again before the equivalent depth is set, so each condition is
    // shown to excuse the thin layer on its own.
    g.soil.b_BelowRock(2) = kFalse;
    g.soil.rd_XeqTop(2) = 3.0;
    Check_Thin_Layers(2);
    EXPECT_EQ(g.err.i_ErrorState, 0);
}

}  // namespace
}  // namespace tarvex_test
