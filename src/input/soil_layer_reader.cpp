// "SOIL LAYERS" of the keyword input file: per layer the p-y model code, the
// depths, and the model's properties at the layer's top and bottom.
#include <span>
#include <vector>

#include "engine/store.h"
#include "input/input_errors.h"
#include "input/input_file.h"
#include "input/keyword_sections.h"
#include "input/value_reader.h"
#include "output/report_lines.h"
#include "soil/py_model_table.h"

namespace tarvex {
namespace {

// The profile value of column c at point j (2b-1 top, 2b bottom) of layer b;
// nullptr for the columns that are not a real value of the point.
double* Real_Column(Column c, int b, int j) {
    ProblemData& pd = g.pd;
    const bool top = j == 2 * b - 1;
    switch (c) {
        case Column::kGamma: return &pd.rd_ProfileGamma(j);
        case Column::kStrength: return &pd.rd_ProfileStrength(j);
        case Column::kEps50: return &pd.rd_ProfileEps50(j);
        case Column::kK: return top ? &pd.rd_LayerKTop(b) : &pd.rd_LayerKBottom(b);
        case Column::kPhi: return &pd.rd_ProfilePhi(j);
        case Column::kRQD: return &pd.rd_ProfileRQD(j);
        case Column::kN60: return &pd.rd_ProfileN60(j);
        case Column::kQc: return &pd.rd_ProfileQc(j);
        case Column::kEdmt: return &pd.rd_ProfileEdmt(j);
        case Column::kEpmt: return &pd.rd_ProfileEpmt(j);
        case Column::kEs: return &pd.rd_ProfileEs(j);
        case Column::kJ: return &pd.rd_ProfileJ(j);
        case Column::kSigCi: return &pd.rd_ProfileSigCi(j);
        case Column::kGSI: return &pd.rd_ProfileGSI(j);
        case Column::kEmass: return &pd.rd_ProfileEmass(j);
        default: return nullptr;
    }
}

// The pairs of the user-input p-y curve at point j, after their count m.
void Read_User_Curve(int j, int m) {
    ProblemData& pd = g.pd;
    Check_Count(m, kMaxUserPyPairs, "pairs of a user-input p-y curve");
    pd.i_UserPyNumPts(j) = m;
    const ReadingPlace enclosing = Begin_Count("p-y points", m);
    for (int i = 1; i <= m; ++i) {
        Count_Item(i);
        Read_Values({pd.rd_UserPyY(j, i), pd.rd_UserPyP(j, i)});
    }
    End_Count(enclosing);
}

// The columns of the model of layer b at profile point j, as its row lists them.
void Read_Layer_Point(const PyModelRow& model, int b, int j) {
    ProblemData& pd = g.pd;
    std::vector<ValueTarget> targets;
    int user_pairs = pd.i_UserPyNumPts(j);
    for (Column c : model.columns) {
        if (c == Column::kNone) break;
        if (c == Column::kTestType) targets.emplace_back(pd.i_ProfileTestType(j));
        else if (c == Column::kRockType) targets.emplace_back(pd.i_ProfileRockType(j));
        else if (c == Column::kUserCurve) targets.emplace_back(user_pairs);
        else targets.emplace_back(*Real_Column(c, b, j));
    }
    if (targets.empty()) return;  // frozen soil: the layer has its depths only
    Read_Values(std::span<const ValueTarget>(targets));
    for (Column c : model.columns) {
        // The massive rock columns fill the strength and modulus columns the
        // other rock models read.
        if (c == Column::kSigCi) pd.rd_ProfileStrength(j) = pd.rd_ProfileSigCi(j);
        if (c == Column::kEmass) *Real_Column(Column::kK, b, j) = pd.rd_ProfileEmass(j);
        if (c == Column::kUserCurve) Read_User_Curve(j, user_pairs);
    }
}

// A layer that starts above the bottom of the layer over it would give two
// soils at one depth; its profile points would disagree with the layer tops.
void Check_Layer_Overlap(int b) {
    constexpr int kOverlapError = 83;
    const ProblemData& pd = g.pd;
    if (b < 2 || !(pd.XLayerTop(b) < pd.XLayerBottom(b - 1))) return;
    Write_Error_Block(Input_Error_Heading(kOverlapError),
                      {"Problem:  Soil layer " + Int_Text(b) + " starts at a depth of " + Real_Text(pd.XLayerTop(b)) +
                           ", above the bottom of soil layer " + Int_Text(b - 1) + " at " +
                           Real_Text(pd.XLayerBottom(b - 1)) + " (line " + Int_Text(g_Input.line_number) +
                           " of the input file).",
                       "Solution: Correct the layer depths so that each layer starts at or below the bottom of the "
                       "layer above it."},
                      true);
    Stop_Input_Error(kOverlapError);
}

}  // namespace

void Read_Soil_Layers() {
    ProblemData& pd = g.pd;
    Put_Line(g_Out.msg, "Reading soil layering data");
    int n = 0;
    Read_Values({n});
    Check_Count(n, kMaxLayers, "soil layers");
    int points = 0;
    const ReadingPlace enclosing = Begin_Count("layers", n);
    for (int b = 1; b <= n; ++b) {
        Count_Item(b);
        int code = pd.i_SoilLayer_py_Type(b);
        Read_Values({code, pd.XLayerTop(b), pd.XLayerBottom(b)});
        Check_Code(code, 1, kNumPyModels, "p-y model code");
        Check_Layer_Overlap(b);
        pd.i_SoilLayer_py_Type(b) = code;
        const int top = 2 * b - 1, bottom = 2 * b;
        const PyModelRow& model = *PY_Model(code);
        if (Reads_Column(model, Column::kUserCurve)) {
            pd.rd_UserPyDepth(top) = pd.XLayerTop(b);
            pd.rd_UserPyDepth(bottom) = pd.XLayerBottom(b);
        }
        Read_Layer_Point(model, b, top);
        Read_Layer_Point(model, b, bottom);
        pd.rd_ProfileDepth(top) = pd.rd_GammaDepth(top) = pd.XLayerTop(b);
        pd.rd_ProfileDepth(bottom) = pd.rd_GammaDepth(bottom) = pd.XLayerBottom(b);
        points += 2;
    }
    End_Count(enclosing);
    pd.i_NumProfilePoints = points;
    pd.i_NumGammaPts = points;
    pd.i_Number_of_Layers = points / 2;
    pd.XGround = pd.XLayerTop(1);
}

}  // namespace tarvex
