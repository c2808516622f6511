// Least-squares polynomials through a stream of points.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace qg {

inline constexpr int kMaxFitDegree = 9;

struct Polynomial {
    std::array<double, kMaxFitDegree + 1> coefficients{};  // of x^0, x^1, ...
    std::size_t terms = 0;                                 // the degree plus one

    double operator()(double x) const;
};

// Gathers the sums of the normal equations point by point, so it holds nothing per point.
class PolynomialFit {
public:
    // The degree is kept within 1..kMaxFitDegree.
    explicit PolynomialFit(int degree);

    void Add(double x, double y) {
        double power = 1;
        for (std::size_t i = 0; i < m_terms; ++i, power *= x) {
            m_powerSums[i] += power;
            m_moments[i] += power * y;
        }
        for (std::size_t i = m_terms; i < 2 * m_terms - 1; ++i, power *= x) {
            m_powerSums[i] += power;
        }
    }

    // Nothing when the points do not determine the polynomial.
    std::optional<Polynomial> Solve() const;

private:
    std::size_t m_terms;
    std::array<double, 2 * kMaxFitDegree + 1> m_powerSums{};  // of x^i
    std::array<double, kMaxFitDegree + 1> m_moments{};        // of x^i * y
};

}  // namespace qg
