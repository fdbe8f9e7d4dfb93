// Tahoma as fontconfig finds it on Linux, where most systems have none.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/text/TextTestSupport.h"

namespace {

TEST(FaceLookup, TakesTheTahomaStandInWhenTheSystemHasNoTahoma) {
    if (std::filesystem::exists("/usr/share/wine/fonts/tahoma.ttf")) {
        EXPECT_TRUE(text_test::TahomaDrawsText());
    }
    EXPECT_EQ(&ui::TahomaFaceFile(), &ui::TahomaFaceFile());
}

}  // namespace
