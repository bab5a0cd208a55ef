// Response of the pile at a node from the finite-difference deflections:
// bending moment, shear, slope, soil reaction and combined stress.
#include <cmath>

#include "engine/store.h"
#include "input/section_types.h"
#include "solver/pile_nodes.h"
#include "solver/solver.h"

namespace tarvex {

namespace {

// Moments of nodes 1, 2 and 3 with the head stiffness, for the one-sided
// differences of a pile head whose deflection and slope are both given.
struct HeadMoments {
    // Moments at nodes 1, 2 and 3.
    double m1, m2, m3;
};

// Each moment is R times the central second difference of the deflections. R is the same stiffness
// at all three nodes, and node 1 uses y(0), the node above the head.
HeadMoments Head_Moments(double R, double h2) {
    const auto& y = g.nodes.y;
    return {R * (y(2) - 2.0 * y(1) + y(0)) / h2, R * (y(3) - 2.0 * y(2) + y(1)) / h2,
            R * (y(4) - 2.0 * y(3) + y(2)) / h2};
}

double Combined_Stress(int i, double M) {
    const PileNode& nd = g.nodes;
    const PileProperties at = Pile_Properties_At(nd.xa(i));
    const double I = at.inertia, A = at.area;
    // A zero inertia or area gives zero stress instead of a division by zero.
    if (I == 0.0 || A == 0.0) return 0.0;
    // A node without a section index takes the type of section 1.
    const PileSection& sec = g.pd.Section(nd.i_NodeSection(i) >= 1 ? nd.i_NodeSection(i) : 1);
    const bool pole = Has_Elastic_Properties(sec.i_SectionType) && sec.i_ElasShape == kShapeEmbeddedPole;
    // For example, with width 24, M 1000, I 10000, A 100 and axial load 500, the stress is 500/100
    // + 1000·12/10000 = 6.2.
    const double c = pole ? at.pole_width / 2.0 : at.width / 2.0;
    return std::fabs(g.sol.rd_AxialLoad) / A + std::fabs(M) * c / I;
}

// A kept maximum is replaced only by a value of strictly larger magnitude.
bool Exceeds(double v, double kept) { return std::fabs(v) > std::fabs(kept); }

}  // namespace

NodalResponse Nodal_Response(int i) {
    PileNode& nd = g.nodes;
    const SolutionState& s = g.sol;
    const auto& y = nd.y;
    const auto& EI = nd.EI;
    const int n = nd.i_NumNodes;
    const double h = nd.rd_IncrementLength, h2 = h * h, h3 = h2 * h;
    const double P = s.rd_AxialLoad;
    // Every call copies EI(2) into EI(1), so the head uses the stiffness of node 2.
    nd.EI(1) = nd.EI(2);
    const double R = EI(2);
    const bool given_slope_and_deflection = s.i_HeadConditionType == 5;

    double M, V, S;
    if (i == 1) {
        M = R * (y(2) - 2.0 * y(1) + y(0)) / h2;
        if (given_slope_and_deflection) {
            const HeadMoments hm = Head_Moments(R, h2);
            // This is a one-sided forward difference, because y(0) does not reflect a given head
            // slope. For example, y = 1, 0.9, 0.81 with h = 10 gives (3.6 − 3 − 0.81)/20 =
            // −0.0105.
            S = (4.0 * y(2) - 3.0 * y(1) - y(3)) / (2.0 * h);
            V = P * S + (4.0 * hm.m2 - 3.0 * M - hm.m3) / (2.0 * h);
        } else {
            S = (y(2) - y(0)) / (2.0 * h);
            // The third difference reaches y(−1); P·S adds the transverse part of the axial load.
            V = R * (y(3) - 2.0 * y(2) + 2.0 * y(0) - y(-1)) / (2.0 * h3) + P * S;
        }
    } else if (i == 2) {
        M = R * (y(3) - 2.0 * y(2) + y(1)) / h2;
        S = (y(3) - y(1)) / (2.0 * h);
        if (given_slope_and_deflection) {
            const HeadMoments hm = Head_Moments(R, h2);
            V = (hm.m3 - hm.m1) / (2.0 * h) + P * S;
        } else {
            V = P * S + R * (y(4) - 2.0 * y(3) + 2.0 * y(1) - y(0)) / (2.0 * h3);
        }
    } else if (i < n) {
        M = EI(i) * (y(i + 1) - 2.0 * y(i) + y(i - 1)) / h2;
        S = (y(i + 1) - y(i - 1)) / (2.0 * h);
        // Shear is the central difference of the EI-weighted moments at i+1 and i−1, so each
        // node's own stiffness enters.
        V = P * S + (EI(i + 1) * (y(i + 2) - 2.0 * y(i + 1) + y(i)) -
                     EI(i - 1) * (y(i) - 2.0 * y(i - 1) + y(i - 2))) / (2.0 * h3);
    } else {
        // At the tip the moment is taken as zero, the shear comes from the solution, and the slope
        // is a backward difference.
        M = 0.0;
        V = s.rd_TipShear;
        S = (y(n) - y(n - 1)) / h;
    }

    // With soil movement, the reaction acts on the deflection relative to the soil, ys, less W.
    const double p = on(g.pd.b_UseSoilMovement) ? -nd.Es(i) * (y(i) - nd.ys(i)) - nd.W(i) : -nd.Es(i) * y(i);
    return {M, V, S, p, Combined_Stress(i, M)};
}

NodalResponse As_Reported(int i, const NodalResponse& r) {
    if (i != 1) return r;
    const SolutionState& s = g.sol;
    const int type = s.i_HeadConditionType;
    NodalResponse head = r;
    // Only the values given by the head condition replace the computed ones.
    if (type <= 3) head.shear = s.rd_HeadShear;
    if (type == 1 || type == 4) head.moment = s.rd_HeadMoment;
    if (type == 5) head.slope = s.rd_HeadSlope;
    return head;
}

void Keep_Maxima(int i, const NodalResponse& r) {
    SolutionState& s = g.sol;
    const double M = r.moment, V = r.shear, stress = r.stress;
    const double x = g.nodes.xa(i);
    // Ties keep the earlier node, and the signed value is stored.
    if (Exceeds(M, s.rd_MaxMoment)) {
        s.rd_MaxMoment = M;
        s.rd_MaxMomentX = x;
    }
    if (Exceeds(V, s.rd_MaxShear)) {
        s.rd_MaxShear = V;
        s.rd_MaxShearX = x;
    }
    if (stress > s.rd_MaxStress) s.rd_MaxStress = stress;
    const int j = s.i_LoadCase, sec = g.nodes.i_NodeSection(i);
    // Per-section maxima are skipped for load case 0 and for nodes with no section.
    if (j < 1 || sec < 1) return;
    if (Exceeds(M, s.rd_SectionMaxMoment(j, sec))) {
        s.rd_SectionMaxMoment(j, sec) = M;
        s.i_SectionMaxMomentNode(j, sec) = i;
    }
    if (Exceeds(V, s.rd_SectionMaxShear(j, sec))) {
        s.rd_SectionMaxShear(j, sec) = V;
        s.i_SectionMaxShearNode(j, sec) = i;
    }
}

}  // namespace tarvex
