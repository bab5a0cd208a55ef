// Soil layer echo: every layer in words with its model and input properties,
// the notes on internal defaults, the warnings on deep liquefied sand and on
// questionable unit weights, the rock types of massive rock, the user p-y
// curves, and the summary table of soil properties. Values in input units.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/store.h"
#include "input/echo_blocks.h"
#include "input/echo_lines.h"
#include "output/fortran_edit.h"
#include "output/report_lines.h"
#include "soil/py_model_table.h"

namespace tarvex {
namespace {

// Width of every real value in a layer description: Property writes its values at this width, and
// so do the depth and unit-weight lines of Layer_Description.
constexpr int kLayerWidth = 12;     // real values of the layer descriptions
constexpr int kSummaryWidth = 10;   // real values of the summary table
// Zero() compares magnitudes, so a tiny negative value also counts as not given. The summary table
// instead tests for exactly 0 through Defaulted_Field.
constexpr double kZero = 1.0E-10;   // a property of at most this magnitude counts as not given
// Compared strictly with the depth of the layer bottom below ground, so a layer ending exactly at
// the limit gets no warning.
constexpr double kLiqSandDepthUS = 19.685039520263672;  // 6 m in feet, single precision
constexpr double kLiqSandDepthSI = 6.0;
// Both limits are inclusive in Check_Unit_Weights: a point of exactly 20 pcf or 140 pcf already
// triggers the warning.
constexpr double kMinGammaUS = 20, kMaxGammaUS = 140;                 // pcf
constexpr double kMinGammaSI = 3.1500000953674316, kMaxGammaSI = 22;  // kN/m3, 3.15 in single precision
// Recorded only after a liquefied-sand warning text has actually been written, once per warned
// layer.
constexpr int kLiqSandDepthWarning = -354;
// User rock codes map to mi = code - 39, so code 43 gives mi 4 and code 71 gives mi 32. Named
// rocks take codes 1 to 42, so the two ranges meet without a gap.
constexpr int kFirstUserRockType = 43, kLastUserRockType = 71, kUserRockMiOffset = 39;

// Both texts are exactly 10 characters, the summary field width, so Text_Field keeps them in step
// with numeric columns.
constexpr const char* kNotApplicable = "    --    ";
constexpr const char* kDefault = "  default ";

bool Zero(double x) { return std::fabs(x) <= kZero; }
// Units passed to Property must bring their own leading blank; this supplies it for label strings
// that lack one.
std::string With_Blank(std::string_view unit) { return " " + std::string(unit); }

// A top and a bottom line of a layer property: "   <name> at top of layer", "= " at
// column 56, the value in 12 characters and the unit (which brings its own blank).
void Property(std::string_view name, double top, double bottom, const std::string& unit) {
    // Pass 0 writes the top-of-layer line and pass 1 the bottom-of-layer line, each with its own
    // value.
    for (int end = 0; end < 2; ++end) {
        Echo_Label("   " + std::string(name) + (end == 0 ? " at top of layer" : " at bottom of layer"));
        Write_Real_Field(end == 0 ? top : bottom, kLayerWidth);
        Report_Line(unit);
    }
}

// Writes the model's own note line, then a fixed closing line and a blank line.
void Note(std::string_view first) {
    Report_Line(first);
    Report_Line("         the above soil layer.");
    Report_Blank_Lines(1);
}

// One named rock. Its position in kRocks, counted from 1, is its rock-type code.
struct Rock {
    const char* kind;
    const char* name;
    int mi;  // Hoek-Brown material constant
};
constexpr Rock kRocks[] = {
    {"sedimentary", "anhydrite", 12}, {"sedimentary", "breccias", 20}, {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4}, {"sedimentary", "conglomerates", 21}, {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18}, {"sedimentary", "gypsum", 10}, {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17}, {"sedimentary", "siltstones", 7}, {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12}, {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26}, {"metamorphic", "gneiss", 28}, {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9}, {"metamorphic", "metasandstone", 19}, {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7}, {"metamorphic", "quartzites", 20}, {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19}, {"igneous", "andesite", 25}, {"igneous", "basalt", 25}, {"igneous", "breccia", 19},
    {"igneous", "dacite", 25}, {"igneous", "diabase", 15}, {"igneous", "diorite", 25}, {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27}, {"igneous", "granite", 32}, {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20}, {"igneous", "obsidian", 19}, {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20}, {"igneous", "rhyolite", 25}, {"igneous", "tuff", 13},
};
// Named codes run from 1 to this count (42 rows now). kFirstUserRockType is a separate constant,
// so the ranges stay contiguous only while the table keeps this size.
constexpr int kNumNamedRocks = int(sizeof(kRocks) / sizeof(kRocks[0]));

// The Hoek-Brown rock type of a massive-rock layer; unknown codes write nothing.
void Rock_Type_Line(int c) {
    // Code c picks row c - 1; for example, code 35 gives igneous granite with mi 32.
    if (c >= 1 && c <= kNumNamedRocks) {
        const Rock& r = kRocks[c - 1];
        Report_Line(std::string(" The rock type is (") + r.kind + ") " + r.name +
                    ", Hoek-Brown Material Constant mi = " + Int_Text(r.mi));
    } else if (c >= kFirstUserRockType && c <= kLastUserRockType) {
        // For example, code 50 writes mi = 50 - 39 = 11.
        Report_Line(" The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " +
                    Int_Text(c - kUserRockMiOffset));
    }
}

std::string Piedmont_Unit() { return With_Blank(Unit_Stress()); }

// The test type is read at the top profile point only, and both the top and the bottom values are
// shown under that test. Codes other than 1 to 4 write nothing.
void Piedmont_Lines(int top, int bottom) {
    const ProblemData& pd = g.pd;
    switch (pd.i_ProfileTestType(top)) {
        case 1:
            Report_Line("   The type of field test is the Standard Penetration Test (SPT)");
            // Only US units get blows/ft; every other unit system, generic included, gets the
            // per-0.3 m label.
            Property("SPT N60", pd.rd_ProfileN60(top), pd.rd_ProfileN60(bottom),
                     pd.IUNITS == kUnitsUS ? " blows/ft" : " blows/0.3 m");
            break;
        case 2:
            Report_Line("   The type of field test is the Cone Penetration Test (CPT)");
            Property("Cone tip resistance", pd.rd_ProfileQc(top), pd.rd_ProfileQc(bottom), Piedmont_Unit());
            break;
        case 3:
            Report_Line("   The type of field test is the Dilatometer Test (DMT)");
            Property("Dilatometer modulus", pd.rd_ProfileEdmt(top), pd.rd_ProfileEdmt(bottom), Piedmont_Unit());
            break;
        case 4:
            Report_Line("   The type of field test is the Pressuremeter Test (DMT)");
            Property("Pressuremeter modulus", pd.rd_ProfileEpmt(top), pd.rd_ProfileEpmt(bottom), Piedmont_Unit());
            break;
        default: break;
    }
}

// The user p-y curve at profile point j. Rows: the point in 5 characters, 10
// blanks, y in 12 characters, 10 blanks, p in 12 characters.
void User_PY_Curve(int k, int j, bool top) {
    const ProblemData& pd = g.pd;
    // The top curve gets two blank lines and the bottom curve one, so the pair reads as one block.
    Report_Blank_Lines(top ? 2 : 1);
    // The top label has three extra blanks to make up for "top" being three letters shorter than
    // "bottom", so "Depth =" lines up in both headings.
    Report_Line((top ? "User-input p-y curve at top of layer " + Int_Text(k) + ",    Depth = "
                     : "User-input p-y curve at bottom of layer " + Int_Text(k) + ", Depth = ") +
                Edit_F(pd.rd_UserPyDepth(j), 10, 3) + " " + std::string(g.units.DepthLabel.view()));
    Report_Blank_Lines(1);
    Report_Line("Point                y                     p     ");
    // The units line is padded to columns 21 and 41 to sit under y and p. resize also truncates,
    // so a length unit longer than 20 characters is cut off.
    std::string units = " No.";
    units.resize(21, ' ');
    units += Unit_Length();
    units.resize(41, ' ');
    Report_Line(units + Unit_Force_Per_Length());
    Report_Line("-----          ------------          ------------");
    // Points are numbered from 1 and capped at kMaxUserPyPairs, even if the stored count is
    // larger.
    for (int m = 1; m <= pd.i_UserPyNumPts(j) && m <= kMaxUserPyPairs; ++m)
        Report_Line(Edit_I(m, 5) + std::string(10, ' ') + Real_Field(pd.rd_UserPyY(j, m), 12) + std::string(10, ' ') +
                    Real_Field(pd.rd_UserPyP(j, m), 12));
}

void Liquefied_Sand_Warning(int k) {
    const ProblemData& pd = g.pd;
    // Depth below the ground surface, not below the pile top. For example, a bottom at 30 ft with
    // ground at 5 ft gives 25 ft, which is above the limit, so the warning is written.
    const double d = pd.XLayerBottom(k) - pd.XGround;
    if (pd.IUNITS == kUnitsUS && d > kLiqSandDepthUS) {
        Report_Line("   Warning : The depth of this layer is deeper than the recommended depth limit ");
        Report_Line("             for using the p-y criteria for liquefied sand.");
        Report_Blank_Lines(1);
        Report_Line("   Please consult the Tarvex Technical Manual for additional background ");
        Report_Line("   information regarding limitations on the use of the liquefied sand criteria.");
        Report_Blank_Lines(1);
    } else if (pd.IUNITS == kUnitsSI && d > kLiqSandDepthSI) {
        Report_Line("   Warning : The depth of this layer is deeper than the recommended depth ");
        Report_Line("             limit for using the p-y criteria for liquefied sand.");
        Report_Blank_Lines(1);
        Report_Line("   Please consult the Tarvex Technical Manual for additional background ");
        Report_Line("   information regarding limitations on the use of the liquefied sand ");
        Report_Line("   criteria.");
        Report_Blank_Lines(1);
    } else {
        return;
    }
    Record_Warning(kLiqSandDepthWarning);
}

// The value of column c at profile point j of layer k (input units).
double Column_Value(Column c, int k, int j) {
    const ProblemData& pd = g.pd;
    switch (c) {
        case Column::kGamma: return pd.rd_ProfileGamma(j);
        case Column::kStrength: return pd.rd_ProfileStrength(j);
        case Column::kEps50: return pd.rd_ProfileEps50(j);
        // Subgrade k is stored per layer rather than per profile point. Only the top index selects
        // the top value, and any other j reads the bottom value.
        case Column::kK: return j == 2 * k - 1 ? pd.rd_LayerKTop(k) : pd.rd_LayerKBottom(k);
        case Column::kPhi: return pd.rd_ProfilePhi(j);
        case Column::kRQD: return pd.rd_ProfileRQD(j);
        case Column::kN60: return pd.rd_ProfileN60(j);
        case Column::kQc: return pd.rd_ProfileQc(j);
        case Column::kEdmt: return pd.rd_ProfileEdmt(j);
        case Column::kEpmt: return pd.rd_ProfileEpmt(j);
        case Column::kEs: return pd.rd_ProfileEs(j);
        case Column::kJ: return pd.rd_ProfileJ(j);
        case Column::kSigCi: return pd.rd_ProfileSigCi(j);
        case Column::kGSI: return pd.rd_ProfileGSI(j);
        case Column::kEmass: return pd.rd_ProfileEmass(j);
        default: return 0.0;
    }
}

// One property line of the echo of layer k.
void Echo_Line(EchoLine line, int k) {
    const ProblemData& pd = g.pd;
    const int t = 2 * k - 1, b = 2 * k;
    // Built once per call and captured by reference by the property lambda below.
    const std::string stress = With_Blank(g.units.StressLabel.view());
    auto property = [&](std::string_view name, Column c, const std::string& unit) {
        Property(name, Column_Value(c, k, t), Column_Value(c, k, b), unit);
    };
    switch (line) {
        case EchoLine::kCohesion:
            property("Undrained cohesion", Column::kStrength, pd.IUNITS == kUnitsUS ? " psf" : stress);
            break;
        case EchoLine::kEps50: property("Epsilon-50", Column::kEps50, ""); break;
        case EchoLine::kJ: property("p-y J factor", Column::kJ, ""); break;
        case EchoLine::kSubgradeK:
            property("Subgrade k", Column::kK, With_Blank(g.units.UnitWeightLabel.view()));
            break;
        case EchoLine::kPhi: property("Friction angle", Column::kPhi, " deg."); break;
        case EchoLine::kCompressive: property("Uniaxial compressive strength", Column::kStrength, stress); break;
        // The rock modulus is read through the subgrade-k slot, and krm further down through the
        // epsilon-50 slot, so those columns hold rock values for rock models.
        case EchoLine::kRockModulus: property("Initial modulus of rock", Column::kK, stress); break;
        case EchoLine::kRQD: property("RQD of rock", Column::kRQD, " %"); break;
        case EchoLine::kKrm: property("k rm of rock", Column::kEps50, ""); break;
        case EchoLine::kConeTip: property("Cone tip resistance", Column::kQc, stress); break;
        case EchoLine::kPiedmontTest: Piedmont_Lines(t, b); break;
        case EchoLine::kElasticSubgrade:
            property("Elastic subgrade", Column::kEs, With_Blank(Unit_Unit_Weight()));
            break;
        case EchoLine::kUserCurves:
            // The top curve comes first, then the bottom curve, each read from its own profile
            // point.
            User_PY_Curve(k, t, true);
            User_PY_Curve(k, b, false);
            break;
        // The rock type is taken from the top profile point only.
        case EchoLine::kRockType: Rock_Type_Line(pd.i_ProfileRockType(t)); break;
        case EchoLine::kLiqSandWarning: Liquefied_Sand_Warning(k); break;
        case EchoLine::kNone: break;
    }
}

// The property lines of layer k after its common lines, then the notes on
// internal defaults: epsilon-50 when the top value is zero, k when both are.
void Model_Lines(int k, const PyModelRow& model) {
    const ProblemData& pd = g.pd;
    // Lines come in the order the model row lists them; an empty list writes none.
    for (EchoLine line : model.echo) Echo_Line(line, k);
    // The epsilon-50 note looks only at the top value. The k note needs both top and bottom to be
    // zero: top 0 with bottom 100 writes no note.
    if (model.eps50_note && Zero(pd.rd_ProfileEps50(2 * k - 1))) Note(model.eps50_note);
    if (model.k_note && Zero(pd.rd_LayerKTop(k)) && Zero(pd.rd_LayerKBottom(k))) Note(model.k_note);
}

void Layer_Description(int k) {
    const ProblemData& pd = g.pd;
    const PyModelRow* model = PY_Layer_Model(k);
    // A skipped layer still gets its rows in the summary table, because Summary_Table does not
    // depend on this check.
    if (!model || !model->description) return;  // a model without a description writes nothing
    // The model's description is appended directly after the layer number, with no separator added
    // here.
    Report_Line("Layer " + Int_Text(k) + model->description);
    Report_Blank_Lines(1);
    Echo_Real("   Distance from top of pile to top of layer", pd.XLayerTop(k), kLayerWidth, g.units.DepthLabel.view());
    Echo_Real("   Distance from top of pile to bottom of layer", pd.XLayerBottom(k), kLayerWidth,
              g.units.DepthLabel.view());
    Echo_Real("   Effective unit weight at top of layer", pd.rd_ProfileGamma(2 * k - 1), kLayerWidth,
              g.units.UnitWeightInputLabel.view());
    Echo_Real("   Effective unit weight at bottom of layer", pd.rd_ProfileGamma(2 * k), kLayerWidth,
              g.units.UnitWeightInputLabel.view());
    Model_Lines(k, *model);
    Report_Blank_Lines(1);
}

void Both_Files(std::initializer_list<std::string_view> lines) {
    // All lines go to the message channel first, then all to the report.
    for (auto line : lines) Put_Line(g_Out.msg, line);
    for (auto line : lines) Report_Line(line);
}

// Effective unit weights outside the usual range of soils; no warning number.
void Check_Unit_Weights() {
    const ProblemData& pd = g.pd;
    // Only the first kMaxProfilePoints points are checked, however many are stored.
    const int n = std::min(pd.i_NumGammaPts, kMaxProfilePoints);
    // Tested before the point count, so generic units always get this notice, even with no
    // unit-weight points.
    if (pd.IUNITS == kUnitsGeneric) {
        Both_Files({"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
                    "general units have been selected.", ""});
        return;
    }
    if (n < 1) return;
    // Minimum and maximum are taken over points 1 to n. A single low point, such as 18 pcf, is
    // enough to warn.
    double gmin = pd.rd_ProfileGamma(1), gmax = gmin;
    for (int j = 2; j <= n; ++j) {
        gmin = std::min(gmin, pd.rd_ProfileGamma(j));
        gmax = std::max(gmax, pd.rd_ProfileGamma(j));
    }
    if (pd.IUNITS == kUnitsUS && (gmin <= kMinGammaUS || gmax >= kMaxGammaUS)) {
        Both_Files({"", "**** Warning - Possible Input Data Error ****", "",
                    "Values entered for effective unit weights of soil were outside",
                    "the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)",
                    "This data may be erroneous.  Please check your data.", ""});
    } else if (pd.IUNITS == kUnitsSI && (gmin <= kMinGammaSI || gmax >= kMaxGammaSI)) {
        // The two channels end with different sentences, so Both_Files cannot be used here. Each
        // channel still gets its whole block in turn, message channel first.
        for (Channel* ch : {&g_Out.msg, &g_Out.report}) {
            for (std::string_view line : {"", "**** Warning - Possible Input Data Error ****", "",
                                          "Values entered for effective unit weights of soil were outside",
                                          "the limits of 3.15 kN/m3 or 22 kN/m3."})
                Put_Line(*ch, line);
            Put_Line(*ch, ch == &g_Out.msg
                              ? "The input data may be erroneous. Please check your data."
                              : "The input data for effective unit weight may be erroneous. Please check your data.");
            Put_Line(*ch, "");
        }
    }
}

// Each summary field is 10 characters plus 3 trailing blanks, a pitch of 13.
void Field(double x) {
    Write_Real_Field(x, kSummaryWidth);
    Write_Blanks(3);
}
void Text_Field(std::string_view text10) {
    Write_Text10(text10);
    Write_Blanks(3);
}
// A value that shows "  default " when it is exactly 0.
void Defaulted_Field(double x) {
    // An exact comparison: 1e-12 prints as a number here, even though Zero() would treat it as not
    // given.
    if (x == 0) Text_Field(kDefault);
    else Field(x);
}

// The fields of one summary row for profile point j of layer k (top or bottom).
void Summary_Fields(int k, int j, bool top) {
    const ProblemData& pd = g.pd;
    const PyModelRow* model = PY_Layer_Model(k);
    // A layer without a model row uses a default-constructed column set.
    const SummaryColumns shown = model ? model->summary : SummaryColumns{};
    auto field = [&](Column c) {
        if (c == Column::kNone) Text_Field(kNotApplicable);
        else Field(Column_Value(c, k, j));
    };
    auto defaulted = [&](Column c) {
        if (c == Column::kNone) Text_Field(kNotApplicable);
        else Defaulted_Field(Column_Value(c, k, j));
    };
    // Depth and unit weight are written for every row, whatever the model.
    Field(top ? pd.XLayerTop(k) : pd.XLayerBottom(k));
    Field(pd.rd_ProfileGamma(j));
    field(shown.cohesion);
    field(shown.phi);
    field(shown.qu);
    field(shown.rqd_gsi);
    defaulted(shown.eps50);
    field(shown.J);
    defaulted(shown.kpy);
    defaulted(shown.emass);
    field(shown.krm);
    // The test columns take two fields: the test name and its value. For kTestType the profile's
    // test code picks both, and a code outside 1 to 4 writes neither field.
    if (shown.test == Column::kTestType) {
        // Each name is 13 characters, matching the 10-plus-3 pitch of Text_Field.
        constexpr const char* kTests[] = {"    SPT      ", "    CPT      ", "    DMT      ", "    PMT      "};
        constexpr Column kValues[] = {Column::kN60, Column::kQc, Column::kEdmt, Column::kEpmt};
        const int test = pd.i_ProfileTestType(j);
        if (test >= 1 && test <= 4) {
            Report_Text(kTests[test - 1]);
            Field(Column_Value(kValues[test - 1], k, j));
        }
    } else if (shown.test == Column::kQc) {
        Report_Text("    CPT      ");
        Field(pd.rd_ProfileQc(j));
    } else {
        Text_Field(kNotApplicable);
        Text_Field(kNotApplicable);
    }
    field(shown.es);
    // Finishes the row that Summary_Table started with Report_Text.
    End_Line();
}

// The dash line: 5 and 34 dashes for the layer and its model, then fourteen
// groups of 10, every group after 3 blanks, so that it stands over the rows.
void Summary_Heading() {
    Report_Blank_Lines(2);
    Report_Line(Rule('-'));
    Report_Line(std::string(27, ' ') + "Summary of Soil Properties");
    Report_Line(Rule('-'));
    Report_Blank_Lines(1);
    Report_Line("                      Layer                     Layer      Effective    Undrained    Angle of      "
                "Uniaxial      RQD %       Strain                                Rock Mass                  In-situ   "
                "   In-situ      Elastic ");
    Report_Line("Layer               Soil Type                   Depth       Unit Wt.    Cohesion     Friction        "
                "qu            or        Factor          J          kpy       Rock Emass      krm          Test       "
                "  Test       Subgrade ");
    Report_Line(g.pd.IUNITS == kUnitsUS
                    ? " Num.         (p-y Curve Criteria)               ft           pcf          psf          deg.      "
                      "   psi          GSI      Epsilon 50     Factor        pci          psi                       Type "
                      "      Property     Mod. pci "
                    : " Num.         (p-y Curve Criteria)                m          kN/m3         kPa          deg.      "
                      "   kPa          GSI      Epsilon 50                   kN/m3         kPa                      Type "
                      "      Property     Mod. kPa  ");
    // Dashes: 5 + 3 + 34 over the 3-character number, 5 blanks, 34-character name and 3 blanks of
    // a row. Each later group of 3 blanks + 10 dashes covers one 10 + 3 field; the row has 14 such
    // fields.
    std::string dashes = std::string(5, '-') + "   " + std::string(34, '-');
    for (int f = 0; f < 14; ++f) dashes += "   " + std::string(10, '-');
    Report_Line(dashes);
}

void Summary_Table() {
    const ProblemData& pd = g.pd;
    // Generic units get no heading or units line, but the rows are still written.
    if (pd.IUNITS != kUnitsGeneric) Summary_Heading();
    for (int k = 1; k <= pd.i_Number_of_Layers && k <= kMaxLayers; ++k) {
        // The top row carries the layer number and the model name, fixed to 34 characters.
        Report_Text(Edit_I(k, 3) + std::string(5, ' ') + Fixed(Model_Long_Name(pd.i_SoilLayer_py_Type(k)), 34) + "   ");
        Summary_Fields(k, 2 * k - 1, true);
        // 45 blanks, equal to 3 + 5 + 34 + 3, so the bottom row's fields line up under the top
        // row's.
        Report_Text(std::string(45, ' '));
        Summary_Fields(k, 2 * k, false);
    }
}

}  // namespace

void Echo_Soil_Layers() {
    const ProblemData& pd = g.pd;
    // Descriptions stop at kMaxLayers, while the count line below prints the stored layer count as
    // it is.
    const int n = std::min(pd.i_Number_of_Layers, kMaxLayers);
    Write_Block_Heading(23, "Soil and Rock Layering Information");
    Report_Blank_Lines(1);
    Report_Line("The soil profile is modelled using " + Int_Text(pd.i_Number_of_Layers) + " layers");
    Report_Blank_Lines(1);
    for (int k = 1; k <= n; ++k) Layer_Description(k);
    // With no layers the bottom is taken as 0, so the line shows minus the pile length. For
    // example, a bottom at 60 with a pile of 50 prints 10.00; a negative value means the lowest
    // layer ends above the tip.
    const double bottom = n >= 1 ? pd.XLayerBottom(n) : 0.0;
    Report_Line("   (Depth of lowest soil layer extends " + Edit_F(bottom - pd.rd_PileLength, 7, 2) + " " +
                std::string(g.units.DepthLabel.view()) + " below pile tip)");
    Report_Blank_Lines(1);
    // The warnings come after the layer descriptions and before the summary table, in both the
    // report and the message channel.
    Check_Unit_Weights();
    Summary_Table();
}

}  // namespace tarvex
