#include "web/VersionPage.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct PageCase
{
    const char* name;
    const char* body;
    double build;
};

class VersionPageBuild : public ::testing::TestWithParam<PageCase>
{};

TEST_P(VersionPageBuild, ReadsTheNumberAtTheStart)
{
    EXPECT_DOUBLE_EQ(VersionPage::latestBuild(QString::fromLatin1(GetParam().body)), GetParam().build);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionPageBuild,
    ::testing::Values(PageCase{"UpperCasePre", "<PRE>30</PRE>", 30}, PageCase{"MixedCasePre", "<Pre>31</pRe>", 31},
                      PageCase{"Bare", "30", 30}, PageCase{"FollowedByLetters", "30abc", 30},
                      PageCase{"Fraction", "30.5", 30.5}, PageCase{"SecondPointEnds", "30.5.1", 30.5},
                      PageCase{"LeadingBlanksTabsLineFeeds", " \t\n\n 43", 43},
                      PageCase{"LineFeedsInsidePre", "<pre>\r\n 44\r\n</pre>", 44},
                      PageCase{"BlankEndsTheNumber", "30 31", 30}, PageCase{"LettersFirst", "build 30", 0},
                      PageCase{"SignIsNotADigit", "-30", 0}, PageCase{"Empty", "", 0},
                      PageCase{"OnlyPre", "<pre></pre>", 0}, PageCase{"PointOnly", ".", 0},
                      PageCase{"LeadingPoint", ".5", 0.5}, PageCase{"OtherTagFirst", "<b>30</b>", 0}),
    [](const auto& info) { return info.param.name; });

struct BodyCase
{
    const char* name;
    const char* page;
    const char* body;
};

class VersionPageBody : public ::testing::TestWithParam<BodyCase>
{};

TEST_P(VersionPageBody, TakesTheTextInsideTheBodyElement)
{
    EXPECT_EQ(VersionPage::bodyOf(QString::fromLatin1(GetParam().page)), QString::fromLatin1(GetParam().body));
}

INSTANTIATE_TEST_SUITE_P(
    Table, VersionPageBody,
    ::testing::Values(BodyCase{"PlainText", "57\n", "57\n"},
                      BodyCase{"Document",
                               "<html><head><title>9</title></head><BODY class=\"x\"><pre>57</pre></BODY></html>",
                               "<pre>57</pre>"},
                      BodyCase{"UnclosedBody", "<html><body>58", "58"}),
    [](const auto& info) { return info.param.name; });

} // namespace
