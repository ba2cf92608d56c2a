#include "ui/WindowPlacement.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct FirstSizeCase
{
    const char* screen;
    QSize available;
    QSize expected;
};

// The first window takes two thirds of a large screen in the design's
// proportions; a small screen gets the design size, which is the smallest.
TEST(WindowPlacement, TheFirstWindowSuitsTheScreen)
{
    const QSize design(790, 520);
    const FirstSizeCase cases[] = {
        {"1920x1080", {1920, 1040}, {1052, 693}},
        {"2560x1440", {2560, 1400}, {1417, 933}},
        {"1280x1024", {1280, 1024}, {853, 561}},
        {"1024x600", {1024, 570}, {790, 520}},
        {"smaller than the design", {700, 500}, {790, 520}},
        {"no screen", {}, {790, 520}},
    };
    for (const FirstSizeCase& c : cases)
        EXPECT_EQ(WindowPlacement::firstSize(design, c.available), c.expected) << c.screen;
}

} // namespace
