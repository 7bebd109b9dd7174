#include "analysis/proposals.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <exception>
#include <iterator>
#include <thread>

#include "analysis/advisor.h"
#include "analysis/description_normaliser.h"
#include "platform/dates.h"
#include "platform/texts.h"
#include "statement/statement_line.h"

namespace lumvex {

bool is_undefined(const statement_line& line) { return line.line_category().name() == "undefined"; }

namespace {

std::string month_of(double date) { return month_name(decode_date(date).month); }

std::string whole_amount(double amount) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::llround(amount));
    return std::string(buffer, written.ptr);
}

}  // namespace

// Whole sentences for one line and for several, so that a translation may word each as it needs.
std::string evidence_reason(const learned_evidence& evidence, std::string_view currency) {
    const std::string& like = evidence.like;
    const bool one = evidence.total == 1;
    const std::string agreeing = std::to_string(evidence.agreeing);
    const std::string total = std::to_string(evidence.total);
    switch (evidence.kind) {
    case evidence_kind::once:
        return output_text(QT_TRANSLATE_NOOP("Output", "%1: 1 of 1 earlier line (%2)"),
                           {evidence.category, month_of(evidence.since)});
    case evidence_kind::recurring:
        return output_text(
            QT_TRANSLATE_NOOP("Output", "%1: recurs monthly, %2, since %3"),
            {evidence.category, format_money(currency, evidence.recurring_amount), month_of(evidence.since)});
    case evidence_kind::change:
        return output_text(one ? QT_TRANSLATE_NOOP("Output", "%1 since %2: %3 of %4 latest line like '%5'")
                               : QT_TRANSLATE_NOOP("Output", "%1 since %2: %3 of %4 latest lines like '%5'"),
                           {evidence.category, month_of(evidence.since), agreeing, total, like});
    case evidence_kind::amount:
        return output_text(
            one ? QT_TRANSLATE_NOOP("Output", "%1: %2 of %3 earlier line like '%4' of %5–%6")
                : QT_TRANSLATE_NOOP("Output", "%1: %2 of %3 earlier lines like '%4' of %5–%6"),
            {evidence.category, agreeing, total, like, whole_amount(evidence.low), whole_amount(evidence.high)});
    case evidence_kind::refused:
        return output_text(QT_TRANSLATE_NOOP("Output", "Not proposed: earlier lines like '%1' have no '%2'"),
                           {like, evidence.missing});
    case evidence_kind::kind_word:
        return output_text(QT_TRANSLATE_NOOP("Output", "%1: %2 earlier lines of %3 other merchants with '%4'"),
                           {evidence.category, total, std::to_string(evidence.merchants), like});
    case evidence_kind::counts: break;
    }
    if (evidence.proposed)
        return output_text(one ? QT_TRANSLATE_NOOP("Output", "%1: %2 of %3 earlier line like '%4'")
                               : QT_TRANSLATE_NOOP("Output", "%1: %2 of %3 earlier lines like '%4'"),
                           {evidence.category, agreeing, total, like});
    if (evidence.total < min_lines_for_suggestion)
        return output_text(one ? QT_TRANSLATE_NOOP("Output", "Too little to go on: %1 earlier line like '%2'")
                               : QT_TRANSLATE_NOOP("Output", "Too little to go on: %1 earlier lines like '%2'"),
                           {total, like});
    return output_text(one ? QT_TRANSLATE_NOOP("Output", "Divided: %1 of %2 earlier line like '%3' are %4")
                           : QT_TRANSLATE_NOOP("Output", "Divided: %1 of %2 earlier lines like '%3' are %4"),
                       {agreeing, total, like, evidence.category});
}

namespace {

// The rule's proposal when one matches; false when none does.
bool propose_by_rule(const statement_line& line, const rule_set& rules, proposal& result) {
    const int rule = rules.first_match(line);
    if (rule < 0) return false;
    result.kind = proposal_kind::rule;
    result.rule_number = rule + 1;
    result.category = rules.at(rule).rule().category;
    result.checked = true;
    result.reason = output_text(QT_TRANSLATE_NOOP("Output", "Rule %1: %2"),
                                {std::to_string(rule + 1), describe_rule(rules.at(rule).rule())});
    return true;
}

// Which proposals a batch gives: one for every undefined line, or only those the review checks.
enum class batch_kind { every, checked };

void propose_learned(const statement_line& line, const learned_index& learned, std::string_view currency,
                     proposal& result, batch_kind kind = batch_kind::every) {
    // One buffer per thread for every line's normalised description, so that proposing takes no
    // memory per line for it.
    thread_local std::string normalised;
    learned_description(line.description(), normalised);
    auto evidence = kind == batch_kind::every ? learned.evidence(normalised, line.amount(), line.date())
                                              : learned.strong_evidence(normalised, line.amount(), line.date());
    if (!evidence) {
        if (kind == batch_kind::every)
            result.reason = output_text(QT_TRANSLATE_NOOP("Output", "No earlier line like it"));
        return;
    }
    if (evidence->proposed) {
        result.kind = proposal_kind::learned;
        result.category = evidence->category;
        result.checked = evidence->strong;
    }
    // A reason is a few texts put together: only made where it is shown.
    if (kind == batch_kind::every || result.checked) result.reason = evidence_reason(*evidence, currency);
    result.evidence = std::move(*evidence);
}

// Lines per thread below which another thread costs more than it saves. Every core takes part up
// to a bound: the chunks are taken in turn, so a core busy with other work costs little.
constexpr std::size_t lines_per_thread = 4096;
constexpr unsigned most_threads = 16;

// Runs work(chunk, from, to) over [0, count) in chunks of lines_per_chunk, taken in turn by that
// many threads (this one among them), so that a thread the machine slows down holds up no share
// of its own; a failure on any is thrown here once all are done.
constexpr std::size_t lines_per_chunk = 1024;

std::size_t chunks_of(std::size_t count) { return (count + lines_per_chunk - 1) / lines_per_chunk; }

template <typename Work>
void share_out(std::size_t count, std::size_t threads, Work&& work, waiting_threads* helpers = nullptr) {
    const std::size_t chunks = chunks_of(count);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::vector<std::exception_ptr> failures(threads);
    const auto run = [&](std::size_t t) {
        try {
            for (std::size_t c = next++; c < chunks && !failed; c = next++)
                work(c, c * lines_per_chunk, std::min(count, (c + 1) * lines_per_chunk));
        } catch (...) {
            failures[t] = std::current_exception();
            failed = true;
        }
    };
    if (helpers && helpers->helpers() > 0 && threads > 1) {
        const std::size_t taking = std::min(threads, helpers->helpers() + 1);
        helpers->run([&](std::size_t t) {
            if (t < taking) run(t);
        });
    } else {
        std::vector<std::thread> started;
        for (std::size_t t = 1; t < threads; ++t) started.emplace_back(run, t);
        run(0);
        for (auto& thread : started) thread.join();
    }
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace

proposal propose_line(const statement_line& line, const rule_set& rules, const learned_index& learned,
                      std::string_view currency) {
    proposal result;
    if (!propose_by_rule(line, rules, result)) propose_learned(line, learned, currency, result);
    return result;
}

// The rules in the lines' order, then learning on a few threads: each line's learned proposal
// depends on that line alone, so each thread fills its own entries with what one thread would.
std::vector<proposal> propose_undefined(std::span<const statement_line> lines, const rule_set& rules,
                                        const learned_index& learned, std::string_view currency) {
    std::vector<proposal> out;
    std::vector<std::size_t> by_learning;  // the entries no rule takes
    const auto undefined = static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [](const statement_line& line) { return is_undefined(line); }));
    out.reserve(undefined);
    by_learning.reserve(undefined);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!is_undefined(lines[i])) continue;
        proposal p;
        p.line = static_cast<int>(i);
        const bool by_rule = propose_by_rule(lines[i], rules, p);
        out.push_back(std::move(p));
        if (!by_rule) by_learning.push_back(out.size() - 1);
    }
    share_out(by_learning.size(), proposal_threads(by_learning.size()),
              [&](std::size_t, std::size_t from, std::size_t to) {
                  for (std::size_t k = from; k < to; ++k) {
                      proposal& p = out[by_learning[k]];
                      propose_learned(lines[static_cast<std::size_t>(p.line)], learned, currency, p);
                  }
              });
    return out;
}

// Rules and learning both on the threads, a chunk of lines each: most lines are not checked, so
// each chunk keeps the few it checks, and the chunks follow one another in the lines' order.
std::vector<proposal> propose_checked(std::span<const statement_line> lines, const rule_set& rules,
                                      const learned_index& learned, std::string_view currency,
                                      waiting_threads* helpers, proposal_listing* listing) {
    std::vector<std::vector<proposal>> checked(chunks_of(lines.size()));
    if (listing) listing->texts.assign(checked.size(), std::string());
    share_out(lines.size(), proposal_threads(lines.size()), [&](std::size_t c, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            if (!is_undefined(lines[i])) continue;
            proposal p;
            p.line = static_cast<int>(i);
            if (!propose_by_rule(lines[i], rules, p)) propose_learned(lines[i], learned, currency, p, batch_kind::checked);
            if (!p.checked) continue;
            if (listing) listing->write(p, listing->texts[c]);
            checked[c].push_back(std::move(p));
        }
    }, helpers);
    std::size_t count = 0;
    for (const auto& share : checked) count += share.size();
    std::vector<proposal> out;
    out.reserve(count);
    for (auto& share : checked) std::move(share.begin(), share.end(), std::back_inserter(out));
    return out;
}

std::size_t proposal_threads(std::size_t lines) {
    return std::min<std::size_t>(
        {std::max(1u, std::thread::hardware_concurrency()), most_threads, lines / lines_per_thread + 1});
}

}  // namespace lumvex
