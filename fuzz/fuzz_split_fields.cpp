// The field splitter and the physical-line reader on arbitrary bytes, checked against a plain
// reference of the same rules.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "statement/bank_statement.h"

namespace {

// Split at commas outside a field's first double quote, trim bytes 0-32, drop empty fields.
std::vector<std::string> reference_fields(std::string_view text) {
    std::vector<std::string> out;
    std::string current;
    int quotes = 0;
    const auto finish = [&] {
        std::size_t b = 0;
        std::size_t e = current.size();
        while (b < e && static_cast<unsigned char>(current[b]) <= 32) ++b;
        while (e > b && static_cast<unsigned char>(current[e - 1]) <= 32) --e;
        if (e > b) out.push_back(current.substr(b, e - b));
        current.clear();
        quotes = 0;
    };
    for (const char c : text) {
        if (c == ',' && quotes != 1) {
            finish();
            continue;
        }
        if (c == '"') ++quotes;
        current.push_back(c);
    }
    finish();
    return out;
}

// Lines end at line feeds; a carriage return before a line feed goes; a line ends at its first
// zero byte; empty lines are skipped.
std::vector<std::string> reference_lines(std::string_view data) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < data.size()) {
        std::size_t nl = data.find('\n', start);
        const bool has_nl = nl != std::string_view::npos;
        if (!has_nl) nl = data.size();
        std::string line(data.substr(start, nl - start));
        if (has_nl && !line.empty() && line.back() == '\r') line.pop_back();
        if (const auto zero = line.find('\0'); zero != std::string::npos) line.resize(zero);
        if (!line.empty()) out.push_back(line);
        start = nl + 1;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumvex;
    const std::string_view text = fuzz::as_text(data, size);

    const std::vector<std::string> fields = split_fields(text);
    FUZZ_CHECK(fields == reference_fields(text));
    std::size_t field_bytes = 0;
    for (const auto& f : fields) {
        FUZZ_CHECK(!f.empty());
        FUZZ_CHECK(static_cast<unsigned char>(f.front()) > 32 && static_cast<unsigned char>(f.back()) > 32);
        field_bytes += f.size();
    }
    FUZZ_CHECK(field_bytes <= size);

    std::vector<std::string> lines;
    for_each_physical_line(text, [&](std::string_view line) {
        FUZZ_CHECK(fuzz::inside(line, text));
        FUZZ_CHECK(!line.empty());
        FUZZ_CHECK(line.find('\n') == std::string_view::npos && line.find('\0') == std::string_view::npos);
        lines.emplace_back(line);
    });
    FUZZ_CHECK(lines == reference_lines(text));

    // The reader stores the same fields the splitter gives, line by line.
    fuzz::in_memory<standard_statement> statement;
    statement.read(text);
    FUZZ_CHECK(statement.row_count() == static_cast<int>(lines.size()));
    for (int i = 0; i < statement.row_count(); ++i) {
        const row r = statement.row_at(i);
        FUZZ_CHECK(r.fields() == split_fields(lines[static_cast<std::size_t>(i)]));
    }
    return 0;
}
