/*
 * Invents a year of bank lines for one household and measures how well suggestions learned from
 * its first months fit the next one. generate_year prepares the merchants, then goes through the
 * months, adds newcomers and has describe word each line as a bank would. The draws come from one
 * random_source that is passed along, so adding, removing or moving a draw changes the lines
 * generated after it. evaluate_month then learns some of the months and judges the proposals for
 * the one that follows.
 */
#include "categorise_year.h"

#include <set>
#include <tuple>

#include "analysis/learned_suggestions.h"
#include "analysis/proposals.h"
#include "platform/dates.h"

#include "random_source.h"

namespace lumvex::bench {
namespace {

// Chooses the wording in describe. generate_year also goes by it: card and withdrawal merchants
// get branches, and income is the one form with positive amounts.
enum class form { card, debit_order, payment, income, withdrawal };

// regular_merchants fills this by position, so the order of the fields matters: a field inserted
// before branches shifts the values in every row. The fields after branches keep their defaults
// there and are filled in by name later.
struct merchant {
    std::string name;  // as the bank writes it
    form how;
    std::string category;
    std::string second_category;  // empty, or the other category some of its lines get
    // The chance, from 0 to 1, that a line takes second_category: 0.2 makes it about one line in
    // five.
    double second_share = 0;
    int per_month;          // lines in a month it appears in
    double monthly_chance;  // that it appears in a month at all
    double typical_amount;
    std::vector<std::string> branches;
    std::vector<std::string> spellings;  // other ways the bank writes the name
    double second_amount = 0;            // the other category's typical amount; 0: the same
};

// Banks write some names several ways: "&" for "and", words run together, punctuation. A line
// takes one of the other spellings now and then (another terminal, a card read online).
constexpr double other_spelling_share = 0.3;

// generate_year draws an index below 12 for this list, so that number and the length of the list
// have to change together.
const std::vector<std::string> suburbs = {"SANDTON", "ROSEBANK", "FOURWAYS", "RIVONIA",   "MENLYN",  "BRYANSTON",
                                          "MELROSE", "CRESTA",   "EASTGATE", "CENTURION", "MIDRAND", "PARKTOWN"};
const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The first row reads: a card merchant whose lines are Groceries, or Clothing for about 20 % of
// them, around 4 lines a month, present in every month, at about 650 a line. The empty branches
// are drawn later in generate_year.
std::vector<merchant> regular_merchants() {
    return {
        {"WOOLWORTHS", form::card, "Groceries", "Clothing", 0.2, 4, 1.0, 650, {}},
        {"CHECKERS", form::card, "Groceries", "", 0, 3, 1.0, 480, {}},
        {"PICK N PAY", form::card, "Groceries", "", 0, 2, 0.9, 390, {}},
        {"SPAR", form::card, "Groceries", "", 0, 2, 0.8, 210, {}},
        {"FOOD LOVERS MARKET", form::card, "Groceries", "", 0, 1, 0.7, 320, {}},
        {"ENGEN", form::card, "Fuel", "", 0, 2, 1.0, 700, {}},
        {"SHELL", form::card, "Fuel", "", 0, 2, 0.9, 650, {}},
        {"SASOL", form::card, "Fuel", "", 0, 1, 0.6, 600, {}},
        {"NANDOS", form::card, "Eating out", "", 0, 2, 0.9, 260, {}},
        {"STEERS", form::card, "Eating out", "", 0, 1, 0.6, 140, {}},
        {"MUGG AND BEAN", form::card, "Eating out", "", 0, 2, 0.8, 190, {}},
        {"VIDA E CAFFE", form::card, "Eating out", "", 0, 3, 0.9, 45, {}},
        {"OCEAN BASKET", form::card, "Eating out", "", 0, 1, 0.5, 420, {}},
        {"SPUR STEAK RANCHES", form::card, "Eating out", "", 0, 1, 0.5, 380, {}},
        {"UBER TRIP", form::card, "Transport", "", 0, 4, 0.9, 95, {}},
        {"GAUTRAIN", form::card, "Transport", "", 0, 3, 0.8, 60, {}},
        {"DISCHEM", form::card, "Health", "", 0, 1, 0.8, 310, {}},
        {"CLICKS", form::card, "Health", "Personal care", 0.35, 2, 0.9, 220, {}},
        {"MEDIRITE", form::card, "Health", "", 0, 1, 0.4, 180, {}},
        {"MR PRICE", form::card, "Clothing", "", 0, 1, 0.5, 450, {}},
        {"EDGARS", form::card, "Clothing", "", 0, 1, 0.3, 800, {}},
        {"TRUWORTHS", form::card, "Clothing", "", 0, 1, 0.3, 900, {}},
        {"COTTON ON", form::card, "Clothing", "", 0, 1, 0.3, 350, {}},
        {"TAKEALOT COM", form::card, "Household", "Gifts", 0.4, 2, 0.8, 560, {}},
        {"BUILDERS WAREHOUSE", form::card, "Household", "", 0, 1, 0.4, 720, {}},
        {"MAKRO", form::card, "Household", "Groceries", 0.5, 1, 0.5, 1100, {}},
        {"GAME STORES", form::card, "Household", "", 0, 1, 0.3, 640, {}},
        {"STER KINEKOR", form::card, "Entertainment", "", 0, 1, 0.5, 220, {}},
        {"COMPUTICKET", form::card, "Entertainment", "", 0, 1, 0.3, 450, {}},
        {"VIRGIN ACTIVE", form::debit_order, "Fitness", "", 0, 1, 1.0, 799, {}},
        {"NETFLIX COM", form::debit_order, "Entertainment", "", 0, 1, 1.0, 199, {}},
        {"SHOWMAX", form::debit_order, "Entertainment", "", 0, 1, 0.9, 99, {}},
        {"DSTV MULTICHOICE", form::debit_order, "Entertainment", "", 0, 1, 1.0, 899, {}},
        {"SPOTIFY", form::debit_order, "Entertainment", "", 0, 1, 1.0, 60, {}},
        {"DISCOVERY HEALTH", form::debit_order, "Medical aid", "", 0, 1, 1.0, 3900, {}},
        {"OUTSURANCE", form::debit_order, "Insurance", "", 0, 1, 1.0, 1450, {}},
        {"OLD MUTUAL", form::debit_order, "Insurance", "", 0, 1, 1.0, 650, {}},
        {"SANLAM", form::debit_order, "Savings", "", 0, 1, 0.9, 1000, {}},
        {"VODACOM", form::debit_order, "Phone and internet", "", 0, 1, 1.0, 549, {}},
        {"AFRIHOST", form::debit_order, "Phone and internet", "", 0, 1, 1.0, 449, {}},
        {"ABSA HOME LOAN", form::debit_order, "Housing", "", 0, 1, 1.0, 9800, {}},
        {"CITY OF JOHANNESBURG", form::payment, "Utilities", "", 0, 1, 1.0, 2100, {}},
        {"ESKOM PREPAID", form::payment, "Utilities", "", 0, 2, 0.8, 500, {}},
        {"ST JOHNS COLLEGE", form::payment, "Education", "", 0, 1, 0.9, 5200, {}},
        {"J SMITH", form::payment, "Domestic help", "", 0, 2, 1.0, 1200, {}},
        {"MOM", form::payment, "Family", "Gifts", 0.3, 1, 0.7, 800, {}},
        {"SAVINGS POCKET", form::payment, "Savings", "", 0, 1, 0.9, 2000, {}},
        {"HAIR ATELIER", form::card, "Personal care", "", 0, 1, 0.7, 380, {}},
        {"PET SHOP NORTHCLIFF", form::card, "Pets", "", 0, 1, 0.6, 420, {}},
        {"VET ON MAIN", form::card, "Pets", "", 0, 1, 0.2, 950, {}},
        {"EXCLUSIVE BOOKS", form::card, "Books", "", 0, 1, 0.4, 320, {}},
        {"APPLE COM BILL", form::debit_order, "Entertainment", "", 0, 1, 0.8, 49, {}},
        {"PARKING SANDTON CITY", form::card, "Transport", "", 0, 2, 0.7, 30, {}},
        {"TOLLGATE N1", form::card, "Transport", "", 0, 1, 0.5, 45, {}},
        {"ACME HOLDINGS SALARY", form::income, "Salary", "", 0, 1, 1.0, 42000, {}},
        {"INTEREST", form::income, "Interest", "", 0, 1, 1.0, 65, {}},
        {"ATM", form::withdrawal, "Cash", "", 0, 2, 0.8, 500, {}},
        {"SARS", form::payment, "Tax", "", 0, 1, 0.2, 3500, {}},
        {"LANDSCAPING BY PETER", form::payment, "Garden", "", 0, 1, 0.5, 600, {}},
        {"BOLT", form::card, "Transport", "", 0, 2, 0.5, 70, {}},
    };
}

// Entries are matched by the exact name, and one that matches no merchant has no effect. The name
// itself stays as it is, so lines under different spellings still belong to one merchant when
// evaluate_month asks whether it was seen.
void add_spellings(std::vector<merchant>& merchants) {
    const std::pair<const char*, std::vector<std::string>> spellings[] = {
        {"MUGG AND BEAN", {"MUGG & BEAN", "MUGG N BEAN", "MUGGNBEAN"}},
        {"FOOD LOVERS MARKET", {"FOODLOVERS MARKET"}},
        {"VIDA E CAFFE", {"VIDAECAFFE"}},
        {"NETFLIX COM", {"NETFLIX.COM", "NETFLIXCOM"}},
        {"PET SHOP NORTHCLIFF", {"PETSHOP NORTHCLIFF"}},
        {"ST JOHNS COLLEGE", {"ST JOHN'S COLLEGE", "ST. JOHNS COLLEGE"}},
        {"OLD MUTUAL", {"OLDMUTUAL"}},
        {"COTTON ON", {"COTTON:ON", "COTTONON"}},
        {"BUILDERS WAREHOUSE", {"BUILDERSWAREHOUSE"}},
        {"EXCLUSIVE BOOKS", {"EXCLUSIVEBOOKS"}},
        {"SPUR STEAK RANCHES", {"SPUR STEAKRANCHES"}},
        {"LANDSCAPING BY PETER", {"LANDSCAPING-BY-PETER"}},
    };
    for (auto& m : merchants)
        for (const auto& [name, other] : spellings)
            if (m.name == name) m.spellings = other;
}

// Some shops sell their second category at other amounts: a pharmacy's toiletries cost less
// than its medicine, a fuel station's shop less than its fuel, a wholesaler's groceries less than
// its appliances. Others (a store of food and clothes) do not.
void add_second_amounts(std::vector<merchant>& merchants) {
    const std::tuple<const char*, const char*, double, double> seconds[] = {
        {"CLICKS", "Personal care", 0.35, 85},
        {"MAKRO", "Groceries", 0.5, 520},
        {"SHELL", "Groceries", 0.2, 55},
    };
    for (auto& m : merchants)
        for (const auto& [name, category, share, amount] : seconds)
            if (m.name == name) {
                // This replaces what the merchant's row said. SHELL has no second category there
                // and gets Groceries for about one line in five; CLICKS and MAKRO keep their
                // category and share and gain an amount.
                m.second_category = category;
                m.second_share = share;
                m.second_amount = amount;
            }
}

// Merchants that first appear in a later month: made of two words, in categories the household
// already has.
merchant new_merchant(random_source& random, int month, int n) {
    static const char* const first[] = {"BLUE",   "RED",    "OLD",   "GREEN",  "GOLDEN", "URBAN",
                                        "LITTLE", "CORNER", "SUNNY", "SILVER", "WILD",   "NORTH"};
    static const char* const second[] = {"CRANE",  "OAK",  "FIG",     "LION",    "KETTLE", "LANTERN",
                                         "PEPPER", "MILL", "HARBOUR", "ORCHARD", "BAKERY", "BISTRO"};
    static const char* const kinds[][2] = {{"CAFE", "Eating out"},    {"DELI", "Groceries"},
                                           {"PHARMACY", "Health"},    {"BOUTIQUE", "Clothing"},
                                           {"HARDWARE", "Household"}, {"GRILL", "Eating out"}};
    // "Eating out" stands in two of the six rows, so it comes up twice as often as each other
    // category.
    const auto& kind = kinds[random.below(6)];
    merchant m;
    // The first two words depend on month and n alone. Month 2 gives WILD PEPPER, URBAN LANTERN
    // and BLUE KETTLE for n = 0, 1 and 2. For months 2 to 12 and n up to 2 no pair of words comes
    // twice, so a newcomer is not taken for an earlier one; other multipliers could lose that.
    m.name = std::string(first[(month * 5 + n * 7) % 12]) + " " + second[(month * 3 + n * 11) % 12] + " " + kind[0];
    m.how = form::card;
    m.category = kind[1];
    // From 1 to 3 lines a month, with a typical amount from 80 to 479. monthly_chance is left for
    // the caller to set.
    m.per_month = 1 + random.below(3);
    m.typical_amount = 80 + random.below(400);
    return m;
}

// Built as text, one digit at a time, so leading zeros stay and the length is exactly n.
std::string digits(random_source& random, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += static_cast<char>('0' + random.below(10));
    return out;
}

// Eight characters with digits in the second, fifth and eighth places and letters in the others,
// in the shape of A1BC2DE3.
std::string code(random_source& random) {
    std::string out;
    for (int i = 0; i < 8; ++i)
        out += i % 3 == 1 ? static_cast<char>('0' + random.below(10)) : static_cast<char>('A' + random.below(26));
    return out;
}

// Wraps the name in text that changes from line to line, such as card digits, references and
// dates, so two lines of one merchant seldom read the same. A card line looks like "POS PURCHASE
// ENGEN MENLYN 1234*5678 7 MAR".
std::string describe(const merchant& m, const std::string& branch, int month, int day, random_source& random) {
    // The chance is drawn only for merchants that have other spellings; about 30 % of their lines
    // then take one of them, each equally likely.
    const std::string name =
        !m.spellings.empty() && random.chance(other_spelling_share)
            ? m.spellings[static_cast<std::size_t>(random.below(static_cast<int>(m.spellings.size())))]
            : m.name;
    const std::string date = std::to_string(day) + " " + months[month - 1];
    switch (m.how) {
    case form::card:
        return "POS PURCHASE " + name + (branch.empty() ? "" : " " + branch) + " " + digits(random, 4) + "*" +
               digits(random, 4) + " " + date;
    case form::debit_order: return "DEBIT ORDER " + name + " " + digits(random, 10);
    case form::payment: return "IB PAYMENT TO " + name + " REF " + code(random);
    case form::income:
        // The year in the text is the one generate_year passes to encode_date, so the two have to
        // change together. Interest is worded without the merchant's name.
        return (m.name == "INTEREST" ? "CREDIT INTEREST " + std::string(months[month - 1]) + " 2024"
                                     : "CREDIT TRANSFER " + name + " " + months[month - 1] + " 2024");
    // Withdrawals are worded with the branch and without the name; generate_year gives such
    // merchants at least one branch.
    case form::withdrawal: return "ATM CASH WITHDRAWAL " + branch + " CARD " + digits(random, 4) + " " + date;
    }
    return name;
}

std::string lowered_plain(std::string_view text) {
    // The buffer is as long as the input, which relies on copy_plain_lower writing no more
    // characters than it reads. The end it returns then gives the real length.
    std::string out(text.size(), '\0');
    out.resize(static_cast<std::size_t>(copy_plain_lower(text, out.data()) - out.data()));
    return out;
}

}  // namespace

quality& quality::operator+=(const quality& o) {
    lines += o.lines;
    seen += o.seen;
    proposed += o.proposed;
    proposed_seen += o.proposed_seen;
    right += o.right;
    checked += o.checked;
    checked_right += o.checked_right;
    return *this;
}

// Element 0 is January. Within a month the lines stand merchant by merchant with random days, so
// they are not in order of date.
std::vector<std::vector<year_line>> generate_year(std::uint64_t seed) {
    random_source random(seed);
    std::vector<merchant> merchants = regular_merchants();
    add_spellings(merchants);
    add_second_amounts(merchants);
    for (auto& m : merchants) {
        // One to three branches for cards and withdrawals, none for the other forms. The same
        // suburb may be drawn twice and is then chosen more often.
        const int count = m.how == form::card || m.how == form::withdrawal ? 1 + random.below(3) : 0;
        for (int i = 0; i < count; ++i) m.branches.push_back(suburbs[static_cast<std::size_t>(random.below(12))]);
    }
    std::vector<std::vector<year_line>> year;
    for (int month = 1; month <= 12; ++month) {
        // Remembers where this month's newcomers begin, so that the loop after the lines changes
        // their chance and leaves the older merchants alone.
        const std::size_t first_new = merchants.size();
        if (month > 1)
            for (int n = 0; n < 3; ++n) {
                // Three newcomers in each month from February on, 33 in the year. They join before
                // the lines are generated and so appear in their first month.
                merchant m = new_merchant(random, month, n);
                m.branches.push_back(suburbs[static_cast<std::size_t>(random.below(12))]);
                m.monthly_chance = 1.0;  // it appears in the month it is new
                merchants.push_back(m);
            }
        std::vector<year_line> lines;
        for (auto& m : merchants) {
            if (!random.chance(m.monthly_chance)) continue;
            // One line fewer, the same or one more than per_month, but at least one: 4 gives 3, 4
            // or 5, and 1 gives 1, 1 or 2.
            const int count = std::max(1, m.per_month + random.below(3) - 1);
            for (int i = 0; i < count; ++i) {
                // Stopping at 28 keeps the date valid in every month.
                const int day = 1 + random.below(28);
                const std::string branch =
                    m.branches.empty()
                        ? ""
                        : m.branches[static_cast<std::size_t>(random.below(static_cast<int>(m.branches.size())))];
                statement_line line;
                line.set_description(lowered_plain(describe(m, branch, month, day, random)));
                line.set_date(encode_date(2024, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day)));
                // A factor from 0.6 to just under 1.4, so a typical amount of 650 gives lines
                // between 390 and about 909.
                const double spread = 0.6 + 0.8 * static_cast<double>(random.below(1000)) / 1000.0;
                const bool second = !m.second_category.empty() && random.chance(m.second_share);
                // A second category without an amount of its own uses the usual one: Clothing from
                // WOOLWORTHS stays around 650, while Groceries from MAKRO go by 520 and not 1100.
                const double amount = (second && m.second_amount > 0 ? m.second_amount : m.typical_amount) * spread;
                line.set_amount(m.how == form::income ? amount : -amount);
                line.line_category().set_name(second ? m.second_category : m.category);
                // The merchant's own name is stored beside the line, whichever spelling the
                // description took.
                lines.push_back({std::move(line), m.name});
            }
        }
        // After its first month a new merchant becomes a regular or is seldom seen again.
        for (std::size_t i = first_new; i < merchants.size(); ++i)
            merchants[i].monthly_chance = random.chance(0.5) ? 0.8 : 0.3;
        year.push_back(std::move(lines));
    }
    return year;
}

// k counts the months learned and is also the index of the month judged: k = 3 learns January to
// March and judges April. It has to be below year.size().
quality evaluate_month(const std::vector<std::vector<year_line>>& year, int k) {
    learned_memory memory;
    std::set<std::string> seen_merchants;
    for (int month = 0; month < k; ++month) {
        std::vector<statement_line> lines;
        for (const auto& l : year[static_cast<std::size_t>(month)]) {
            lines.push_back(l.line);
            seen_merchants.insert(l.merchant);
        }
        memory.learn("month" + std::to_string(month + 1) + ".tvln", lines);
    }
    // Built after the last month is learned, so it covers all k of them.
    const learned_index index(memory);
    const rule_set no_rules;
    quality q;
    for (const auto& l : year[static_cast<std::size_t>(k)]) {
        // The category is taken off a copy, so that the proposal cannot read it; the original
        // still supplies the right answer below.
        statement_line undefined = l.line;
        undefined.line_category().set_name("undefined");
        const proposal p = propose_line(undefined, no_rules, index);
        // Decided by merchant and not by description, so a merchant met before under another
        // spelling counts as seen.
        const bool seen = seen_merchants.contains(l.merchant);
        const bool right = p.category == l.line.line_category().name();
        ++q.lines;
        q.seen += seen;
        // A line without a proposal has already been counted in lines and seen, but adds nothing
        // to the counts that follow.
        if (p.kind == proposal_kind::none) continue;
        ++q.proposed;
        q.proposed_seen += seen;
        q.right += right;
        q.checked += p.checked;
        q.checked_right += p.checked && right;
    }
    return q;
}

}  // namespace lumvex::bench
