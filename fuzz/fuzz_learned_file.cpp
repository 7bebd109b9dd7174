// The learning file's parser and the suggestions drawn from it, on arbitrary text. Invariants:
// what parses writes back to text that parses to the same lines and sources; no file yields more
// lines than its bound; the normalised form of a description is its own normalised form; the
// evidence for any description counts no more agreeing lines than lines, names no more than a
// learned description's bound, never proposes on thin counts, and never checks divided or
// single-line evidence.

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The input as a description, whatever it holds.
    const learned_index empty;
    check_evidence(empty, text);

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
