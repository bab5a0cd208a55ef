// The input of the section stage benchmark: a moment-capacity run of 20
// reinforced-concrete sections (drilled shafts and rectangular piles, one
// shaft with 300 bars) and 100 axial thrusts.
#pragma once

#include <cstdio>
#include <string>

namespace tarvex_bench {

inline const char* kConcrete =
    "4000.0\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\n";

// Axial thrust t (1..100), lb.
inline double Stage_Thrust(int t) { return -100000.0 + 10000.0 * t; }

inline std::string Shaft(int s, double D, int positions, int bundle) {
    return std::to_string(s) + "\n1\n5.0\n" + std::to_string(D) + "\n" + kConcrete + "Rebar in circle\n60000.0\n29000000.0\n" +
           std::to_string(positions) + "\n" + std::to_string(bundle) + "\n1.0\n0.79\n3.0\n0.0\n";
}

inline std::string Rectangle(int s, double depth, double width) {
    std::string text = std::to_string(s) + "\n0\n5.0\n" + std::to_string(depth) + "\n" + std::to_string(width) + "\n" +
                       kConcrete + "Rebar in noncircular pattern\n60000.0\n29000000.0\n8\n";
    const double y = depth / 2 - 3.0, x = width / 2 - 3.0;
    const double pos[8][2] = {{-x, y}, {0, y}, {x, y}, {-x, 0}, {x, 0}, {-x, -y}, {0, -y}, {x, -y}};
    for (int k = 0; k < 8; ++k) {
        char line[96];
        std::snprintf(line, sizeof line, "%d 8 1.0 0.79 %.3f %.3f\n", k + 1, pos[k][0], pos[k][1]);
        text += line;
    }
    return text;
}

// Section s (1..20) of the benchmark, numbered `record` in its SECTIONS block.
inline std::string Stage_Section(int s, int record) {
    if (s == 1) return Shaft(record, 72.0, 100, 3);  // 300 bars
    return s % 2 == 0 ? Shaft(record, 24.0 + 2.0 * s, 4 + s, 1) : Rectangle(record, 20.0 + s, 18.0);
}

// Sections first..last of the benchmark, with its 100 thrusts (the first `thrusts` of them).
inline std::string Section_Stage_Input(int first = 1, int last = 20, int thrusts = 100) {
    std::string text =
        "TARVEX6\nTITLE\nSection stage benchmark\n\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\n"
        "UseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly YES\nLoading STATIC     0\n"
        "MaxIterations 100\nMaxDeflection 100.0\nTolerance 1.0E-5\nIncrements 100\nPrintSummaryOnly NO\n"
        "PrintIncrement 10\nPrintPYCurves NO\nComputeInteraction NO\nSECTIONS\n" +
        std::to_string(last - first + 1) + "\n";
    for (int s = first; s <= last; ++s) text += Stage_Section(s, s - first + 1);
    text += "AXIAL THRUST LOADS\n" + std::to_string(thrusts) + "\n";
    for (int t = 1; t <= thrusts; ++t) text += std::to_string(t) + " " + std::to_string(Stage_Thrust(t)) + "\n";
    return text + "SOIL LAYERS\n1\n6 0.0 200.0\n115.0 34.0 90.0\n115.0 34.0 90.0\nEND\n";
}

}  // namespace tarvex_bench
