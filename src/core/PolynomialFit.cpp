// Least-squares polynomials through a stream of points.
#include "core/PolynomialFit.h"

#include <algorithm>
#include <cmath>

namespace qg {
namespace {

using Vector = std::array<double, kMaxFitDegree + 1>;
using Matrix = std::array<Vector, kMaxFitDegree + 1>;

constexpr double kSmallestPivot = 1e-10;

// Crout's LU decomposition in place; the upper triangle's unit diagonal is not stored. It does not
// pivot: hosts read the coefficients back, and another order of operations would change their digits.
bool Decompose(Matrix& a, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        // Column 0 of the lower factor equals the input, so j starts at 1. Going left to right
        // finishes a[i][i] before the entries to its right are divided by it.
        for (std::size_t j = 1; j < n; ++j) {
            double sum = 0;
            for (std::size_t k = 0; k < std::min(i, j); ++k) {
                sum += a[k][j] * a[i][k];
            }
            a[i][j] -= sum;
            if (j > i) {
                if (std::abs(a[i][i]) < kSmallestPivot) {
                    return false;
                }
                a[i][j] /= a[i][i];
            }
        }
    }
    // The loop tests a pivot only before dividing by it, which never happens for the last one;
    // this catches an exact zero there.
    return a[n - 1][n - 1] != 0;
}

// On entry c is the right-hand side, on return the solution: forward through the lower factor,
// then backward through the upper one.
void Substitute(const Matrix& lu, std::size_t n, Vector& c) {
    for (std::size_t i = 0; i < n; ++i) {
        double sum = 0;
        for (std::size_t k = 0; k < i; ++k) {
            sum += lu[i][k] * c[k];
        }
        c[i] = (c[i] - sum) / lu[i][i];
    }
    // Starts at n - 2, since the last unknown is already final; the unit diagonal needs no
    // division.
    for (std::size_t i = n - 1; i-- > 0;) {
        double sum = 0;
        for (std::size_t k = i + 1; k < n; ++k) {
            sum += lu[i][k] * c[k];
        }
        c[i] -= sum;
    }
}

}  // namespace

double Polynomial::operator()(double x) const {
    double value = 0;
    double power = 1;
    for (std::size_t i = 0; i < terms; ++i, power *= x) {
        value += coefficients[i] * power;
    }
    return value;
}

PolynomialFit::PolynomialFit(int degree)
    : m_terms(static_cast<std::size_t>(std::clamp(degree, 1, kMaxFitDegree)) + 1) {}

std::optional<Polynomial> PolynomialFit::Solve() const {
    Matrix normal{};
    for (std::size_t i = 0; i < m_terms; ++i) {
        for (std::size_t j = 0; j < m_terms; ++j) {
            // Entry (i, j) is the sum of x^(i+j), so a parabola's 3 by 3 matrix reaches x^4.
            normal[i][j] = m_powerSums[i + j];
        }
    }
    // With no points all sums are zero, and the first pivot already fails.
    if (!Decompose(normal, m_terms)) {
        return std::nullopt;
    }
    Polynomial polynomial{m_moments, m_terms};
    Substitute(normal, m_terms, polynomial.coefficients);
    return polynomial;
}

}  // namespace qg
