// Input errors of the earlier problem file formats: the blocks their readers
// write to the output report and the runtime message file.
#include "input/legacy_errors.h"

#include <initializer_list>
#include <string>

#include "engine/errors.h"
#include "engine/store.h"
#include "input/input_errors.h"
#include "input/value_reader.h"
#include "output/channel.h"
#include "output/fortran_edit.h"
#include "output/report_lines.h"

namespace tarvex {
namespace {

// US advice shared by errors 65 and 66; the SI line below goes with errors 67 and 68.
constexpr std::string_view kToleranceAdviceUS = "The recommended value for convergence tolerance is 0.00001 inches.";
constexpr std::string_view kToleranceAdviceSI = "The recommended value for convergence tolerance is 2.54E-7 meters.";

}  // namespace

// Check_Count stops only above limit, so a count of exactly limit is accepted, and -3 passes the
// check and is returned as 0.
int Read_Legacy_Count(int limit, std::string_view what) {
    int n = 0;
    Read_Values({n});
    Check_Count(n, limit, what);
    return n < 0 ? 0 : n;
}

// Fixed text under error 6; nothing here tests whether multipliers and user curves are both given.
void Legacy_PY_Multipliers_With_User_Curves_Error() {
    Input_Check_Error(6, {"p-y multipliers cannot be specified for use with user-specified p-y curves", "", "Solution:",
                          "Consult the technical manual for how to compute p-y multipliers",
                          "and adjust the user-specified p-y as needed."});
}

void Legacy_No_Unit_Weight_Or_User_Curves_Error(LegacyFlavour f) {
    // Tagged files get the block with Problem and Solution labels and indented continuation lines.
    if (f == LegacyFlavour::Tagged)
        Input_Check_Error(7, {"Problem:  Number of points defining effective unit weight vs. depth is",
                              "          zero and number of input p-y curves is also zero.", "",
                              "Solution: Please input data for soil layering vs. depth, effective unit",
                              "          weight vs. depth, and shear strength vs. depth to use internally",
                              "          generated p-y curves."});
    // Untagged wording: the same advice split into unlabelled lines.
    Input_Check_Error(7, {"Number of points defining effective unit weight vs. depth is zero ",
                          "and number of input p-y curves is also zero.", "", "Solution:",
                          "Please input data for soil layering vs. depth, effective unit",
                          "weight vs. depth, and shear strength vs. depth to use internally", "generated p-y curves."});
}

// The message file and the report word the count of this block differently.
void Legacy_Too_Many_Bars_Error(int n) {
    // The heading and the count text are built once and shared by both channels.
    const std::string heading = Input_Error_Heading(26);
    const std::string count = Int_Text(n);
    // Writes one whole block to a single channel; only the problem line differs between channels.
    auto block = [&](Channel& ch, const std::string& problem) {
        Write_Error_Lines(ch, heading,
                          {problem, "", "Solution: The number of rebar bars cannot exceed 100 bars.",
                           "Reconfigure the bar layout using a smaller number of larger bars with ",
                           "an equal area of steel and clear cover. The bending stiffness ",
                           "is insensitive to the number of bars if more than 12 bars for an equal amount of steel."},
                          0);
    };
    // For a count of 120, the message file's problem line ends "more than 100, = 120)" and the
    // report's ends "more than 100 (= 120)".
    block(g_Out.msg, "Problem:  Number of rebar bars input is more than 100, = " + count + ")");
    block(g_Out.report, "Problem:  Number of rebar bars input is more than 100 (= " + count + ")");
    // The stop comes after both blocks, so each channel gets its block first.
    Stop_Input_Error(26);
}

void Legacy_Layer_Depths_Error(int k) {
    // k is the layer number as passed, named in the solution line.
    const std::string solution = "Solution: Correct the data for top and bottom depths of soil layer " + Int_Text(k);
    Input_Check_Error(47,
                      {"Problem:  Depth of top of soil layer is greater than or equal to depth of ",
                       "          bottom of soil layer.", "", solution, ""},
                      2);
}

void Legacy_Soil_Movement_Count_Error(int n) {
    const std::string count = "Number of lines of soil movement data = " + Int_Text(n);
    // n is echoed whatever its value; the limit of 50 appears only in the wording and is not
    // compared here.
    Input_Check_Error(53, {count, "The number of lines of soil movement data cannot exceed 50", ""});
}

void Legacy_Too_Few_Increments_Error() {
    // The bound of 40 is text only; nothing here counts increments.
    Input_Check_Error(55, {"Problem:  The number of pile increments is less than 40.", "",
                           "Solution: Increase the number of pile increments to more than 40,",
                           "          preferably 100 or more increments."});
}

void Legacy_Too_Many_Increments_Error() {
    // As above, 300 appears only in the wording.
    Input_Check_Error(56, {"Problem:  The number of pile increments is more than 300.", "",
                           "Solution: Limit the number of pile increments to 300 or less."});
}

void Legacy_Zero_Pile_Length_Error() {
    // Nothing here reads the pile length; the block is fixed text.
    Input_Check_Error(57, {"Problem:  The input value for pile length is zero.", "",
                           "Solution: Review and correct the data for pile length."});
}

void Legacy_Too_Many_Pile_Points_Error() {
    Input_Check_Error(59, {"Problem:  The number of pile diameter values is more than 40.", "",
                           "Solution: Limit the number of input values to 40 or less."});
}

void Legacy_Top_Layer_Bottom_Error() {
    // Text only; no layer depth is tested here.
    Input_Check_Error(61, {"Problem:  The depth of the bottom of the top soil layer is less than ",
                           "          or equal to zero. This will cause the layering correction to ",
                           "          p-y curves to generate incorrect p-y curves below the top layer.", "",
                           "Solution: The top soil layer must extend from the ground surface to below ",
                           "          the pile head.",
                           "          The upper soil layer must be defined so that the vertical effective stress",
                           "          at the pile head correctly generated with the correct vertical thickness.",
                           "          One way to correct the input",
                           "          data is to combine the upper soil layers into a single layer with one effective",
                           "          unit weight that results in the correct effective stress at the pile head and ",
                           "          to extend the soil layer to just below the top of the pile."});
}

void Legacy_Iteration_Limit_Error() {
    // The range of 40 to 1000 is stated here, not checked.
    Input_Check_Error(64, {"Input value for iteration limit is outside the range of 40 to 1000.",
                           "The number of iterations must be between 40 and 1000.", ""});
}

void Legacy_Tolerance_Error(int n) {
    // n chooses the block: 65 and 66 for a US tolerance too small or too large, 67 for an SI
    // tolerance too small, and any other n gives 68.
    switch (n) {
        case 65:
            Input_Check_Error(65, {"Input value of convergence tolerance is too small (less than 1E-10 inches).",
                                   kToleranceAdviceUS, ""});
        case 66:
            Input_Check_Error(66, {"Input value of convergence tolerance is too large (more than 0.001 inches). ",
                                   kToleranceAdviceUS, ""});
        case 67:
            Input_Check_Error(67, {"Input value of convergence tolerance is too small (less than 2.5E-12 meters). ",
                                   kToleranceAdviceSI, ""});
        default:
            Input_Check_Error(68, {"Input value of convergence tolerance too large (more than 2.54E-5 meters). ",
                                   kToleranceAdviceSI, ""});
    }
}

void Legacy_Deflection_Limit_Error() {
    // The 10 percent rule is text only; no comparison with the pile diameter is made here.
    Input_Check_Error(69, {"Input value of excessive deflection limit is less than 10 percent of the pile diameter.",
                           "The recommended value for convergence tolerance is 10 times the pile diameter.", ""});
}

void Legacy_Core_Diameter_Error(double diameter, int s) {
    // The diameter is edited by Edit_F in 8 columns with 4 decimals, and s names the section as
    // passed.
    const std::string problem =
        "Problem:  Diameter of inner core = " + Edit_F(diameter, 8, 4) + " for Section " + Int_Text(s);
    Input_Check_Error(70, {problem, "Solution: The diameter of the inner core cannot be less than or equal to zero.",
                           "          Either change the section type or enter a value for the inner core diameter."});
}

void Legacy_Liquefied_Sand_Diameter_Error() {
    // Fixed text; the diameter range it names is not tested here.
    Input_Check_Error(71, {"Problem:  A pile diameter of less than 0.3 meters (11.8 inches) was defined",
                           "          for a soil layer defined using the liquefied sand criteria. The liquefied",
                           "          sand criteria is valid only for pile diameters ranging from 0.3 to 2.44",
                           "          meters (12 to 96 inches) in diameter.", "",
                           "Solution: Increase the value of pile diameter over the depth range of the",
                           "          liquefied sand layer.", ""});
}

// The user curves of a file are laid onto every user-input layer; a layer can
// miss them only when the file gives none, and it would then support nothing.
void Legacy_User_Layer_Without_Curves_Error(int k) {
    // Numbered locally; no other block in this file uses 89.
    constexpr int kUserLayerWithoutCurvesError = 89;
    const ProblemData& pd = g.pd;
    // Edits a depth in 12 columns with 3 decimals and drops the leading blanks, so 5.5 shows as
    // "5.500".
    const auto depth = [](double x) {
        std::string text = Edit_F(x, 12, 3);
        return text.erase(0, text.find_first_not_of(' '));
    };
    // The layer's top and bottom depths come from g.pd, not from the arguments; only k is passed.
    const std::string layer = "Problem:  Soil layer " + Int_Text(k) + " (depths " + depth(pd.XLayerTop(k)) + " to " +
                              depth(pd.XLayerBottom(k)) + " below the pile head) is modelled by";
    Input_Check_Error(kUserLayerWithoutCurvesError,
                      {layer, "          user-input p-y curves, but the input file gives no user-input p-y curve,",
                       "          so the layer would give the pile no soil resistance.", "",
                       "Solution: Give the user-input p-y curves of the layer, or model the layer by",
                       "          another p-y criterion."});
}

}  // namespace tarvex
