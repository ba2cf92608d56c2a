#include "PinnedLocale.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    pinTestLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
