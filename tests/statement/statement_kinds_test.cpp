// The open command's choice of kind: told from the file's content (and .tvln from its name).

#include <gtest/gtest.h>

#include <string>

#include "statement/statement_kinds.h"
#include "support/bank_fixtures.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

// The path does two jobs: it is the name tell_format judges and, when data is empty, the fixture
// to read under banks_folder(). A case with its own data can therefore name a file that does not
// exist.
struct kind_case {
    std::string name;
    std::string path;
    std::string data;  // empty: the fixture of that name in tests/data/banks/
    file_format expected;
    std::string profile;  // the profile told, for file_format::profile
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// kind_case; a failed case then prints its name instead of the struct's raw bytes.
void PrintTo(const kind_case& c, std::ostream* out) { *out << c.name; }

const std::string standard_bank =
    "ACC-NO,123\nOPEN,1000\nCLOSE,900\nHIST,20070315,0,-150.00,POS PURCHASE,SHOP 12\n"
    "HIST,20070316,0,-20.00,\"ATM, MAIN ST\",X\nCLOSING,1\n";

class file_kind_choice : public ::testing::TestWithParam<kind_case> {};

TEST_P(file_kind_choice, is_told_from_the_content) {
    const kind_case& c = GetParam();
    calibration active = calibration::new_profile();
    active.heading = "Datum;Text;Betrag";
    calibration card = calibration::new_profile();
    card.heading = "Transaction Date,Posted Date,Description,Amount";
    // Giro is passed as the active profile and listed as well, while Card is only in the list: the
    // answer "Card" shows that the saved profiles' headings are compared too.
    const std::vector<named_calibration> profiles = {{"Giro", active}, {"Card", card}};
    // Empty data stands for a fixture, so the case named empty passes a single blank; with "" it
    // would look for empty.csv among the banks.
    const std::string data = c.data.empty() ? testing::read_file(testing::banks_folder() + "/" + c.path) : c.data;
    const told_format told = tell_format(c.path, data, active, "Giro", profiles);
    EXPECT_EQ(told.format, c.expected);
    EXPECT_EQ(told.profile_name, c.profile);
    // A profile may come back only with file_format::profile; one left set beside another format
    // fails here.
    EXPECT_EQ(told.profile.has_value(), c.expected == file_format::profile);
}

// Some cases set name against content: card.csv holds OFX behind a byte-order mark and a blank
// line. A seven-digit date (2007031) in one HIST row still leaves the file standard. The lambda's
// results become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    cases, file_kind_choice,
    ::testing::Values(
        kind_case{"categorised_by_its_name", "may.csv.TVLN", "\x01\x02", file_format::categorised, ""},
        kind_case{"ofx_sgml", "us_checking_sgml.ofx", "", file_format::ofx, ""},
        kind_case{"ofx_xml", "uk_current_v2.ofx", "", file_format::ofx, ""},
        kind_case{"qfx_by_content_not_name", "card.csv", "\xEF\xBB\xBF\r\nOFXHEADER:100\r\n\r\n<OFX>", file_format::ofx,
                  ""},
        kind_case{"qif", "us_quicken.qif", "", file_format::qif, ""},
        kind_case{"qif_named_txt", "export.txt", "!Type:CCard\nD01/03/2024\nT-1\n^\n", file_format::qif, ""},
        kind_case{"camt_v02", "de_sparkasse_camt053_v02.xml", "", file_format::camt, ""},
        kind_case{"camt_with_a_prefix", "ch_postfinance_camt053_v04.xml", "", file_format::camt, ""},
        kind_case{"other_xml", "a.xml", "<?xml version=\"1.0\"?><rss/>", file_format::unknown, ""},
        kind_case{"standard_bank", "march.csv", standard_bank, file_format::standard, ""},
        kind_case{"standard_bank_with_a_bad_row", "march.csv",
                  "A\nB\nC\nHIST,20070315,0,-150.00,POS,SHOP\nHIST,2007031,0,x,Y,Z\nEND\n", file_format::standard, ""},
        kind_case{"active_profile_heading", "ch_konto.csv", "", file_format::profile, "Giro"},
        kind_case{"saved_profile_heading", "card_flip.csv", "", file_format::profile, "Card"},
        kind_case{"unknown_csv", "za_fnb_cheque.csv", "", file_format::unknown, ""},
        kind_case{"unknown_german_csv", "de_giro.csv", "", file_format::unknown, ""},
        kind_case{"empty", "empty.csv", " ", file_format::unknown, ""}),
    [](const ::testing::TestParamInfo<kind_case>& info) { return info.param.name; });

}  // namespace
}  // namespace lumvex
