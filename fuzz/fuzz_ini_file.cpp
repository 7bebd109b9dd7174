// The settings file parser and its typed reads on arbitrary text, with one write. Invariants:
// the file text of what was read is the input byte for byte; every typed read agrees with the raw
// value; the file text parses back to the same sections, entries and text; a write that is
// accepted reads back byte for byte, also through the file text, and a refused write changes
// nothing; erasing a section and writing its entries back keeps every other section's text.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_support.h"
#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/ini_file.h"

namespace {

using lumvex::ini_file;

bool same_double(double a, double b) { return std::isnan(a) ? std::isnan(b) : a == b; }

// The checks compare entries pairwise, so they look at the first sections and entries only; a file
// of thousands of sections must still parse within the time limit.
constexpr std::size_t checked = 64;

void check_reads(const ini_file& doc) {
    const auto names = doc.section_names();
    for (std::size_t s = 0; s < names.size() && s < checked; ++s) {
        const auto& name = names[s];
        FUZZ_CHECK(doc.section_exists(name));
        const auto entries = doc.section_entries(name);
        for (std::size_t e = 0; e < entries.size() && e < checked; ++e) {
            const auto& [key, value] = entries[e];
            const auto found = doc.find(name, key);
            FUZZ_CHECK(found.has_value());
            // A repeated key reads as its first entry.
            std::string first_value;
            for (const auto& [k, v] : entries)
                if (k.size() == key.size() && ::strncasecmp(k.data(), key.data(), k.size()) == 0 &&
                    k.find('\0') == std::string::npos && key.find('\0') == std::string::npos) {
                    first_value = v;
                    break;
                }
            if (key.find('\0') == std::string::npos) FUZZ_CHECK(*found == first_value);
            FUZZ_CHECK(doc.read_string(name, key, "default") == *found);
            FUZZ_CHECK(doc.read_integer(name, key, -7) == lumvex::try_parse_int(*found).value_or(-7));
            FUZZ_CHECK(same_double(
                doc.read_float(name, key, -7.5),
                lumvex::try_parse_setting_float(*found, lumvex::regional().decimal_separator).value_or(-7.5)));
            FUZZ_CHECK(same_double(doc.read_date(name, key, -1), lumvex::parse_short_date(*found).value_or(-1)));
        }
    }
}

void check_same_content(const ini_file& a, const ini_file& b) {
    const auto names = a.section_names();
    FUZZ_CHECK(names == b.section_names());
    for (std::size_t s = 0; s < names.size() && s < checked; ++s)
        FUZZ_CHECK(a.section_entries(names[s]) == b.section_entries(names[s]));
    FUZZ_CHECK(a.text() == b.text());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumvex;
    FuzzedDataProvider in(data, size);
    fuzz::pick_regional(in.ConsumeIntegral<std::uint8_t>());
    const std::string section = in.ConsumeRandomLengthString(24);
    const std::string key = in.ConsumeRandomLengthString(24);
    const std::string value = in.ConsumeRandomLengthString(48);
    const std::string text = in.ConsumeRemainingBytesAsString();

    ini_file doc = ini_file::parse("fuzz.ini", text);
    check_reads(doc);

    const std::string t1 = doc.text();
    FUZZ_CHECK(t1 == text);
    const ini_file round = ini_file::parse("fuzz.ini", t1);
    check_same_content(doc, round);
    // The file text is written back unchanged: a fixed point from the first round on.
    FUZZ_CHECK(round.text() == t1);

    // One write: accepted and read back byte for byte, or refused with nothing changed.
    try {
        doc.write_string(section, key, value);
    } catch (const error&) {
        FUZZ_CHECK(doc.text() == t1);
        return 0;
    }
    FUZZ_CHECK(doc.find(section, key) == value);
    const ini_file written = ini_file::parse("fuzz.ini", doc.text());
    FUZZ_CHECK(written.find(section, key) == value);
    check_same_content(doc, written);
    check_reads(written);

    // Writing a section's entries back over it changes no other section.
    if (!doc.section_names().empty()) {
        const std::string first = doc.section_names().front();
        ini_file rewritten = ini_file::parse("fuzz.ini", doc.text());
        const auto kept = rewritten.section_entries(first);
        rewritten.erase_section(first);
        bool written = true;
        try {
            for (const auto& [k, v] : kept) rewritten.write_string(first, k, v);
        } catch (const error&) {
            written = false;  // a key of the file that the program itself would not write
        }
        if (written) {
            const ini_file back = ini_file::parse("fuzz.ini", rewritten.text());
            for (const auto& name : doc.section_names()) {
                if (name == first) continue;
                FUZZ_CHECK(back.section_entries(name) == doc.section_entries(name));
            }
        }
    }

    // Erasing the section removes it and nothing else.
    const auto before = doc.section_names();
    doc.erase_section(section);
    FUZZ_CHECK(!doc.section_exists(section));
    FUZZ_CHECK(doc.section_names().size() + 1 == before.size());
    check_same_content(doc, ini_file::parse("fuzz.ini", doc.text()));
    return 0;
}
