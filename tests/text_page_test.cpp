/*
 * Checks parseTextPage, which turns the text of a page into an optional `pitch` and a list of
 * blocks, one per line: Heading, Paragraph or Space. A well-formed first line `\pitch{n}` sets the
 * pitch and leaves no block; any other line is kept as a block.
 */
#include <gtest/gtest.h>

#include "common/text_page.h"

namespace {

using kovarel::parseTextPage;
using kovarel::TextBlock;
using Kind = TextBlock::Kind;

// Four lines give four blocks: the final newline does not add a Space. The wide blanks that indent
// a paragraph stay in its text.
TEST(ReadingATextPage, HeadingParagraphsAndSpaceOneBlockPerLine) {
    const auto page = parseTextPage("# 前言\n　　负反馈环路是核心。\n\n第二段 with Latin\n");
    EXPECT_FALSE(page.pitch);
    EXPECT_EQ(page.blocks, (std::vector<TextBlock>{{Kind::Heading, "前言"},
                                                   {Kind::Paragraph, "　　负反馈环路是核心。"},
                                                   {Kind::Space, ""},
                                                   {Kind::Paragraph, "第二段 with Latin"}}));
}

TEST(ReadingATextPage, OnlyHashAndBlankMakeAHeading) {
    EXPECT_EQ(parseTextPage("#1 step").blocks, (std::vector<TextBlock>{{Kind::Paragraph, "#1 step"}}));
    EXPECT_EQ(parseTextPage(" # a").blocks, (std::vector<TextBlock>{{Kind::Paragraph, " # a"}}));
    EXPECT_EQ(parseTextPage("# ").blocks, (std::vector<TextBlock>{{Kind::Heading, ""}}));
}

// A byte order mark has to go before the heading is recognised, or the line would not begin with
// "# ". The "\r" of each line end goes too.
TEST(ReadingATextPage, FilesFromAnyEditor) {
    EXPECT_TRUE(parseTextPage("").blocks.empty());
    EXPECT_EQ(parseTextPage("\xEF\xBB\xBF# 第一步\r\n正文\r\n").blocks,
              (std::vector<TextBlock>{{Kind::Heading, "第一步"}, {Kind::Paragraph, "正文"}}));
}

// `std::nullopt` means that the line is refused as a pitch and stays in the page as text.
struct PitchCase {
    const char* firstLine;
    std::optional<int> pitch;
};

class ReadingAPitch : public testing::TestWithParam<PitchCase> {};

// A pitch line that is not exactly one is text, as everything else is.
TEST_P(ReadingAPitch, IsTakenFromAWellFormedFirstLineOnly) {
    const auto page = parseTextPage(std::string(GetParam().firstLine) + "\n控制到输出特性的增益是：");
    EXPECT_EQ(page.pitch, GetParam().pitch) << GetParam().firstLine;
    // An accepted pitch line is used up, leaving one block; a refused one is kept as the first of
    // two.
    const std::size_t expectedBlocks = GetParam().pitch ? 1 : 2;
    EXPECT_EQ(page.blocks.size(), expectedBlocks);
    EXPECT_EQ(page.blocks.back().text, "控制到输出特性的增益是：");
}

// The range is tried on both sides of its limits: 1 and 200 pass, 0 and 201 do not. 99999999999
// does not fit a 32-bit int and must be refused, not wrapped round.
INSTANTIATE_TEST_SUITE_P(Lines, ReadingAPitch, testing::Values(
    PitchCase{"\\pitch{28}", 28},
    PitchCase{"\\pitch{1}", 1},
    PitchCase{"\\pitch{200}", 200},
    PitchCase{"\\pitch{0}", std::nullopt},
    PitchCase{"\\pitch{201}", std::nullopt},
    PitchCase{"\\pitch{-3}", std::nullopt},
    PitchCase{"\\pitch{28.5}", std::nullopt},
    PitchCase{"\\pitch{}", std::nullopt},
    PitchCase{"\\pitch{99999999999}", std::nullopt},
    PitchCase{"\\pitch{28} ", std::nullopt},
    PitchCase{"\\pitch 28", std::nullopt}));

TEST(ReadingATextPage, PitchOnALaterLineIsText) {
    const auto page = parseTextPage("a\n\\pitch{28}");
    EXPECT_FALSE(page.pitch);
    EXPECT_EQ(page.blocks.back(), (TextBlock{Kind::Paragraph, "\\pitch{28}"}));
}

}  // namespace
