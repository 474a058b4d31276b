#pragma once

// Text pictures (.txt): a page of text that a window shows as a picture, such as
// a teaching page, a description beside option buttons or a column of captions.
// The file is UTF-8, one block per line, set in the picture's own (Song) font:
//
//   # 前言                 a heading: centred, in larger bold type
//   　　负反馈环路是……      any other line: a paragraph, wrapped inside the picture
//                          an empty line: a line of space
//
// A first line "\pitch{N}" (N whole pixels, 1 to 200) gives every line of the
// page the height N, so that captions stand level with rows of fields beside
// them; otherwise each line takes the height its font needs. Text stands for
// itself, blanks included; nothing else is markup and nothing is rejected.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovarel {

struct TextBlock {
    enum class Kind { Heading, Paragraph, Space };
    Kind kind = Kind::Paragraph;
    std::string text;  // without the heading's "# "

    bool operator==(const TextBlock&) const = default;
};

struct TextPage {
    std::optional<int> pitch;
    std::vector<TextBlock> blocks;
};

TextPage parseTextPage(std::string_view markup);

}  // namespace kovarel
