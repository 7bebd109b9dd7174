// The learning file's parser and the suggestions drawn from it, on arbitrary text. Invariants:
// what parses writes back to text that parses to the same lines and sources; no file yields more
// lines than its bound; the normalised form of a description is its own normalised form; the
// evidence for any description counts no more agreeing lines than lines, names no more than a
// learned description's bound, never proposes on thin counts, and never checks divided or
// single-line evidence; the first line of half the inputs, repeated into descriptions of
// 128 KiB, is kept at the learning bound and costs a few keys of the index.

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/description_normaliser.h"
#include "analysis/learned_suggestions.h"
#include "fuzz_support.h"

namespace {

using namespace lumvex;

void check_evidence(const learned_index& index, std::string_view description) {
    const std::string normalised = normalise_description(description);
    FUZZ_CHECK(normalise_description(normalised) == normalised);
    const auto evidence = index.evidence(normalised, -static_cast<double>(normalised.size() % 700), 45000);
    if (!evidence) return;
    FUZZ_CHECK(evidence->agreeing >= 0 && evidence->agreeing <= evidence->total);
    FUZZ_CHECK(evidence->like.size() <= max_learned_description_bytes);
    if (evidence->proposed) {
        FUZZ_CHECK(!evidence->category.empty());
        // Newer choices weigh more, so the share that decides is weighted: the lines counted
        // only say that some agree.
        FUZZ_CHECK(evidence->agreeing >= 1);
        if (evidence->kind == evidence_kind::counts) FUZZ_CHECK(evidence->total >= min_lines_for_suggestion);
        // A line seen once is proposed, never checked.
        if (evidence->kind == evidence_kind::once) FUZZ_CHECK(evidence->total == 1 && !evidence->strong);
    }
    if (evidence->kind == evidence_kind::refused) FUZZ_CHECK(!evidence->proposed);
    if (evidence->strong) {
        FUZZ_CHECK(evidence->proposed);
        if (evidence->kind != evidence_kind::recurring) FUZZ_CHECK(evidence->agreeing == evidence->total);
    }
}

// The input's first line as the description of two learned lines, each repeated to about
// 128 KiB (a 125 KB description once took 1.5 GB to learn, a 40,000-word line seconds to look
// up): each is kept at the learning bound, costs a few keys of the index, and is looked up in
// time that the time-out bounds.
void check_long_lines(std::string_view text) {
    std::string words;
    for (const char c : text.substr(0, text.find('\n')))
        if (c != '\t' && c != '\r') words.push_back(c);
    if (words.empty()) return;
    constexpr std::size_t long_line = 128 << 10;
    std::string file = "Lumvex++ learned categories 1\nsource\t0\tm.tvln\n";
    std::string description;
    while (description.size() < long_line) description.append(words).push_back(' ');
    for (const char* day : {"45000", "45001"})
        file.append("line\t0\t").append(day).append("\tFood\t").append(description).append("\n");
    const auto memory = learned_memory::parse(file);
    if (!memory) return;
    for (const auto& line : memory->lines()) FUZZ_CHECK(line.description.size() <= max_learned_description_bytes);
    const learned_index index(*memory);
    FUZZ_CHECK(index.keys() <= memory->size() * (1 + max_merchant_words));
    check_evidence(index, description);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The input as a description, whatever it holds.
    const learned_index empty;
    check_evidence(empty, text);
    // Half the inputs, so that the short ones keep their pace.
    if (size % 2 == 1) check_long_lines(text);

    const auto memory = learned_memory::parse(text);
    if (!memory) return 0;
    FUZZ_CHECK(memory->size() <= learned_memory::max_lines);
    const auto again = learned_memory::parse(memory->text());
    FUZZ_CHECK(again);
    FUZZ_CHECK(again->lines() == memory->lines());
    FUZZ_CHECK(again->sources() == memory->sources());
    const learned_index index(*memory);
    std::size_t checked = 0;
    for (const auto& line : memory->lines()) {
        if (++checked > 64) break;
        check_evidence(index, line.description);
    }
    return 0;
}
