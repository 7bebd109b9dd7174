/*
 * Turns QIF text into statement lines in two passes over the same text. The first pass gathers
 * evidence from the dates and amounts of the transaction sections, and from it one day/month order
 * and one decimal separator are fixed for the whole file. The second pass collects the fields of a
 * record until a '^', a section heading or the end of the text, then hands them on as one line.
 * Both passes walk the text with the same helpers, so they agree on line numbers and sections. An
 * undecided date order is thrown between the passes, before a line is added.
 */
#include "statement/qif_statement.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/convert.h"
#include "platform/texts.h"
#include "platform/dates.h"
#include "statement/text_encoding.h"

namespace lumvex {
namespace {

constexpr std::string_view utf8_bom = "\xEF\xBB\xBF";

// Quotes a piece of the file for an error message, cut to 40 bytes so that a long line cannot
// swamp it.
std::string shown(std::string_view text) {
    if (text.size() <= 40) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, 40)) + "...'";
}

// Folds only the ASCII letters, so the result does not depend on the locale.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Calls line(number, text) for each line, its line end (LF, CR LF or CR) taken off.
template <class Line>
void for_each_line(std::string_view data, Line&& line) {
    // Counted from 1 with empty lines included, so that the numbers in errors match what a text
    // editor shows.
    long long number = 0;
    std::size_t at = 0;
    while (at < data.size()) {
        std::size_t end = at;
        while (end < data.size() && data[end] != '\n' && data[end] != '\r') ++end;
        line(++number, data.substr(at, end - at));
        if (end < data.size() && data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n') ++end;
        // Without a final line end this passes the size by one, which ends the loop; a final line
        // end yields no extra empty line.
        at = end + 1;
    }
}

// The value none means that a heading leaves the current section as it is; it is also the state
// before the first heading.
enum class section { none, transactions, accounts, other };

section section_of(std::string_view header) {
    // "!Type:Bank" and its kin; "!Account" opens the list of accounts.
    const std::string_view text = trimmed(header);
    if (equal_ignoring_case(text, "!Account")) return section::accounts;
    if (text.size() > 6 && equal_ignoring_case(text.substr(0, 6), "!Type:")) {
        const std::string_view type = trimmed(text.substr(6));
        for (const std::string_view kind : {"Bank", "CCard", "Cash"})
            if (equal_ignoring_case(type, kind)) return section::transactions;
        // An unknown type must end the current section; otherwise the D and T lines of, say, an
        // investment list would be read as transactions.
        return section::other;
    }
    return section::none;  // !Option:AutoSwitch and the like change nothing here
}

// The three numbers of a date as QIF writers give them: 3/15/2024, 03/15/24, 3/15'24, 3/ 5' 4,
// 15.03.2024, 2024-03-15.
struct date_parts {
    // The numbers in the order they are written; which one is the day is settled later, in
    // date_in_order. A first_digits of 4 marks a date that starts with its year.
    int first = 0, second = 0, third = 0;
    int first_digits = 0;
    bool apostrophe = false;  // the year follows a ', as Quicken writes years from 2000
};

// Checks only the shape of a date, not whether the calendar has it: "3/ 5' 4" gives 3, 5 and 4
// with apostrophe set, and 45/99/24 passes here and fails in date_in_order.
std::optional<date_parts> split_date(std::string_view text) {
    std::array<int, 3> numbers{};
    std::array<int, 3> digit_count{};
    int groups = 0;
    bool apostrophe = false;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    while (groups < 3) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
        int value = 0;
        int count = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Four digits at most keep each number within 9999, so the casts to 16 bits in
            // date_in_order lose nothing.
            if (++count > 4) return std::nullopt;
            value = value * 10 + (text[i] - '0');
            ++i;
        }
        numbers[static_cast<std::size_t>(groups)] = value;
        digit_count[static_cast<std::size_t>(groups)] = count;
        ++groups;
        if (groups == 3) break;
        while (i < text.size() && text[i] == ' ') ++i;
        if (i >= text.size()) return std::nullopt;
        const char separator = text[i];
        if (separator != '/' && separator != '-' && separator != '.' && separator != '\'') return std::nullopt;
        if (separator == '\'' && groups != 2) return std::nullopt;
        // Set anew at each separator, so it ends up telling about the one before the third number.
        apostrophe = separator == '\'';
        ++i;
        while (i < text.size() && text[i] == ' ') ++i;
    }
    if (trimmed(text.substr(i)).size() != 0) return std::nullopt;
    date_parts parts{numbers[0], numbers[1], numbers[2], digit_count[0], apostrophe};
    // Unless the year comes first, day and month have one or two digits and the year one, two or
    // four: 3/15/024 is refused.
    if (parts.first_digits != 4 && (digit_count[1] > 2 || digit_count[0] > 2 || digit_count[2] == 3))
        return std::nullopt;
    return parts;
}

// The apostrophe is tested before the two-digit window: 3/15'85 is 2085, while 3/15/85 is 1985. A
// year written in full, as in 3/15'2024, is kept.
int full_year(const date_parts& parts) {
    if (parts.third >= 100) return parts.third;
    if (parts.apostrophe) return 2000 + parts.third;
    return parts.third < 50 ? 2000 + parts.third : 1900 + parts.third;  // 1950 to 2049
}

// Gives nothing when the calendar has no such date in this order: 13/2/24 is 13 February day
// first, but has month 13 month first. The survey relies on that to rule an order out.
std::optional<double> date_in_order(const date_parts& parts, day_month_order order) {
    // The order asked for plays no part here, so such dates fit or fail both orders alike and
    // never tell them apart.
    if (parts.first_digits == 4)  // year first: year, month, day
        return try_encode_date(static_cast<std::uint16_t>(parts.first), static_cast<std::uint16_t>(parts.second),
                               static_cast<std::uint16_t>(parts.third));
    const int day = order == day_month_order::day_first ? parts.first : parts.second;
    const int month = order == day_month_order::day_first ? parts.second : parts.first;
    return try_encode_date(static_cast<std::uint16_t>(full_year(parts)), static_cast<std::uint16_t>(month),
                           static_cast<std::uint16_t>(day));
}

// Which separator an amount shows as its decimal one: '.', ',' or none (it cannot tell).
char decimal_shown(std::string_view text) {
    const std::size_t point = text.rfind('.');
    const std::size_t comma = text.rfind(',');
    // With both present the later one is the decimal one: '.' in 1,234.56 and ',' in 1.234,56.
    if (point != std::string_view::npos && comma != std::string_view::npos) return point > comma ? '.' : ',';
    const std::size_t at = point != std::string_view::npos ? point : comma;
    if (at == std::string_view::npos) return 0;
    const char c = text[at];
    // A separator that repeats cannot be the decimal one, so 1.234.567 speaks for the comma
    // although it shows none.
    if (std::count(text.begin(), text.end(), c) > 1) return c == '.' ? ',' : '.';  // a thousands separator
    std::size_t digits_after = 0;
    for (std::size_t k = at + 1; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) ++digits_after;
    // Three digits after a lone separator may be thousands or a fraction: 1,234 casts no vote,
    // while 12,5 votes for the comma.
    return digits_after == 3 ? 0 : c;
}

// An amount with the decimal separator given and the other one between thousands.
std::optional<double> qif_amount(std::string_view text, char decimal) {
    // Rewrites the amount into buffer with a point as its decimal separator: with ',' as decimal,
    // "-1.234,56" becomes "-1234.56".
    text = trimmed(text);
    char buffer[64];
    std::size_t n = 0;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) buffer[n++] = text[i++];
    bool any_digit = false;
    bool seen_decimal = false;
    const char thousands = decimal == '.' ? ',' : '.';
    for (; i < text.size(); ++i) {
        // An overlong amount is refused rather than cut, since a cut one would read as a different
        // number.
        if (n + 2 >= sizeof buffer) return std::nullopt;
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            buffer[n++] = c;
            any_digit = true;
        } else if (c == decimal && !seen_decimal) {
            buffer[n++] = '.';
            seen_decimal = true;
        } else if (c == thousands && any_digit && !seen_decimal && i + 1 < text.size() && text[i + 1] >= '0' &&
                   text[i + 1] <= '9') {
            // Dropped only between digits and before the decimal separator. The size of the groups
            // is not checked, so 12,34.5 reads as 1234.5.
            continue;
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or separator is not an amount.
    if (!any_digit) return std::nullopt;
    return try_parse_float(std::string_view(buffer, n), '.');
}

// What the first pass learns from every date and amount of the transactions.
struct file_survey {
    // Each holds until a date fails in that order, so a file without dates leaves both true.
    bool day_first_fits = true, month_first_fits = true;
    long long day_first_fails_at = 0, month_first_fails_at = 0;
    bool orders_differ = false;  // some date reads differently in the two orders
    // Each range starts inside out, so that the first date sets both of its ends.
    double day_first_min = std::numeric_limits<double>::max(), day_first_max = std::numeric_limits<double>::lowest();
    double month_first_min = std::numeric_limits<double>::max(),
           month_first_max = std::numeric_limits<double>::lowest();
    // Counted per T or U line, so a record that has both votes twice.
    long long comma_votes = 0, point_votes = 0;
};

}  // namespace

// An opening !Option line is accepted too, although section_of finds no section in it.
bool looks_like_qif(std::string_view data) {
    if (data.substr(0, utf8_bom.size()) == utf8_bom) data.remove_prefix(utf8_bom.size());
    std::size_t i = 0;
    while (i < data.size() && static_cast<unsigned char>(data[i]) <= 32) ++i;
    const std::string_view start = data.substr(i, 16);
    if (start.size() < 6) return false;
    return equal_ignoring_case(start.substr(0, 6), "!Type:") ||
           (start.size() >= 8 && equal_ignoring_case(start.substr(0, 8), "!Account")) ||
           (start.size() >= 7 && equal_ignoring_case(start.substr(0, 7), "!Option"));
}

void qif_statement::convert_data() {
    std::string_view text = data();
    // Declared out here because text, and later payee and memo, are views into it once the file
    // has been decoded; it must outlive both passes.
    byte_buffer decoded_buffer;
    if (valid_utf8_prefix(text) != text.size()) {
        // Not UTF-8: the older programs write Windows-1252.
        decoded_buffer.assign(text.begin(), text.end());
        decode_to_utf8(decoded_buffer, text_encoding::windows_1252);
        text = std::string_view(decoded_buffer.data(), decoded_buffer.size());
    }
    // A mark left in place would hide the '!' of the first heading from both passes.
    if (text.substr(0, utf8_bom.size()) == utf8_bom) text.remove_prefix(utf8_bom.size());
    if (!looks_like_qif(text))
        throw exchange_error(
            1, file_name(),
            message_text(QT_TRANSLATE_NOOP("Messages", "this is not a QIF file (it starts with no !Type line)")));

    // First pass: the order of the dates and the decimal separator, from the whole file.
    file_survey survey;
    {
        section current = section::none;
        for_each_line(text, [&](long long number, std::string_view line) {
            if (line.empty()) return;
            if (line[0] == '!') {
                const section s = section_of(line);
                if (s != section::none) current = s;
                return;
            }
            if (current != section::transactions) return;
            const std::string_view value = line.substr(1);
            if (line[0] == 'D') {
                const auto parts = split_date(value);
                // Text without the shape of a date fails at once, even when the caller has set an
                // order; a date that only one order refuses is merely noted below.
                if (!parts)
                    throw exchange_error(
                        number, file_name(),
                        message_text(QT_TRANSLATE_NOOP("Messages", "%1 is not a QIF date"), {shown(trimmed(value))}));
                const auto as_day_first = date_in_order(*parts, day_month_order::day_first);
                const auto as_month_first = date_in_order(*parts, day_month_order::month_first);
                if (!as_day_first && survey.day_first_fits) {
                    survey.day_first_fits = false;
                    survey.day_first_fails_at = number;
                }
                if (!as_month_first && survey.month_first_fits) {
                    survey.month_first_fits = false;
                    survey.month_first_fails_at = number;
                }
                // A date such as 3/3/24 reads the same both ways and leaves the question open.
                if (as_day_first && as_month_first && *as_day_first != *as_month_first) survey.orders_differ = true;
                if (as_day_first) {
                    survey.day_first_min = std::min(survey.day_first_min, *as_day_first);
                    survey.day_first_max = std::max(survey.day_first_max, *as_day_first);
                }
                if (as_month_first) {
                    survey.month_first_min = std::min(survey.month_first_min, *as_month_first);
                    survey.month_first_max = std::max(survey.month_first_max, *as_month_first);
                }
            } else if (line[0] == 'T' || line[0] == 'U') {
                const char shown_decimal = decimal_shown(value);
                if (shown_decimal == ',') ++survey.comma_votes;
                if (shown_decimal == '.') ++survey.point_votes;
            }
        });
    }
    // Stays when no date tells the orders apart, for instance when each starts with its year.
    day_month_order order = day_month_order::month_first;
    if (order_) {
        order = *order_;
    } else if (survey.day_first_fits && !survey.month_first_fits) {
        order = day_month_order::day_first;
    } else if (!survey.day_first_fits && survey.month_first_fits) {
        order = day_month_order::month_first;
    } else if (!survey.day_first_fits && !survey.month_first_fits) {
        // The order that read further is taken; its first failing date is named below.
        order = survey.day_first_fails_at > survey.month_first_fails_at ? day_month_order::day_first
                                                                        : day_month_order::month_first;
    } else if (survey.orders_differ) {
        // Both fit: a statement spans weeks, so an order whose dates lie far closer together is it.
        const double day_first_span = survey.day_first_max - survey.day_first_min;
        const double month_first_span = survey.month_first_max - survey.month_first_min;
        // Dates from 1/3/24 to 12/3/24 span 11 days day first and 335 month first; 11 * 4 is
        // within 335, so day first is taken. With 1/2/24 and 2/3/24 the spans are 30 and 32,
        // neither is clearly shorter, and the caller has to be asked.
        if (day_first_span <= 62 && day_first_span * 4 <= month_first_span)
            order = day_month_order::day_first;
        else if (month_first_span <= 62 && month_first_span * 4 <= day_first_span)
            order = day_month_order::month_first;
        else
            throw date_order_error(message_text(
                QT_TRANSLATE_NOOP("Messages", "'%1' does not tell whether its dates are day/month or month/day"),
                {file_name().substr(file_name().find_last_of('/') + 1)}));
    }
    // The comma needs at least one vote and none against it. A file whose amounts all look like
    // 1,234 has no votes and reads them as 1234; one 12,50 among them turns them into 1.234.
    const char decimal = survey.comma_votes > 0 && survey.point_votes == 0 ? ',' : '.';

    // Second pass: the lines.
    section current = section::none;
    std::string account_name;
    // The latest name seen in an !Account list; it becomes account_name when a transaction section
    // starts.
    std::string pending_account;
    // Below zero until the first finished transaction of the section looks the account up.
    int account = -1;
    std::optional<double> date;
    std::optional<double> amount;
    std::string_view payee;
    std::string_view memo;
    bool open = false;
    long long record_line = 0;
    // Closes the open record, and does nothing when there is none, so a heading right after '^' is
    // harmless. Date and amount are required before the account is looked at, so an incomplete
    // record fails even in an account that is not wanted.
    const auto finish = [&](long long number) {
        if (!open) return;
        open = false;
        if (!date)
            throw exchange_error(record_line, file_name(),
                                 message_text(QT_TRANSLATE_NOOP("Messages", "the transaction has no date (D)")));
        if (!amount)
            throw exchange_error(record_line, file_name(),
                                 message_text(QT_TRANSLATE_NOOP("Messages", "the transaction has no amount (T)")));
        if (account < 0) account = account_index(account_name);
        if (account_wanted(account)) add_line_of(*date, *amount, {payee, memo});
        // Cleared so that the next record cannot inherit a value it lacks.
        date.reset();
        amount.reset();
        payee = memo = {};
        (void)number;
    };
    long long last_line = 0;
    for_each_line(text, [&](long long number, std::string_view line) {
        last_line = number;
        if (line.empty()) return;
        if (line[0] == '!') {
            const section s = section_of(line);
            if (s == section::none) return;
            // Must come before account_name changes, so that a record without its '^' goes to the
            // account it was read under.
            finish(number);
            // Two transaction sections in a row keep their account; one that follows any other
            // section takes the pending name.
            if (s == section::transactions && current != section::transactions) {
                account_name = pending_account;
                account = -1;
            }
            current = s;
            return;
        }
        const std::string_view value = line.substr(1);
        if (current == section::accounts) {
            if (line[0] == 'N') pending_account.assign(trimmed(value));
            return;
        }
        if (current != section::transactions) return;
        if (line[0] == '^') {
            finish(number);
            return;
        }
        // Any line except '^' opens a record, even one whose letter is not used, so a record with
        // only a category fails for want of a date. The line kept here is the one such errors
        // name.
        if (!open) {
            open = true;
            record_line = number;
        }
        switch (line[0]) {
        case 'D': {
            const auto parts = split_date(value);
            // When neither order fitted the whole file, this is where the first date that the
            // chosen order cannot read is reported.
            date = parts ? date_in_order(*parts, order) : std::nullopt;
            if (!date)
                throw exchange_error(
                    number, file_name(),
                    message_text(QT_TRANSLATE_NOOP("Messages", "%1 is not a date"), {shown(trimmed(value))}));
            break;
        }
        case 'T':
        case 'U':
            // The first of T and U counts; a later one is not even parsed.
            if (!amount) {
                amount = qif_amount(value, decimal);
                if (!amount)
                    throw exchange_error(
                        number, file_name(),
                        message_text(QT_TRANSLATE_NOOP("Messages", "%1 is not an amount"), {shown(trimmed(value))}));
            }
            break;
        case 'P': payee = trimmed(value); break;
        case 'M': memo = trimmed(value); break;
        default: break;  // number, cleared, category, address, splits
        }
    });
    // A last transaction without its '^' still counts when it is whole.
    finish(last_line);
}

std::unique_ptr<qif_statement> create_qif_statement(const std::string& path) {
    return std::make_unique<qif_statement>(path);
}

}  // namespace lumvex
