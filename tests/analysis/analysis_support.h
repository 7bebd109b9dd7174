#pragma once
// Statements built line by line, the three outputs recorded, and settings written into the test's
// own temporary folder.

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/advisor.h"
#include "analysis/charter.h"
#include "analysis/projector.h"
#include "analysis/statement_workspace.h"
#include "platform/dates.h"
#include "support/statement_support.h"
#include "support/test_support.h"

namespace lumvex::testing {

struct line_entry {
    int year, month, day;
    double amount;
    std::string category;
    std::string description = {};
    std::string comment = {};
};

inline statement_line make_line(const line_entry& entry) {
    return make_line(entry.year, entry.month, entry.day, entry.amount, entry.description, entry.category,
                     entry.comment);
}

inline std::unique_ptr<bank_statement> make_statement(const std::vector<line_entry>& entries) {
    auto statement = std::make_unique<test_statement>();
    for (const line_entry& entry : entries) statement->add_line(make_line(entry));
    return statement;
}

// The worked example: one month of four lines, p = 40.
inline std::vector<line_entry> worked_example() {
    return {{2007, 1, 1, 100, "Salary"},
            {2007, 1, 5, -15, "Food"},
            {2007, 1, 20, -40, "Rent"},
            {2007, 1, 31, -5, "Transport"}};
}

// count lines of whole cents between low and high in date order from 1 January 2007, a day each,
// their categories drawn from names, and a salary on 1 March 2007 after them.
inline std::vector<line_entry> random_lines(std::mt19937& random, const std::vector<std::string>& names, int count,
                                            double low, double high, double salary) {
    std::uniform_real_distribution<double> amount(low, high);
    std::vector<line_entry> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back(
            {2007, 1 + i / 28, 1 + i % 28, std::round(amount(random) * 100) / 100, names[random() % names.size()]});
    entries.push_back({2007, 3, 1, salary, "Salary"});
    return entries;
}

// One property vehicle per entry: name, contribution, original cost and current value.
struct vehicle_entry {
    std::string name;
    std::string contribution;
    std::string cost;
    std::string value;
};

inline std::string vehicles_ini(const std::vector<vehicle_entry>& vehicles) {
    std::string text = "[Investments]\n";
    for (std::size_t i = 1; i <= vehicles.size(); ++i)
        text += "Name_" + std::to_string(i) + "=Investment_" + std::to_string(i) + "\n";
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        const vehicle_entry& v = vehicles[i];
        text += "[Investment_" + std::to_string(i + 1) + "]\nname=" + v.name + "\ntype=0\noriginal_cost=" + v.cost +
                "\ndate=2007/01/01\nvalue=" + v.value + "\ndividends=0\nunits=0\ndy=0\ncontribution=" + v.contribution +
                "\ninterest=0\n";
    }
    return text;
}

inline std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The same points, bit for bit, with the same labels and colours.
inline void expect_same_points(const recording_chart& live, const recording_chart& fresh, const std::string& what) {
    ASSERT_TRUE(live.first() && fresh.first()) << what;
    const auto& a = live.first()->points;
    const auto& b = fresh.first()->points;
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(bits(a[i].value), bits(b[i].value))
            << what << " point " << i << ": " << a[i].value << " " << b[i].value;
        EXPECT_EQ(a[i].label, b[i].label) << what << " point " << i;
        EXPECT_EQ(a[i].point_colour, b[i].point_colour) << what << " point " << i;
    }
}

class analysis_test : public ::testing::Test {
protected:
    void load(const std::vector<line_entry>& entries) {
        workspace.replace_statement(make_statement(entries), budget, projection, advice);
    }
    // The settings file, held as the session holds it once read.
    void write_settings(const std::string& text) {
        write_file(dir.file("config.ini"), text);
        settings.load();
    }
    std::vector<std::string> advise() {
        workspace.refresh();
        return advice.recorded();
    }
    bank_statement& statement() { return *workspace.statement(); }

    temp_dir dir;
    regional_guard regional{'.', "yyyy/MM/dd"};
    today_guard today{encode_date(2007, 2, 1)};
    recording_chart budget;
    recording_chart projection;
    recording_text advice;
    program_settings settings;
    statement_workspace workspace{settings};
};

}  // namespace lumvex::testing
