// ABNT NBR 5891 rounding on the decimal value a double stands for.
#include "platform/Arredondamento.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(ArredondaABNT, CasesByTheRule)
{
    struct Caso {
        double valor;
        int casas;
        double esperado;
    };
    const Caso casos[] = {
        {2.675, 2, 2.68},          // binary 2.67499999…: the decimal 2.675 is what is rounded; 7 is odd
        {2.665, 2, 2.66},          // exact 5 after an even digit stays
        {2.685, 2, 2.68},
        {1.005, 2, 1.00},
        {1.015, 2, 1.02},
        {2.6651, 2, 2.67},         // 5 followed by more goes up
        {2.664, 2, 2.66},
        {2.666, 2, 2.67},
        {0.125, 2, 0.12},
        {0.135, 2, 0.14},
        {2.5, 0, 2.0},
        {3.5, 0, 4.0},
        {0.5, 0, 0.0},
        {9.99995, 4, 10.0},        // carry through every kept digit
        {99.995, 2, 100.0},
        {-2.675, 2, -2.68},        // negatives by their magnitude
        {-2.665, 2, -2.66},
        {-0.004, 2, 0.0},
        {1234567.125, 2, 1234567.12},
        {1234567.135, 2, 1234567.14},
        {98765432.105, 2, 98765432.1},
        {123456789012.345, 2, 123456789012.34},
        {1.23, 2, 1.23},           // nothing to discard
        {7.0, 3, 7.0},
        {2.665000001, 2, 2.66},    // a remainder within the tolerance counts as nothing
        {2.66500002, 2, 2.67},     // beyond it, it counts
        {2.6650000000004, 2, 2.66}, // digits past the ninth discarded one are rounded away first
        {1.25, 1, 1.2},
        {1.35, 1, 1.4},
        {0.00000000005, 2, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " at " << c.casas);
        EXPECT_EQ(zv::ArredondaABNT(c.valor, c.casas), c.esperado);
    }
}

TEST(ArredondaABNT, ResultIsTheNearestDoubleOfTheRoundedDecimal)
{
    // 12.5% of 10 is the tax example; results compare equal to the literal, so they print as typed.
    EXPECT_EQ(zv::ArredondaABNT(12.5 * 10 / 100, 2), 1.25);
    EXPECT_EQ(zv::ArredondaABNT(0.1 + 0.2, 2), 0.3);
    EXPECT_FALSE(std::signbit(zv::ArredondaABNT(-0.001, 2)));
    EXPECT_TRUE(std::isnan(zv::ArredondaABNT(std::nan(""), 2)));
}
