// Loads of the keyword input file: the pile-head load cases, the unfactored
// LRFD load groups and the factored LRFD load combinations.
#include <string>

#include "engine/store.h"
#include "input/input_errors.h"
#include "input/keyword_sections.h"
#include "input/value_reader.h"
#include "output/report_lines.h"

namespace tarvex {
namespace {

// Codes 1 to 5; these are the five condition pairs that Pile_Head_Row prints.
constexpr int kNumLoadTypes = 5;           // pile-head boundary conditions
// A count of 1 is rejected; 0 means the group has no distributed load.
constexpr int kMinLRFDDistPts = 2;         // a distributed load needs two points
constexpr int kLRFDLoadsError = 98;
constexpr int kLRFDOrderError = 97;
constexpr int kLRFDDistOrderError = 96;
constexpr int kLRFDCombosError = 94;
constexpr int kZeroFactorsError = 72;

// A report-only block: two empty lines, the heading, an empty line, the body, two empty lines.
void LRFD_Error(int n, std::initializer_list<std::string_view> body) {
    // The message block is written to the report before Stop_Input_Error receives the same number.
    Report_Blank_Lines(2);
    Report_Line("***** Input Data Error No. " + Int_Text(n) + " *****");
    Report_Blank_Lines(1);
    for (auto line : body) Report_Line(line);
    Report_Blank_Lines(2);
    Stop_Input_Error(n);
}

// Reads nd lines, each holding a point number, a depth and a load, into column i of the group
// arrays. With nd = 0 nothing is read. Begin_Count and End_Count bracket the loop so that
// Count_Item can track the current point.
void Read_LRFD_Distributed_Load(int i, int nd) {
    ProblemData& pd = g.pd;
    const ReadingPlace enclosing = Begin_Count("distributed-load points", nd);
    for (int k = 1; k <= nd; ++k) {
        Count_Item(k);
        int point = 0;
        Read_Values({point, pd.rd_LRFDDistDepth(k, i), pd.rd_LRFDDist(k, i)});
        // The point number on each line must equal its position. For example, lines numbered 1 and
        // then 3 stop at k = 2 with error 96.
        if (point != k)
            LRFD_Error(kLRFDDistOrderError,
                       {"Input appears to be out-of-order for LRFD distributed load " + Int_Text(i), "",
                        "Input distributed load point is " + Int_Text(point) + " and the expected point number is ",
                        Int_Text(k)});
    }
    End_Count(enclosing);
}

}  // namespace

// Reads a group count of 1 to kMaxLRFDLoads, then for each group a line with group number, type,
// shear, moment, axial force and point count, followed by its point lines.
void Read_LRFD_Loads() {
    ProblemData& pd = g.pd;
    Put_Line(g_Out.msg, "Reading LRFD unfactored load data");
    int n = 0;
    Read_Values({n});
    if (n < 1 || n > kMaxLRFDLoads)
        LRFD_Error(kLRFDLoadsError,
                   {"Number of LRFD loads specified is " + Int_Text(n), "This is outside of the valid range to 1 to 100"});
    pd.i_NumLRFDLoads = n;
    const ReadingPlace enclosing = Begin_Count("load groups", n);
    for (int i = 1; i <= n; ++i) {
        Count_Item(i);
        int group = 0, type = pd.i_LRFDLoadType(i), nd = pd.i_LRFDNumDist(i);
        Read_Values({group, type, pd.rd_LRFDShear(i), pd.rd_LRFDMoment(i), pd.rd_LRFDAxial(i), nd});
        // Groups must be numbered 1, 2, 3, and so on in input order; any other number stops with
        // error 98.
        if (group != i)
            LRFD_Error(kLRFDOrderError, {"Input appears to be out-of-order for LRFD loading",
                                         "Input load number is " + Int_Text(group) +
                                             " and the expected load number is " + Int_Text(i)});
        Check_Code(type, 1, kNumLRFDLoadTypes, "LRFD load type");
        pd.i_LRFDLoadType(i) = type;
        // The accepted point counts are 0, or 2 through kMaxLRFDDistPts.
        if (nd != 0 && (nd < kMinLRFDDistPts || nd > kMaxLRFDDistPts))
            LRFD_Error(kOptionError, {"Number of distributed load points for LRFD load number " + Int_Text(i) +
                                          " is outside of the valid range of 0 or 2 to 100.",
                                      "", "The input number of distributed load points is " + Int_Text(nd)});
        pd.i_LRFDNumDist(i) = nd;
        Read_LRFD_Distributed_Load(i, nd);
    }
    End_Count(enclosing);
}

// Each combination is one line with its number, the 13 load factors and the flexure and shear
// resistance factors, followed by a separate line holding its name. The combination number is not
// checked against its position, but it is the number quoted in the zero-factor error.
void Read_LRFD_Combinations() {
    ProblemData& pd = g.pd;
    Put_Line(g_Out.msg, "Reading LRFD load and resistance factor data ");
    int n = 0;
    Read_Values({n});
    if (n < 1 || n > kMaxLRFDCombos)
        LRFD_Error(kLRFDCombosError, {"Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                                      "Number of LRFD load combinations input is " + Int_Text(n)});
    pd.i_NumLRFDCombos = n;
    const ReadingPlace enclosing = Begin_Count("combinations", n);
    for (int k = 1; k <= n; ++k) {
        Count_Item(k);
        int number = 0;
        auto f = [&](int m) -> double& { return pd.rd_LoadFactor(m, k); };
        Read_Values({number, f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11), f(12), f(13),
                     pd.rd_PhiFlexure(k), pd.rd_PhiShear(k)});
        pd.ComboName(k).set(Read_Text_Line());
        // A resistance factor of zero or less is stored as kDefaultResistanceFactor, so later
        // stages see only positive values.
        if (pd.rd_PhiFlexure(k) <= 0) pd.rd_PhiFlexure(k) = kDefaultResistanceFactor;
        if (pd.rd_PhiShear(k) <= 0) pd.rd_PhiShear(k) = kDefaultResistanceFactor;
        double sum = 0;
        for (int m = 1; m <= kNumLRFDLoadTypes; ++m) sum += f(m);
        // The factors are summed as read. A combination whose sum is zero or less, such as one
        // with all factors 0, stops with error 72.
        if (sum <= 0)
            LRFD_Error(kZeroFactorsError, {"All input load factors for LRFD analysis are zero.", "",
                                           "The number of the LRFD load combination in error is " + Int_Text(number)});
    }
    End_Count(enclosing);
}

// Reads the load cases, then a separate count of distributed-load points and their lines. The case
// number and point number read into index are not checked against their positions.
void Read_Pile_Head_Loading() {
    ProblemData& pd = g.pd;
    Put_Line(g_Out.msg, "Reading pile head loading data");
    int n = 0;
    Read_Values({n});
    Check_Count(n, kMaxLoads, "pile-head load cases");
    pd.i_NumLoads = n;
    int index = 0;
    ReadingPlace enclosing = Begin_Count("load cases", n);
    for (int i = 1; i <= n; ++i) {
        Count_Item(i);
        int type = pd.i_LoadType(i);
        // The input flag is inverted: 1 means no pile-length study, and any other value turns the
        // study on, so 0 stores kTrue.
        int length_study = on(pd.b_ComputeYvsL(i)) ? 0 : 1;  // 1: no pile-length study
        Read_Values({index, type, pd.rd_LoadCond1(i), pd.rd_LoadCond2(i), pd.rd_AxialThrust(i), length_study});
        Check_Code(type, 1, kNumLoadTypes, "pile-head load type");
        pd.i_LoadType(i) = type;
        pd.b_ComputeYvsL(i) = length_study == 1 ? kFalse : kTrue;
    }
    End_Count(enclosing);
    int m = 0;
    Read_Values({m});
    Check_Count(m, kMaxDistLoadPts, "distributed-load points");
    pd.i_NumDistLoadPts = m;
    if (m < 1) {
        // With no distributed points, the first two depth and load entries are set to zero, and no
        // point lines are read.
        for (int i = 1; i <= 2; ++i) pd.rd_DistLoadDepth(i) = pd.rd_DistLoad(i) = 0;
        return;
    }
    enclosing = Begin_Count("distributed-load points", m);
    for (int i = 1; i <= m; ++i) {
        Count_Item(i);
        Read_Values({index, pd.rd_DistLoadDepth(i), pd.rd_DistLoad(i)});
    }
    End_Count(enclosing);
}

}  // namespace tarvex
