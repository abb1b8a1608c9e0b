/*
 * Pins the slider arithmetic with tables of worked cases: a step by finger travel, rounding,
 * snapping to an interval, and the position of the knob. The functions get all their input as
 * arguments, so no application or clock is needed and cases can be added as plain rows.
 */
#include <gtest/gtest.h>

#include "canvas/SlideMath.h"

namespace {

// The travel (x - startX) / width is multiplied by the range and added to value. In snapped_step,
// 0.104 * 0.25 added to 0.1 gives 0.126, which snaps to 0.13; a width of 0 leaves the value as it
// is.
struct StepCase {
    const char* name;
    double minimum, maximum, value, startX, x, width, snap, expected;
};

// The travel, not the position, moves the value; rounding happens after every step.
const StepCase kSteps[] = {
    {"quarter_width_right", -100, 100, 10, 100, 350, 1000, 0, 60},
    {"quarter_width_left", -100, 100, 10, 350, 100, 1000, 0, -40},
    {"two_pixels_round_away", -100, 100, 10, 500, 502, 1000, 0, 10},
    {"three_pixels_count", -100, 100, 10, 500, 503, 1000, 0, 11},
    {"full_width_spans_range", -100, 100, -100, 0, 1000, 1000, 0, 100},
    {"past_the_top_stays_at_top", -100, 100, 90, 0, 500, 1000, 0, 100},
    {"past_the_bottom_stays_at_bottom", 0, 100, 5, 500, 0, 1000, 0, 0},
    {"back_from_the_end_at_once", -100, 100, 100, 500, 450, 1000, 0, 90},
    {"negative_half_rounds_up", -100, 100, 0, 500, 487.5, 1000, 0, -2},
    {"positive_half_rounds_up", -100, 100, 0, 500, 512.5, 1000, 0, 3},
    {"one_sided_range", 0, 100, 50, 0, 100, 400, 0, 75},
    {"odd_range", 5, 300, 100, 0, 10, 590, 0, 105},
    {"snapped_step", 0, 0.25, 0.1, 0, 104, 1000, 0.01, 0.13},
    {"no_width_no_change", -100, 100, 10, 0, 50, 0, 0, 10},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// raw bytes.
void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

class SlideStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(SlideStep, MovesByTravelAndRounds)
{
    const StepCase& c = GetParam();
    EXPECT_DOUBLE_EQ(slide::stepValue(c.value, c.startX, c.x, c.width, c.minimum, c.maximum, c.snap), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SlideStep, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlideMath, RoundsHalvesTowardPlusInfinity)
{
    // std::round would give -3 here, as it rounds halves away from zero.
    EXPECT_EQ(slide::roundHalfUp(-2.5), -2);
    EXPECT_EQ(slide::roundHalfUp(2.5), 3);
    EXPECT_EQ(slide::roundHalfUp(-2.6), -3);
    EXPECT_EQ(slide::roundHalfUp(0.4), 0);
}

struct SnapCase {
    const char* name;
    double value, minimum, maximum, interval, expected;
};

// The grid starts at the minimum: from 3 in steps of 5, 7 goes to 8. The step above 0.9 would be
// 1.2 and is held to 1, so 0.95 lies halfway and goes up to 1.
const SnapCase kSnaps[] = {
    {"hundredths_up", 0.126, 0, 0.25, 0.01, 0.13},
    {"hundredths_down", 0.1249, 0, 0.25, 0.01, 0.12},
    {"hundredths_at_top", 0.25, 0, 0.25, 0.01, 0.25},
    {"whole_interval_half_goes_up", 12.5, 0, 100, 5, 15},
    {"whole_interval_down", 12, 0, 100, 5, 10},
    {"grid_from_minimum", 7, 3, 23, 5, 8},
    {"upper_held_to_range", 0.95, 0, 1, 0.3, 1},
    {"tenths_from_negative_minimum", -0.44, -1, 1, 0.1, -0.4},
};

void PrintTo(const SnapCase& c, std::ostream* os)
{
    *os << c.name;
}

class Snap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(Snap, SnapsToTheGridOfTheInterval)
{
    const SnapCase& c = GetParam();
    // Values such as 0.13 have no exact binary form, hence a tolerance and not equality.
    EXPECT_NEAR(slide::snapToInterval(c.value, c.minimum, c.maximum, c.interval), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Table, Snap, ::testing::ValuesIn(kSnaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlideMath, KnobStandsAtTheValueScaledByTheRangeWithoutTheMinimum)
{
    // A range with a negative minimum spans 200 steps, one from zero upwards 100. The minimum
    // isn't subtracted: 100 on 5..300 is 100 / 295 * 100 = 33.9, so 34. An empty range gives 0.
    struct {
        double value, minimum, maximum, expected;
    } cases[] = {
        {40, 0, 100, 40}, {-30, -100, 100, -30}, {10, -45, 45, 22}, {100, 5, 300, 34}, {0, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(slide::knobCoordinate(c.value, c.minimum, c.maximum), c.expected)
            << c.value << " on " << c.minimum << ".." << c.maximum;
}

} // namespace
