// Numbers the program reads from the environment and the X server, read alike in a locale that
// writes a decimal comma: run under de_DE.UTF-8 (tests/CMakeLists.txt makes that locale).
#include "PlatformTesting.h"

#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// The locale the environment names, taken as a program that follows it takes it; a test that
// ran in a point-decimal locale would prove nothing.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "the locale is not installed";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale writes no decimal comma";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

} // namespace

TEST_F(CommaLocale, XftDpiKeepsItsFraction) {
    const struct {
        const char* resources;
        std::optional<double> dpi;
    } cases[] = {
        {"Xft.dpi:\t144.5\n", 144.5},
        {"Xft.antialias:\t1\nXft.dpi:\t120.25\nXft.hinting:\t1\n", 120.25},
        {"Xft.dpi:  96", 96.0},
        {"Xft.dpi:\t0.5", 0.5},
        {"Xft.dpi:\t0", std::nullopt},
        {"Xft.dpi:\tlarge", std::nullopt},
        {"Xft.rgba:\trgb\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resources);
        EXPECT_EQ(XftDpiIn(c.resources), c.dpi);
    }
}

TEST_F(CommaLocale, TheScaleFactorCheckReadsFractions) {
    const struct {
        const char* factor;
        bool kept;
    } cases[] = {{"0.5", true}, {"1.5", true}, {"15.75", true}, {"16.5", false}, {"0.0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        ASSERT_EQ(setenv("QT_SCALE_FACTOR", c.factor, 1), 0);
        EXPECT_EQ(IgnoreUnusableScaleFactor().empty(), c.kept);
        EXPECT_EQ(std::getenv("QT_SCALE_FACTOR") != nullptr, c.kept);
    }
}
