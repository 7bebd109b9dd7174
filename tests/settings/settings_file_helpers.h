#pragma once
// Helpers for tests that check what a save does to the settings file: the file split into its
// sections, and a write failure injected into the safe replacement.

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/regional.h"
#include "platform/safe_file.h"
#include "support/test_support.h"

namespace lumvex::testing {

// One section of a settings file as it stands in the text: its header name and its non-blank
// lines, byte for byte. The lines before the first section form a block with an empty name.
struct section_block {
    std::string name;
    std::vector<std::string> lines;
    friend bool operator==(const section_block&, const section_block&) = default;
    friend std::ostream& operator<<(std::ostream& out, const section_block& block) {
        out << '[' << block.name << ']';
        for (auto& line : block.lines) out << " {" << line << '}';
        return out;
    }
};

inline std::vector<section_block> section_blocks(std::string_view text) {
    std::vector<section_block> blocks;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string line(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[' && line.back() == ']') {
            blocks.push_back({line.substr(1, line.size() - 2), {}});
        } else {
            if (blocks.empty()) blocks.push_back({});
            blocks.back().lines.push_back(line);
        }
    }
    return blocks;
}

// The blocks of text without those of the named sections (matched without regard to case).
inline std::vector<section_block> blocks_except(std::string_view text, std::initializer_list<std::string_view> names) {
    auto blocks = section_blocks(text);
    std::erase_if(blocks, [&](const section_block& block) {
        return std::any_of(names.begin(), names.end(),
                           [&](std::string_view name) { return ansi_lower(name) == ansi_lower(block.name); });
    });
    return blocks;
}

inline constexpr write_step refusing_steps[] = {write_step::create_temp, write_step::write, write_step::flush,
                                                write_step::sync, write_step::rename};

// Sections that every save of another owner must leave as they stand.
inline constexpr std::string_view foreign_sections_text =
    "[Currency]\n"
    "default=ZAR \n"
    "[Investments]\n"
    "Name_1=Investment_1\n"
    "[Investment_1]\n"
    "name=Flat\n"
    "type=0\n"
    "original_cost=800\n"
    "date=2020/01/31\n"
    "value=1200\n"
    "[CustomStatement]\n"
    "date_index=0\n"
    "date_format=dd/MM/yyyy\n"
    "description=a=b = c\n";

}  // namespace lumvex::testing
