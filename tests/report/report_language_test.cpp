// lumvex-report in the user's language: its messages follow the system's language, its output
// (the advice, the tree, the charts' points) stays the same bytes under every locale, and
// --language turns the advice and the labels too.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "report/report_run.h"
#include "support/test_support.h"

namespace lumvex::testing {
namespace {

// Runs the report on one small statement under different language settings and compares the exact
// bytes it prints. The fixture writes an empty config.ini and this statement into a temporary
// folder, and its run method starts the program with the language variables a test names. One
// group of cases sets the language through the environment and expects the messages to change
// while the output does not; the other passes --language and expects the output to change. The
// amounts expected below follow from the three HIST rows: 100.00 - 15.00 - 40.00 leaves 45.00 a
// month.
const char* statement_csv =
    "Statement\n"
    "Account,123\n"
    "Date,Amount\n"
    "HIST,20070101,0,100.00,SALARY,ACME\n"
    "HIST,20070105,0,-15.00,POS PURCHASE,SHOP 12\n"
    "HIST,20070120,0,-40.00,DEBIT ORDER,LANDLORD\n"
    "Closing,1\n";

class report_language : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef LUMVEX_TRANSLATED_REPORT
        // The skip returns from SetUp, and GoogleTest then leaves out the test body, so the files
        // below need not exist.
        GTEST_SKIP() << "the report has no translations without the windows' build";
#endif
        // The file has to exist even when empty: run_report_in passes it with --settings.
        write_file(dir.file("config.ini"), "");
        write_file(dir.file("may.csv"), statement_csv);
    }

    // The regional settings stay Japanese (the point, yyyy/MM/dd) whatever the language: the
    // language comes from LANGUAGE, LC_MESSAGES or LANG, the regional settings from LC_NUMERIC
    // and LC_TIME.
    run_result run(const std::string& language_environment, const std::vector<std::string>& args) {
        // env first drops the language variables inherited from the caller, since LC_ALL would
        // outrank the LC_NUMERIC and LC_TIME set here; the case's own variables come last and so
        // still take hold. language_environment goes into the command unquoted, so it may hold
        // several assignments with spaces between them.
        return run_report_in(dir,
                             "env -u LC_ALL -u LANGUAGE -u LC_MESSAGES LC_NUMERIC=ja_JP.UTF-8 LC_TIME=ja_JP.UTF-8 " +
                                 language_environment,
                             args);
    }

    temp_dir dir;
};

struct language_case {
    const char* name;
    const char* environment;  // how the user sets the language
    const char* unknown_option;
    // %1 stands where the path goes, because the German sentence begins with it and the Afrikaans
    // one has it in the middle.
    const char* missing_file;  // with the file's path after it, as "Unable to open "
};

void PrintTo(const language_case& c, std::ostream* out) { *out << c.name; }

class report_messages : public report_language, public ::testing::WithParamInterface<language_case> {};

TEST_P(report_messages, follow_the_system_language_while_the_output_stays_english) {
    const language_case& c = GetParam();
    const run_result english = run("LANG=C.UTF-8", {"--show", "all", dir.file("may.csv")});
    ASSERT_EQ(english.status, 0) << english.err;
    // Makes sure the reference really is English; comparing two outputs in the same wrong language
    // would pass unnoticed.
    ASSERT_NE(english.out.find("By not excluding any types of expenses"), std::string::npos) << english.out;

    const run_result shown = run(c.environment, {"--show", "all", dir.file("may.csv")});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.err, "");
    EXPECT_EQ(shown.out, english.out);

    const run_result bad = run(c.environment, {"--frobnicate", dir.file("may.csv")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err.substr(0, bad.err.find('\n')), std::string("lumvex-report: ") + c.unknown_option);

    const std::string gone = dir.file("gone.csv");
    const run_result missing = run(c.environment, {gone});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    std::string expected = c.missing_file;
    // The text of a case must contain %1: without it find returns npos and replace throws
    // std::out_of_range.
    expected.replace(expected.find("%1"), 2, gone);
    EXPECT_EQ(missing.err, expected + "\n");
}

// The cases cover which variable wins: LC_MESSAGES=de_DE beats LANG=en_ZA, LANGUAGE beats LANG for
// Afrikaans as for English, and of the list af:de the first language is taken. The names become
// part of the test names, so they must be unique and hold letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    languages, report_messages,
    ::testing::Values(language_case{"english", "LANG=en_ZA.UTF-8", "unknown option --frobnicate", "Unable to open %1"},
                      language_case{"german_by_lang", "LANG=de_DE.UTF-8", "unbekannte Option --frobnicate",
                                    "%1 kann nicht geöffnet werden"},
                      language_case{"afrikaans_by_lang", "LANG=af_ZA.UTF-8", "onbekende opsie --frobnicate",
                                    "Kan nie %1 oopmaak nie"},
                      language_case{"german_by_messages_locale", "LANG=en_ZA.UTF-8 LC_MESSAGES=de_DE.UTF-8",
                                    "unbekannte Option --frobnicate", "%1 kann nicht geöffnet werden"},
                      language_case{"afrikaans_by_language_list", "LANG=en_ZA.UTF-8 LANGUAGE=af:de",
                                    "onbekende opsie --frobnicate", "Kan nie %1 oopmaak nie"},
                      language_case{"english_asked_for_on_a_german_system", "LANG=de_DE.UTF-8 LANGUAGE=en",
                                    "unknown option --frobnicate", "Unable to open %1"}),
    [](const ::testing::TestParamInfo<language_case>& info) { return std::string(info.param.name); });

struct output_case {
    const char* language;
    const char* advice_line;  // the first
    const char* first_month;
    const char* profit_label;
};

void PrintTo(const output_case& c, std::ostream* out) { *out << c.language; }

class report_output_language : public report_language, public ::testing::WithParamInterface<output_case> {};

TEST_P(report_output_language, is_the_one_asked_for_with_the_amounts_and_formats_unchanged) {
    const output_case& c = GetParam();
    // The locale is the same for all three languages, so a change in the output can come from
    // --language alone.
    const run_result advice = run("LANG=C.UTF-8", {"--language", c.language, dir.file("may.csv")});
    ASSERT_EQ(advice.status, 0) << advice.err;
    EXPECT_EQ(advice.out.substr(0, advice.out.find('\n')), c.advice_line);

    const run_result projection =
        run("LANG=C.UTF-8", {"--language", c.language, "--show", "projection", dir.file("may.csv")});
    ASSERT_EQ(projection.status, 0) << projection.err;
    // A projection row is label, amount and colour with tabs between them; the label is
    // translated, the other two stay as they are.
    EXPECT_EQ(projection.out.substr(0, projection.out.find('\n')), std::string(c.first_month) + "\t45.00\t#008000");

    const run_result budget = run("LANG=C.UTF-8", {"--language", c.language, "--show", "budget", dir.file("may.csv")});
    ASSERT_EQ(budget.status, 0) << budget.err;
    EXPECT_NE(budget.out.find(std::string(c.profit_label) + "\t45.00\t"), std::string::npos) << budget.out;
}

INSTANTIATE_TEST_SUITE_P(
    languages, report_output_language,
    ::testing::Values(
        output_case{"en", "By not excluding any types of expenses you will have a monthly profit of ZAR  45.00.",
                    "Month 1", "Profit"},
        output_case{"de", "Ohne ausgeschlossene Ausgabenarten haben Sie einen monatlichen Gewinn von ZAR  45.00.",
                    "Monat 1", "Gewinn"},
        output_case{"af",
                    "Sonder om enige soort uitgawes uit te sluit, sal u 'n maandelikse wins van ZAR  45.00 h\xC3\xAA.",
                    "Maand 1", "Wins"}),
    [](const ::testing::TestParamInfo<output_case>& info) { return std::string(info.param.language); });

// The reasons --categorise gives belong to the output: English under every locale, so that
// scripts read the same bytes, and in the language --language asks for.
TEST_F(report_language, categorise_reasons_stay_english_unless_a_language_is_asked_for) {
    // Replaces the empty settings with one rule. The salary row passes it: the word matches,
    // 100.00 is income and lies under the maximum of 2000; the blank minimum leaves no lower bound
    // in the reason.
    write_file(dir.file("config.ini"),
               "[CategoriseRules]\nrule1.match=whole word\nrule1.text=salary\nrule1.only=income\nrule1.min=\n"
               "rule1.max=2000\nrule1.category=Salary\n");
    const std::string english_reason =
        "2007/01/01 salary acme: Salary (Rule 1: whole word 'salary', income only, up to 2000.00)\n";
    for (const char* environment : {"LANG=C.UTF-8", "LANG=de_DE.UTF-8", "LANG=af_ZA.UTF-8", "LANGUAGE=de"}) {
        const run_result r = run(environment, {"--categorise", "--show", "tree", dir.file("may.csv")});
        ASSERT_EQ(r.status, 0) << environment << ": " << r.err;
        // Standard error holds this one line: the other two rows match no rule and give no reason.
        EXPECT_EQ(r.err, english_reason) << environment;
    }
    // The German quotation marks and the accent are UTF-8 bytes written as hex escapes. An escape
    // runs on over any hex digit after it, so the next character must not be one, as the s of
    // salary is not.
    const struct {
        const char* language;
        const char* reason;
    } asked[] = {
        {"de",
         "2007/01/01 salary acme: Salary (Regel 1: ganzes Wort \xE2\x80\x9Esalary\xE2\x80\x9C, nur Einnahmen, bis "
         "2000.00)\n"},
        {"af", "2007/01/01 salary acme: Salary (Re\xC3\xABl 1: hele woord 'salary', slegs inkomste, tot 2000.00)\n"},
        {"en", english_reason.c_str()}};
    for (const auto& c : asked) {
        const run_result r =
            run("LANG=C.UTF-8", {"--language", c.language, "--categorise", "--show", "tree", dir.file("may.csv")});
        ASSERT_EQ(r.status, 0) << c.language << ": " << r.err;
        EXPECT_EQ(r.err, c.reason) << c.language;
    }
}

TEST_F(report_language, refuses_a_language_it_does_not_have) {
    const run_result r = run("LANG=C.UTF-8", {"--language", "fr", dir.file("may.csv")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "lumvex-report: unknown language 'fr' (af, de or en)");
}

}  // namespace
}  // namespace lumvex::testing
