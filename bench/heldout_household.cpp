/*
 * Builds two years of labelled statement lines for one household, a month at a time. A table of
 * payees says who is paid, how often and in which categories; each month this list gains new
 * merchants, every payee due puts its lines into the month through one shared lambda, and the
 * month is then sorted by date. Each random decision draws from a single random_source passed by
 * reference, so the sequence of draws is shared state: adding, dropping or moving one draw changes
 * what is generated after it.
 */
#include "heldout_household.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/dates.h"
#include "platform/plain_text.h"

#include "random_source.h"

namespace lumvex::bench {
namespace {

// Decides the wording in describe, and in generate_heldout_household also the sign of the amount,
// whether the payee has towns, and whether a bank fee follows the line.
enum class way { card, online, debit_order, eft, salary, interest, fee, cash };

// One category a payee's lines can fall in, with its range of amounts. Shares are tried in list
// order and should add up to 1. Monthly payments leave low and high at 0, because their amount
// comes from the payee.
struct choice {
    const char* category;
    double share;  // of the payee's lines
    double low, high;
};

// Either a fixed monthly payment (amount above 0: one line a month around day) or an irregular
// payee (amount 0: per_month lines with amounts drawn from choices). The table fills it by
// position, so reordering the fields would change the meaning of its entries.
struct payee {
    std::vector<std::string> names;  // the ways the bank writes it
    way how;
    std::vector<choice> choices;
    double per_month = 1;  // lines in a month, on average
    // Both ends are included, and months count from 1 to 24 across the two years, not within a
    // calendar year.
    int first_month = 1, last_month = 24;
    // A monthly payment: its day and amount, and a new amount from a month on.
    int day = 0;
    double amount = 0;
    // 0 means the amount does not change.
    int new_amount_month = 0;
    double new_amount = 0;
    std::vector<std::string> towns;
    bool fresh = false;  // a new merchant, which may never come back
};

// The draws use below(10), so the number of towns and that bound must change together.
const char* const towns[] = {"SANDTON",    "ROSEBANK", "MELVILLE",  "BRAAMFONTEIN", "PARKHURST",
                             "NORTHCLIFF", "LINDEN",   "GREENSIDE", "CRESTA",       "FOURWAYS"};

std::vector<payee> payees() {
    std::vector<payee> p;
    // Shops whose lines fall in two categories, told apart (more or less) by the amount.
    p.push_back(
        {{"CHECKERS", "CHECKERS HYPER"}, way::card, {{"Groceries", 0.72, 280, 1600}, {"Liquor", 0.28, 110, 360}}, 4});
    p.push_back({{"WOOLWORTHS", "WOOLIES"}, way::card, {{"Groceries", 0.7, 90, 750}, {"Clothing", 0.3, 450, 2400}}, 3});
    p.push_back({{"DIS-CHEM", "DISCHEM PHARMACY"},
                 way::card,
                 {{"Medical", 0.45, 180, 1100}, {"Toiletries", 0.55, 35, 260}},
                 2});
    p.push_back({{"CLICKS"}, way::card, {{"Toiletries", 0.8, 30, 280}, {"Medical", 0.2, 150, 600}}, 1.5});
    p.push_back({{"ENGEN"}, way::card, {{"Fuel", 0.65, 420, 980}, {"Snacks", 0.35, 18, 95}}, 3});
    p.push_back({{"SHELL ULTRA CITY", "SHELL"}, way::card, {{"Fuel", 0.8, 450, 1000}, {"Snacks", 0.2, 20, 80}}, 1.5});
    p.push_back(
        {{"TAKEALOT.COM", "TAKEALOT"}, way::online, {{"Household", 0.7, 80, 2500}, {"Gifts", 0.3, 150, 1200}}, 1.2});
    // Chains with another shop of another category under a longer name.
    p.push_back({{"PICK N PAY", "PNP FAMILY"}, way::card, {{"Groceries", 1, 150, 1100}}, 2});
    // The two trailing numbers are per_month and first_month: 0.8 lines a month on average,
    // starting in month 5.
    p.push_back({{"PICK N PAY LIQUOR"}, way::card, {{"Liquor", 1, 120, 520}}, 0.8, 5});
    p.push_back({{"MR PRICE", "MRP"}, way::card, {{"Clothing", 1, 120, 900}}, 0.7});
    p.push_back({{"MR PRICE HOME"}, way::card, {{"Household", 1, 90, 1400}}, 0.5, 9});
    p.push_back({{"UBER TRIP", "UBER *TRIP"}, way::online, {{"Transport", 1, 45, 260}}, 4});
    p.push_back({{"UBER EATS"}, way::online, {{"Eating out", 1, 90, 420}}, 1.5, 4});
    // Shops of one category.
    p.push_back({{"MUGG & BEAN", "MUGG AND BEAN"}, way::card, {{"Eating out", 1, 60, 420}}, 1.5});
    p.push_back({{"NANDOS", "NANDO'S"}, way::card, {{"Eating out", 1, 90, 450}}, 1});
    p.push_back({{"VIDA E CAFFE"}, way::card, {{"Eating out", 1, 30, 95}}, 3});
    p.push_back({{"BUILDERS WAREHOUSE", "BUILDERS EXPRESS"}, way::card, {{"Household", 1, 60, 2200}}, 0.6});
    p.push_back({{"GAUTRAIN"}, way::card, {{"Transport", 1, 30, 190}}, 3});
    p.push_back({{"ATM CASH WITHDRAWAL"}, way::cash, {{"Cash", 1, 200, 1500}}, 1.5});
    // Monthly payments, some with a new amount from a month on.
    payee salary{{"ACME CORP SALARY"}, way::salary, {{"Salary", 1, 0, 0}}, 1};
    // Month 13 is January of the second year, so twelve salaries carry the old amount and twelve
    // the new one.
    salary.day = 25, salary.amount = 38'500, salary.new_amount_month = 13, salary.new_amount = 40'400;
    p.push_back(salary);
    payee rent{{"J PILLAY RENT"}, way::eft, {{"Rent", 1, 0, 0}}, 1};
    rent.day = 1, rent.amount = 12'500, rent.new_amount_month = 17, rent.new_amount = 13'250;
    p.push_back(rent);
    payee life{{"HOLLARD LIFE"}, way::debit_order, {{"Insurance", 1, 0, 0}}, 1};
    life.day = 3, life.amount = 899;
    p.push_back(life);
    payee medical{{"DISCOVERY HEALTH"}, way::debit_order, {{"Medical aid", 1, 0, 0}}, 1};
    medical.day = 1, medical.amount = 4'250, medical.new_amount_month = 13, medical.new_amount = 4'590;
    p.push_back(medical);
    payee phone{{"VODACOM"}, way::debit_order, {{"Phone", 1, 0, 0}}, 1};
    phone.day = 7, phone.amount = 549, phone.new_amount_month = 9, phone.new_amount = 599;
    p.push_back(phone);
    payee netflix{{"NETFLIX.COM"}, way::debit_order, {{"Entertainment", 1, 0, 0}}, 1};
    netflix.day = 15, netflix.amount = 199;
    p.push_back(netflix);
    // The trailing 1, 1, 15 are per_month, first_month and last_month: the payment stops after
    // month 15.
    payee gym{{"PLANET FITNESS"}, way::debit_order, {{"Fitness", 1, 0, 0}}, 1, 1, 15};
    gym.day = 2, gym.amount = 499;
    p.push_back(gym);
    payee car{{"SANTAM INSURANCE"}, way::debit_order, {{"Insurance", 1, 0, 0}}, 1, 7};
    car.day = 5, car.amount = 1'120;
    p.push_back(car);
    payee spotify{{"SPOTIFY"}, way::online, {{"Entertainment", 1, 0, 0}}, 1};
    spotify.day = 11, spotify.amount = 59.99;
    p.push_back(spotify);
    // generate_heldout_household finds this payee by its name to leave out December and January,
    // so a new name here must be repeated there.
    payee school{{"ST MARKS SCHOOL FEES"}, way::eft, {{"Education", 1, 0, 0}}, 1};
    school.day = 2, school.amount = 3'800;
    p.push_back(school);
    payee fee{{"MONTHLY ACCOUNT FEE"}, way::fee, {{"Bank fees", 1, 0, 0}}, 1};
    fee.day = 1, fee.amount = 69;
    p.push_back(fee);
    // With no fixed amount, this fee and the interest below take the irregular path: one line each
    // month, on any day from 1 to 28, with an amount from the range.
    p.push_back({{"SMS NOTIFICATION FEE"}, way::fee, {{"Bank fees", 1, 5.4, 9.6}}, 1});
    p.push_back({{"INTEREST CREDIT"}, way::interest, {{"Interest", 1, 4, 45}}, 1});
    // The payee whose purpose changed: domestic work, then a family allowance from month 14.
    payee thandi{{"THANDI M"}, way::eft, {{"Domestic work", 1, 0, 0}}, 1};
    // The table holds only the first category. The change in month 14 is made in
    // generate_heldout_household, which looks for this name.
    thandi.day = 26, thandi.amount = 2'800;
    p.push_back(thandi);
    return p;
}

// New merchants, two a month, in categories the household has.
payee new_payee(random_source& random, int month) {
    static const char* const first[] = {"THE BLUE", "KOKO", "URBAN", "OLD TOWN", "LITTLE", "CASA", "BIG", "SAFARI"};
    static const char* const second[] = {"FIG", "TORTOISE", "BAOBAB", "KUDU", "HERON", "PROTEA", "MOPANE", "ACACIA"};
    static const struct {
        const char* word;
        const char* category;
        double low, high;
    } kinds[] = {{"BISTRO", "Eating out", 120, 650},   {"BOUTIQUE", "Clothing", 200, 1500},
                 {"HARDWARE", "Household", 50, 900},   {"DELI", "Groceries", 60, 400},
                 {"PIZZERIA", "Eating out", 110, 380}, {"BOOKSHOP", "Books", 90, 600},
                 {"PET SHOP", "Pets", 80, 700},        {"SALON", "Personal care", 150, 800}};
    // Each of the three word tables has eight entries, which is what below(8) relies on.
    const auto& kind = kinds[random.below(8)];
    // Starts in the given month at a rate of 1 or 2, with last_month left at 24. A rate of 2
    // becomes one to three lines there, so a new merchant appears at least once.
    payee p{{}, way::card, {{kind.category, 1, kind.low, kind.high}}, 1.0 + random.below(2), month};
    p.names.push_back(std::string(first[random.below(8)]) + " " + second[random.below(8)] + " " + kind.word);
    // Lets the end of the first month replace the rate by 0.8, or by 0 in about three cases out of
    // five.
    p.fresh = true;
    return p;
}

std::string digits(random_source& random, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += static_cast<char>('0' + random.below(10));
    return out;
}

// Two draws for each character: the first chooses digit or letter, the second which one. The text
// therefore differs from line to line even for the same merchant.
std::string reference(random_source& random) {
    std::string out;
    for (int i = 0; i < 6; ++i)
        out +=
            random.chance(0.5) ? static_cast<char>('0' + random.below(10)) : static_cast<char>('A' + random.below(26));
    return out;
}

std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string describe(const payee& p, const std::string& name, const std::string& town, int day, int month,
                     random_source& random) {
    // Drawn for every line, also for those whose wording shows no card. Moving it into the cases
    // that use it would shift all later draws.
    const std::string card = random.chance(0.8) ? "5221*3344" : "4890*0071";
    const std::string date = two(day) + "/" + two(month);
    switch (p.how) {
    // The day and month in the text are those of the line itself, so they vary within one
    // merchant's descriptions.
    case way::card: return "CARD PURCHASE " + name + " " + town + " " + card + " " + date;
    case way::online: return "CARD PURCHASE " + name + " " + reference(random) + " " + card + " " + date;
    case way::debit_order: return "DEBIT ORDER " + name + " " + digits(random, 9);
    case way::eft: return "EFT PAYMENT " + name + " REF " + reference(random);
    case way::salary: return "MAGTAPE CREDIT " + name + " " + two(month) + "24";
    case way::interest: return name;
    case way::fee: return name;
    case way::cash: return name + " " + town + " " + card + " " + date;
    }
    return name;
}

// The buffer starts at the length of the input and is cut at the pointer copy_plain_lower returns,
// so the result may be shorter than the text but has no room to be longer.
std::string lowered_plain(std::string_view text) {
    std::string out(text.size(), '\0');
    out.resize(static_cast<std::size_t>(copy_plain_lower(text, out.data()) - out.data()));
    return out;
}

// Rounds to whole cents: 123.456 becomes 12346 cents, then 123.46.
double cents(double amount) { return std::round(amount * 100) / 100; }

}  // namespace

household generate_heldout_household(std::uint64_t seed) {
    random_source random(seed);
    std::vector<payee> all = payees();
    // Gives each payee paid by card or cash one to three towns for the whole period. They are
    // drawn independently, so the same town can occur twice and then weighs more.
    for (auto& p : all)
        if (p.how == way::card || p.how == way::cash)
            for (int i = 0, n = 1 + random.below(3); i < n; ++i) p.towns.emplace_back(towns[random.below(10)]);
    household months;
    for (int month = 1; month <= 24; ++month) {
        // Month 12 gives 2023 and calendar month 12; month 13 gives 2024 and calendar month 1.
        const int year = 2023 + (month - 1) / 12;
        const int calendar = (month - 1) % 12 + 1;
        // Two newcomers in each month but the first, 46 in all. They join before the loop over all
        // below, which holds references into the vector and would break if it grew meanwhile.
        for (int n = 0; n < 2 && month > 1; ++n) {
            payee fresh = new_payee(random, month);
            fresh.towns.emplace_back(towns[random.below(10)]);
            all.push_back(fresh);
        }
        std::vector<year_line> lines;
        const auto add = [&](const payee& p, const choice& c, const std::string& name, double amount, int day,
                             const std::string& town) {
            statement_line line;
            line.set_description(lowered_plain(describe(p, name, town, day, calendar, random)));
            line.set_date(encode_date(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(calendar),
                                      static_cast<std::uint16_t>(day)));
            // Only salary and interest are credits; amounts are passed in as positive numbers and
            // negated here for everything else.
            const bool income = p.how == way::salary || p.how == way::interest;
            line.set_amount(income ? amount : -amount);
            // The category the line was generated from, which makes it the known right answer for
            // that line.
            line.line_category().set_name(c.category);
            // The first name is kept beside the line whichever spelling the description uses, so
            // all spellings of a payee share one label.
            lines.push_back({std::move(line), p.names.front()});
        };
        for (auto& p : all) {
            if (month < p.first_month || month > p.last_month) continue;
            if (p.names.front() == "ST MARKS SCHOOL FEES" && (calendar == 12 || calendar == 1)) continue;
            if (p.amount > 0) {
                // A monthly payment: its day give or take one, its amount to the cent.
                const int day = std::clamp(p.day + random.below(3) - 1, 1, 28);
                // The new amount applies from its month on: the salary is 38,500 in month 12 and
                // 40,400 in month 13.
                const double amount = p.new_amount_month && month >= p.new_amount_month ? p.new_amount : p.amount;
                // A copy, so that the changed category below does not alter the payee's own entry.
                choice c = p.choices.front();
                if (p.names.front() == "THANDI M" && month >= 14) c.category = "Family allowance";
                add(p, c, p.names.front(), amount, day, "");
                continue;
            }
            // The fraction of the rate is the chance of one more line: 1.5 gives 1 or 2, and 0.8
            // gives 0 or 1.
            int count = static_cast<int>(p.per_month);
            if (random.chance(p.per_month - count)) ++count;
            // Varies the busier payees by one either way, so 4 becomes 3 to 5. Starting at 2 keeps
            // the result at 1 or more.
            if (count >= 2) count += random.below(3) - 1;
            for (int i = 0; i < count; ++i) {
                double pick = static_cast<double>(random.below(1000)) / 1000.0;
                // The last choice stands if rounding in the subtractions leaves pick just above
                // the final share.
                const choice* c = &p.choices.back();
                for (const auto& option : p.choices) {
                    if (pick < option.share) {
                        c = &option;
                        break;
                    }
                    // Measures what is left against the next share. With shares 0.72 and 0.28, a
                    // pick of 0.80 fails the first test, becomes 0.08 and takes the second.
                    pick -= option.share;
                }
                // Spread evenly over the range in 10,000 steps: for 280 to 1600, a draw of 5,000
                // gives 280 + 1320 * 0.5 = 940.
                const double amount = cents(c->low + (c->high - c->low) * random.below(10'000) / 10'000.0);
                const std::string& name =
                    p.names[static_cast<std::size_t>(random.below(static_cast<int>(p.names.size())))];
                const std::string town =
                    p.towns.empty() ? ""
                                    : p.towns[static_cast<std::size_t>(random.below(static_cast<int>(p.towns.size())))];
                // Stopping at 28 keeps the date valid in February too.
                const int day = 1 + random.below(28);
                add(p, *c, name, amount, day, town);
                // A withdrawal brings its own fee line of 9.50 to 14.49 on the same day.
                if (p.how == way::cash) {
                    const payee fee{{"FEE: CASH WITHDRAWAL"}, way::fee, {{"Bank fees", 1, 0, 0}}};
                    add(fee, fee.choices.front(), fee.names.front(), cents(9.5 + random.below(500) / 100.0), day, "");
                }
            }
        }
        // A new merchant comes back now and then, or never.
        for (auto& p : all)
            if (p.fresh && p.first_month == month) p.per_month = random.chance(0.4) ? 0.8 : 0.0;
        // Stable, so lines of one day keep the order they were added in and a withdrawal's fee
        // stays right behind it.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const year_line& a, const year_line& b) { return a.line.date() < b.line.date(); });
        months.push_back(std::move(lines));
    }
    return months;
}

}  // namespace lumvex::bench
