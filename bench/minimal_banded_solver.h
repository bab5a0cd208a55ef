// A minimal solver of the peer tube (bench/peer_tube_si.dat), the yardstick of
// the engine's whole run: the beam-column EI y'''' + Es y = 0 by central finite
// differences on a uniform elastic tube, a free head with a shear and no moment,
// a free tip, Matlock soft clay (static) at every node, and the iteration on
// secant moduli until no deflection changes by more than the tolerance (not
// before the sixth solution). Each solution eliminates the four phantom nodes
// into the first two and last two rows and solves the pentadiagonal system by
// Gaussian elimination without row exchanges. No output, no store, no checks.
//
// Units: kN and m. Nothing here depends on the engine.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvex_bench {

// The peer tube: a 610 mm x 12.7 mm steel tube, E = 200 GPa, 20 m long, in soft
// clay with su from 20 kPa at the ground to 40 kPa at 20 m, gamma' = 8 kN/m^3,
// eps50 = 0.02, 300 kN at a free head, 500 increments.
struct MinimalPeerTube {
    double length = 20.0;                               // m
    int increments = 500;
    double width = 0.610;                               // m
    double ei = 200.0E6 * 1063255029.0E-12;             // kN m^2 (E in kPa, I in m^4)
    double head_shear = 300.0;                          // kN
    double head_moment = 0.0;                           // kN m
    double su_top = 20.0, su_bottom = 40.0;             // kPa at 0 and at the length
    double gamma = 8.0;                                 // kN/m^3
    double eps50 = 0.02;
    double tolerance = 2.54E-7;                         // m
    int max_iterations = 100;
};

class MinimalBandedSolver {
public:
    explicit MinimalBandedSolver(const MinimalPeerTube& p) : p_(p) {
        const size_t n = size_t(p.increments) + 1;
        for (auto* v : {&pu_, &y50_, &es_lim_, &es_, &y_, &l2_, &l1_, &d_, &u1_, &u2_, &rhs_, &x_}) v->assign(n, 0.0);
    }

    // Runs the load case from an undeflected pile; the number of solutions made,
    // negative when it did not converge within the limit.
    int Run() {
        constexpr double kThird = 0.3333333432674408;            // 1/3 in single precision
        constexpr double kSmallY = 9.999999747378752E-06;        // straight initial branch below 1e-5 y50
        constexpr double kLimitSlope = 0.01077217236161232 / 2.9999999242136255E-05;
        const int n = p_.increments + 1;
        const double h = p_.length / p_.increments;
        const double b = p_.width;
        // The soil values of every node depend on its depth only.
        for (int i = 0; i < n; ++i) {
            const double x = i == n - 1 ? p_.length : i * h;
            const double c = p_.su_top + (p_.su_bottom - p_.su_top) / p_.length * x;
            const double np = x * 0.5 / b + 3 + x * p_.gamma / c;
            pu_[i] = np >= 9 ? 9 * c * b : c * b * np;
            y50_[i] = 2.5 * p_.eps50 * b;
            es_lim_[i] = pu_[i] * kLimitSlope / y50_[i];
            es_[i] = 50000.0;
            y_[i] = 0.0;
        }
        for (int it = 1; it <= p_.max_iterations; ++it) {
            const double dy_max = Solve(h);
            if (p_.tolerance >= dy_max && it >= 6) return it;
            for (int i = 0; i < n; ++i) {  // secant moduli of the soft clay curves
                const double y = std::fabs(y_[i]);
                const double y50 = y50_[i];
                if (y < kSmallY * y50) {
                    es_[i] = es_lim_[i];
                    continue;
                }
                const double pr = y <= 8 * y50 ? 0.5 * pu_[i] * std::pow(y / y50, kThird) : pu_[i];
                es_[i] = pr / y;
            }
        }
        return -p_.max_iterations;
    }

    // Deflections of the nodes, head first (m).
    const std::vector<double>& deflections() const { return y_; }

private:
    // One linear solution with the current moduli; the largest change of a deflection.
    double Solve(double h) {
        const int n = p_.increments + 1;
        const double r = p_.ei, h4 = h * h * h * h;
        for (int i = 0; i < n; ++i) {
            l2_[i] = r;
            l1_[i] = -4 * r;
            d_[i] = 6 * r + es_[i] * h4;
            u1_[i] = -4 * r;
            u2_[i] = r;
            rhs_[i] = 0.0;
        }
        // Head: moment y(0) = 2 y(1) - y(2) + M0 h^2 / R; shear
        // y(-1) = y(3) - 2 y(2) + 2 y(0) - 2 V0 h^3 / R.
        d_[0] = 2 * r + es_[0] * h4;
        u1_[0] = -4 * r;
        u2_[0] = 2 * r;
        rhs_[0] = 2 * p_.head_shear * h * h * h + 2 * p_.head_moment * h * h;
        l1_[1] = -2 * r;
        d_[1] = 5 * r + es_[1] * h4;
        rhs_[1] = -p_.head_moment * h * h;
        // Tip: y(n+1) = 2 y(n) - y(n-1) (no moment), y(n+2) = 4 y(n) - 4 y(n-1) + y(n-2) (no shear).
        d_[n - 2] = 5 * r + es_[n - 2] * h4;
        u1_[n - 2] = -2 * r;
        l2_[n - 1] = 2 * r;
        l1_[n - 1] = -4 * r;
        d_[n - 1] = 2 * r + es_[n - 1] * h4;
        // Elimination below the diagonal, then back substitution.
        for (int i = 0; i < n - 1; ++i) {
            const double f1 = l1_[i + 1] / d_[i];
            d_[i + 1] -= f1 * u1_[i];
            u1_[i + 1] -= f1 * u2_[i];
            rhs_[i + 1] -= f1 * rhs_[i];
            if (i + 2 < n) {
                const double f2 = l2_[i + 2] / d_[i];
                l1_[i + 2] -= f2 * u1_[i];
                d_[i + 2] -= f2 * u2_[i];
                rhs_[i + 2] -= f2 * rhs_[i];
            }
        }
        x_[n - 1] = rhs_[n - 1] / d_[n - 1];
        x_[n - 2] = (rhs_[n - 2] - u1_[n - 2] * x_[n - 1]) / d_[n - 2];
        for (int i = n - 3; i >= 0; --i) x_[i] = (rhs_[i] - u1_[i] * x_[i + 1] - u2_[i] * x_[i + 2]) / d_[i];
        double dy_max = 0.0;
        for (int i = 0; i < n; ++i) {
            dy_max = std::max(dy_max, std::fabs(x_[i] - y_[i]));
            y_[i] = x_[i];
        }
        return dy_max;
    }

    MinimalPeerTube p_;
    std::vector<double> pu_, y50_, es_lim_;  // per node: ultimate resistance, y50, modulus of the initial branch
    std::vector<double> es_, y_;             // secant moduli (kN/m^2) and deflections (m)
    std::vector<double> l2_, l1_, d_, u1_, u2_, rhs_, x_;  // the band, right-hand side and solution
};

}  // namespace tarvex_bench
