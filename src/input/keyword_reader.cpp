// Keyword input file reader ("TARVEX6"): the sections in any order up to "END",
// then the distinct thrust list.
#include <string>
#include <utility>

#include "engine/store.h"
#include "input/input_errors.h"
#include "input/input_file.h"
#include "input/keyword_sections.h"
#include "input/readers.h"
#include "input/value_reader.h"
#include "model/constants.h"
#include "output/report_lines.h"

namespace tarvex {
namespace {

constexpr int kMinSoilMovePts = 2;
constexpr int kEchoedLineColumns = 256;  // columns of an unrecognized line in its error block
constexpr int kMissingSectionError = 81; // a section the problem needs is missing
constexpr int kDuplicateSectionError = 82; // a section given twice

void Message(std::string_view text) { Put_Line(g_Out.msg, text); }

// Reads exactly kMaxTitleLines lines whatever they hold, so a section keyword among them is taken
// as a title; Leftover_Hint looks for that case.
void Read_Title() {
    Message("Reading title data");
    for (int k = 1; k <= kMaxTitleLines; ++k) g.pd.Title(k).set(Read_Text_Line());
}

// Thrusts of the moment-curvature curves when only the bending stiffness is computed.
void Read_Axial_Thrust_Loads() {
    ProblemData& pd = g.pd;
    int n = 0;
    Read_Values({n});
    // A count below 1 still leaves one load and reads no thrust lines.
    if (n < 1) {
        pd.i_NumLoads = 1;
        return;
    }
    Check_Count(n, kMaxLoads, "axial thrust loads");
    pd.i_NumLoads = n;
    Message("Reading axial thrust force data for EI-only computations");
    int index = 0;
    // End_Count restores the saved place; until then, a keyword met by a value read is reported
    // against this count of thrusts.
    const ReadingPlace enclosing = Begin_Count("thrusts", n);
    for (int i = 1; i <= n; ++i) {
        Count_Item(i);
        // The leading index is read into a scratch variable and not used; thrust i is stored in
        // file order.
        Read_Values({index, pd.rd_AxialThrust(i)});
    }
    End_Count(enclosing);
    // Exchange sort into ascending order: 300, 100, 200 becomes 100, 300, 200 after the first pass
    // and 100, 200, 300 after the second.
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (pd.rd_AxialThrust(i) > pd.rd_AxialThrust(j)) std::swap(pd.rd_AxialThrust(i), pd.rd_AxialThrust(j));
}

void Read_Tip_Shear() {
    ProblemData& pd = g.pd;
    int n = 0;
    Read_Values({n});
    // A negative count passes the capacity check and is stored as given, and no points are read.
    Check_Count(n, kMaxTipShearPts, "points of the tip shear curve");
    pd.i_NumTipShearPts = n;
    if (n <= 0) return;
    Message("Reading tip shear data");
    int index = 0;
    const ReadingPlace enclosing = Begin_Count("points", n);
    for (int i = 1; i <= n; ++i) {
        Count_Item(i);
        Read_Values({index, pd.rd_TipShearY(i), pd.rd_TipShearV(i)});
    }
    End_Count(enclosing);
}

void Read_Batter_And_Slope() {
    ProblemData& pd = g.pd;
    Message("Reading pile batter and ground slope angles");
    double slope = 0, batter = 0;
    Read_Values({slope});
    Read_Values({batter});
    pd.rd_SlopeAngle = fn_Radians(slope);
    pd.rd_BatterAngle = fn_Radians(batter);
    // The effective slope is the difference of the converted angles: read values 10 and 4 give
    // fn_Radians(10) - fn_Radians(4).
    pd.rd_EffSlopeAngle = pd.rd_SlopeAngle - pd.rd_BatterAngle;
}

void Read_PY_Multipliers() {
    ProblemData& pd = g.pd;
    int n = 0;
    Read_Values({n});
    // As with the tip shear, a negative count is stored and reads no points.
    Check_Count(n, kMaxPYMult, "p-y multiplier points");
    pd.i_NumPYMult = n;
    if (n <= 0) return;
    Message("Reading p-y multiplier data");
    int index = 0;
    const ReadingPlace enclosing = Begin_Count("points", n);
    for (int i = 1; i <= n; ++i) {
        Count_Item(i);
        Read_Values({index, pd.rd_PYMultDepth(i), pd.rd_PMult(i), pd.rd_YMult(i)});
    }
    End_Count(enclosing);
}

// Lateral soil movements; read only when the soil movement option is on.
void Read_Soil_Movements() {
    ProblemData& pd = g.pd;
    // With the option off, the section's data lines are left unread, so the keyword loop meets
    // them as misplaced lines; Leftover_Hint names this case.
    if (!on(pd.b_UseSoilMovement)) return;
    Message("Reading soil movement data");
    int n = 0;
    Read_Values({n});
    // The count must lie in kMinSoilMovePts..kMaxSoilMovePts; outside that range, error 53 is
    // written and the run stops before anything is stored.
    if (n < kMinSoilMovePts || n > kMaxSoilMovePts) {
        Write_Error_Block(Input_Error_Heading(53),
                          {"Number of lines specified for soil movement data = " + Int_Text(n),
                           "The number of lines of soil movement data cannot be less than 2 or exceed 100."},
                          true, 0);
        Stop_Input_Error(53);
    }
    pd.i_NumSoilMovePts = n;
    int index = 0;
    const ReadingPlace enclosing = Begin_Count("points", n);
    for (int i = 1; i <= n; ++i) {
        Count_Item(i);
        Read_Values({index, pd.rd_SoilMoveDepth(i), pd.rd_SoilMove(i)});
        // In SI units each movement is divided by kMillimetresPerMetre once read; depths stay as
        // read.
        if (pd.IUNITS == kUnitsSI) pd.rd_SoilMove(i) /= kMillimetresPerMetre;
    }
    End_Count(enclosing);
}

// Depths of the reported p-y curves; read only when p-y curves are requested.
void Read_PY_Output_Depths() {
    ProblemData& pd = g.pd;
    // As with soil movements, the depth lines are left for the keyword loop when p-y curves are
    // not requested.
    if (pd.i_PrintPYCurves <= 0) return;
    Message("Reading p-y output depths data");
    int n = 0;
    Read_Values({n});
    Check_Count(n, kMaxPYOutDepths, "depths of printed p-y curves");
    pd.i_NumPYOutDepths = n;
    int index = 0;
    const ReadingPlace enclosing = Begin_Count("depths", n);
    for (int i = 1; i <= n; ++i) {
        Count_Item(i);
        Read_Values({index, pd.rd_PYOutDepth(i)});
    }
    End_Count(enclosing);
}

// Pairs a keyword line, compared in its Keyword_Form, with the reader of its section.
struct SectionKeyword {
    const char* keyword;
    void (*read)();
};

// Table order is the order in which error 99 lists the keywords. GROUPEFF and GROUP EFFECT FACTORS
// call the same reader but are recorded as different sections.
constexpr SectionKeyword kSectionKeywords[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Sections},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_PY_Multipliers},
    {"GROUP EFFECT FACTORS", Read_PY_Multipliers},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Combinations},
    {"LOADING", Read_Pile_Head_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths},
};
// Sizes SectionsRead::names. Every keyword here is distinct and a repeat stops the run, so no more
// than this many names are ever recorded.
constexpr int kNumSectionKeywords = int(sizeof(kSectionKeywords) / sizeof(kSectionKeywords[0]));

// The sections read so far, by their name.
struct SectionsRead {
    // These point at the table's keyword literals, not at the input line.
    std::string_view names[kNumSectionKeywords];
    int count = 0;
    bool has(std::string_view name) const {
        for (int i = 0; i < count; ++i)
            if (names[i] == name) return true;
        return false;
    }
};

// A section given a second time would overwrite the first one's data.
void Note_Section(SectionsRead& read, std::string_view section) {
    // Checked before recording, so the error reports the line number of the second keyword line.
    if (read.has(section)) {
        Write_Error_Block(Input_Error_Heading(kDuplicateSectionError),
                          {"Problem:  The " + std::string(section) + " section is given a second time on line " +
                               Int_Text(g_Input.line_number) + " of the input file.",
                           "Solution: Give each section of the input file once."},
                          true);
        Stop_Input_Error(kDuplicateSectionError);
    }
    read.names[read.count++] = section;
}

// The sections this problem cannot be analysed without: the options and the
// sections always, the soil layers in a pile-response run, and its loads.
void Check_Sections_Present(const SectionsRead& read) {
    const ProblemData& pd = g.pd;
    // Four slots cover the largest case: options, sections, soil layers and one load section.
    std::string_view needed[4];
    int n = 0;
    needed[n++] = "OPTIONS";
    // The other sections and the choice of load section depend on values OPTIONS sets, so without
    // OPTIONS only its absence is reported.
    if (read.has("OPTIONS")) {
        needed[n++] = "SECTIONS";
        if (pd.ICOM != kMomentCapacityOnly) {
            needed[n++] = "SOIL LAYERS";
            // With LRFD on, LRFD FACTORS AND CASES takes the place of LOADING; a
            // moment-capacity-only run needs neither soil layers nor loads.
            needed[n++] = on(pd.b_UseLRFD) ? "LRFD FACTORS AND CASES" : "LOADING";
        }
    }
    // Only the first missing section is reported, in the order listed above.
    for (int i = 0; i < n; ++i) {
        if (read.has(needed[i])) continue;
        Write_Error_Block(Input_Error_Heading(kMissingSectionError),
                          {"Problem:  The input file has no " + std::string(needed[i]) +
                               " section, which this problem needs.",
                           "Solution: Add the " + std::string(needed[i]) + " section before the END line."},
                          true);
        Stop_Input_Error(kMissingSectionError);
    }
}

// What a line out of place after the section `last` may be left over from.
std::string Leftover_Hint(std::string_view last) {
    const ProblemData& pd = g.pd;
    if (last == "TITLE") {
        const std::string exactly = "TITLE takes exactly " + Int_Text(kMaxTitleLines) + " lines: ";
        for (int k = 1; k <= kMaxTitleLines; ++k)
            if (Is_Section_Keyword(pd.Title(k).trimmed()))
                return exactly + "its line " + Int_Text(k) + ", \"" + std::string(pd.Title(k).trimmed()) +
                       "\", was read as a title line.";
        return exactly + "the line may be a title line too many.";
    }
    // These readers return without reading when their option is off, which leaves their data to
    // the keyword loop.
    if (last == "SOIL MOVEMENTS" && !on(pd.b_UseSoilMovement))
        return "SOIL MOVEMENTS is read only with UseSoilMovement YES in OPTIONS.";
    if (last == "DEPTHS OF PRINTED P-Y CURVES" && pd.i_PrintPYCurves <= 0)
        return "DEPTHS OF PRINTED P-Y CURVES is read only with PrintPYCurves YES in OPTIONS, before it.";
    if (last.empty()) return "";
    return "If the line is data of the " + std::string(last) + " section before it, a count there is too small.";
}

// Input error 99 where a section keyword was expected: the block, then the
// line number, the keywords expected and what the line may be left over from.
[[noreturn]] void Misplaced_Line_Error(std::string_view line, const SectionsRead& read) {
    // Builds "  TITLE, OPTIONS, ..., END." in table order for the line of expected keywords.
    std::string names = " ";
    for (const SectionKeyword& s : kSectionKeywords) names += " " + std::string(s.keyword) + ",";
    names += " END.";
    const std::string expected =
        "Line " + Int_Text(g_Input.line_number) + " of the input file: a section keyword or END is expected there:";
    // The last section recorded is the one whose reader ran just before this line.
    const std::string hint = Leftover_Hint(read.count > 0 ? read.names[read.count - 1] : std::string_view());
    // Unrecognized_Line_Error does not return, so the call with the hint is reached only when
    // there is one.
    if (hint.empty()) Unrecognized_Line_Error(line, {expected, names});
    Unrecognized_Line_Error(line, {expected, names, hint});
}

}  // namespace

// Compares the text exactly, so surrounding blanks or a different letter case make it no keyword.
bool Is_Section_Keyword(std::string_view line) {
    if (line == "END") return true;
    for (const SectionKeyword& s : kSectionKeywords)
        if (line == s.keyword) return true;
    return false;
}

ReadingPlace Begin_Count(std::string_view items, int declared) {
    // The whole place, section included, is saved and handed back for End_Count.
    const ReadingPlace enclosing = g_Input.place;
    g_Input.place.items = items;
    g_Input.place.declared = declared;
    g_Input.place.found = 0;
    return enclosing;
}

// The section is left as it is, because nested counts lie within one section.
void End_Count(const ReadingPlace& enclosing) {
    g_Input.place.items = enclosing.items;
    g_Input.place.declared = enclosing.declared;
    g_Input.place.found = enclosing.found;
}

void Section_Ends_Early_Error(std::string_view line) {
    const ReadingPlace& at = g_Input.place;
    const std::string where = "line " + Int_Text(g_Input.line_number) + " of the input file, \"" +
                              std::string(Keyword_Form(line)) + "\", starts the next section.";
    // With no count open, only the section is named. With one open, a keyword met while layer 2
    // was being read gives, for example, "SOIL LAYERS declares 3 layers, found 1".
    const std::string problem =
        at.items.empty()
            ? "Problem:  The " + std::string(at.section) + " section ends before all its values were read: " + where
            : "Problem:  " + std::string(at.section) + " declares " + Int_Text(at.declared) + " " +
                  std::string(at.items) + ", found " + Int_Text(at.found) + ": " + where;
    Write_Error_Block(Input_Error_Heading(kValueTypeError),
                      {problem, "Solution: Correct the count, or complete the data of the section."}, true);
    Stop_Input_Error(kValueTypeError);
}

void Unrecognized_Line_Error(std::string_view line, std::initializer_list<std::string_view> expected) {
    // The line is echoed through Fixed in kEchoedLineColumns columns.
    Write_Error_Block("***** INPUT ERROR *****",
                      {"The following line is unrecognized or is out-of-order", "", Fixed(line, kEchoedLineColumns), "", ""},
                      true);
    // Each expected line goes to both the report and the runtime message file before the stop.
    for (std::string_view text : expected) {
        Report_Line(text);
        Put_Line(g_Out.msg, text);
    }
    Stop_Input_Error(kUnrecognizedLineError);
}

void Unrecognized_Command_Error(std::string_view text) {
    Report_Blank_Lines(1);
    Report_Line(text);
    Stop_Input_Error(kOptionError);
}

void Read_Keyword_Input_File() {
    SectionsRead read;
    g_Input.place = ReadingPlace{};
    for (;;) {
        std::string_view raw = Read_Text_Line();
        // Keyword_Form gives the form that is compared; the raw text is kept for the error echo.
        std::string_view keyword = Keyword_Form(raw);
        if (keyword == "END") break;
        const SectionKeyword* found = nullptr;
        for (const SectionKeyword& s : kSectionKeywords)
            if (keyword == s.keyword) found = &s;
        // This call does not return, so found is set from here on.
        if (!found) Misplaced_Line_Error(raw, read);
        Note_Section(read, found->keyword);
        // A fresh place for each section keeps the counts of the previous section out of its
        // errors.
        g_Input.place = ReadingPlace{};
        g_Input.place.section = found->keyword;
        found->read();
    }
    // Cleared before the presence checks, which run only after END so that sections may come in
    // any order.
    g_Input.place = ReadingPlace{};
    Check_Sections_Present(read);
    Build_Thrust_List();
}

}  // namespace tarvex
