// The banks' exchange formats: every fixture of tests/data/banks/ reads to its lines, and a file
// that fails anywhere loads nothing and names the file and the place.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/dates.h"
#include "platform/plain_text.h"
#include "platform/texts.h"
#include "statement/camt_statement.h"
#include "statement/ofx_statement.h"
#include "statement/qif_statement.h"
#include "support/bank_fixtures.h"
#include "support/test_support.h"

namespace lumvex {
namespace {

using testing::bank_fixture;

// Turns a day number into text, so that the tables can hold readable dates and a failed comparison
// shows the day instead of a number.
std::string iso_text(double day) {
    const civil_date d = decode_date(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// copy_plain_lower returns the end of what it wrote, and the distance from the start is the length
// to keep. The buffer has as many bytes as the text, so this holds only while the result is not
// longer than its source.
std::string plain_lower(std::string_view text) {
    std::string out(text.size(), '\0');
    out.resize(static_cast<std::size_t>(copy_plain_lower(text, out.data()) - out.data()));
    return out;
}

std::unique_ptr<exchange_statement> statement_for(const std::string& path) {
    if (path.ends_with(".qif")) return create_qif_statement(path);
    if (path.ends_with(".xml")) return create_camt_statement(path);
    return create_ofx_statement(path);
}

void expect_lines(const bank_statement& statement, const std::vector<testing::expected_line>& lines) {
    // Stops this function before the loop could index past the shorter list. It does not stop the
    // calling test, which goes on after the call.
    ASSERT_EQ(statement.line_count(), static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const statement_line& line = statement.line_at(static_cast<int>(i));
        EXPECT_EQ(iso_text(line.date()), lines[i].date);
        EXPECT_EQ(line.amount(), lines[i].amount);
        // The expected text goes through the same filter as the reader's, so a table may give a
        // description as the bank writes it.
        EXPECT_EQ(line.description(), plain_lower(lines[i].description));
        EXPECT_EQ(line.line_category().name(), "undefined");
    }
}

class exchange_file : public ::testing::TestWithParam<bank_fixture> {};

TEST_P(exchange_file, reads_to_its_lines) {
    const bank_fixture& fixture = GetParam();
    auto statement = statement_for(testing::banks_folder() + "/" + fixture.file);
    // The account has to be chosen before convert_rows, which is where a file with several
    // accounts is refused.
    if (!fixture.profile.empty()) statement->choose_account(fixture.profile);
    // Both steps share one error_of, so a fixture's message may come from reading or from
    // converting. The lines are compared after a failure too.
    const std::string message = testing::error_of([&] {
        statement->read_rows();
        statement->convert_rows();
    });
    EXPECT_EQ(message, fixture.message);
    expect_lines(*statement, fixture.lines);
}

INSTANTIATE_TEST_SUITE_P(fixtures, exchange_file, ::testing::ValuesIn(testing::exchange_fixtures()),
                         [](const ::testing::TestParamInfo<bank_fixture>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so the dots are replaced. A file name with a hyphen would
                             // still be refused, and two names that differ only in a dot and an
                             // underscore would clash.
                             std::string name = info.param.file;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

struct bad_file {
    // Also becomes the name of the test, so it must be unique and keep to letters, digits and
    // underscores.
    std::string name;
    std::string file;  // its name decides the reader
    std::string data;
    std::string message;
};

// Found by GoogleTest through the argument's type, so that output shows the case's name and not
// the bytes of its strings.
void PrintTo(const bad_file& c, std::ostream* out) { *out << c.name; }

const std::string sgml_head = "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n";
const std::string sgml_open =
    "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKACCTFROM><ACCTID>1</BANKACCTFROM>\n<BANKTRANLIST>\n"
    "<STMTTRN><DTPOSTED>20240301<TRNAMT>-1.00<NAME>GOOD</STMTTRN>\n";
const std::string sgml_close = "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
const std::string xml_head = "<?xml version=\"1.0\"?>\n<?OFX OFXHEADER=\"200\" VERSION=\"220\"?>\n";
std::string camt(const std::string& version, const std::string& entries) {
    return "<?xml version=\"1.0\"?>\n<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt." + version +
           "\">\n<BkToCstmrStmt><Stmt><Acct><Id><IBAN>DE1</IBAN></Id></Acct>\n<Ntry><Amt>1.00</Amt><CdtDbtInd>"
           "DBIT</CdtDbtInd><BookgDt><Dt>2024-03-01</Dt></BookgDt></Ntry>\n" +
           entries + "</Stmt></BkToCstmrStmt></Document>\n";
}
const std::string camt_entry = "Document/BkToCstmrStmt/Stmt/Ntry";
// Messages name the open elements from the root down. A wrong value adds its own element, such as
// /TRNAMT, while a missing one is reported at the transaction itself.
const std::string sgml_path = "OFX/BANKMSGSRSV1/STMTTRNRS/STMTRS/BANKTRANLIST/STMTTRN";

class bad_exchange_file : public ::testing::TestWithParam<bad_file> {};

// Several cases hold a good transaction ahead of the bad one, so a count of 0 shows that a failure
// also discards what was already read. read_data stands outside error_of because the failure is
// expected from convert_rows alone.
TEST_P(bad_exchange_file, loads_nothing_and_names_the_place) {
    const bad_file& c = GetParam();
    auto statement = statement_for(c.file);
    statement->read_data(c.data);
    EXPECT_EQ(testing::error_of([&] { statement->convert_rows(); }), c.message);
    EXPECT_EQ(statement->line_count(), 0);
}

// Both the place ("Line 8 of 'a.ofx', at ...") and what is wrong there reach the user through the
// translation: a translator that brackets each text shows both brackets.
std::string bracketing_translator(const char* context, const char* source) {
    // As a string_view the context is compared by its text and not by its address. Texts of other
    // contexts pass through without brackets.
    return std::string_view(context) == messages_context ? "<" + std::string(source) + ">" : std::string(source);
}

TEST_P(bad_exchange_file, names_the_place_and_the_fault_in_the_user_s_language) {
    const bad_file& c = GetParam();
    // Stays installed beyond the statement, so it is taken out again before the check. error_of
    // catches the failure, which is why that line is reached and later tests see plain messages.
    install_translator(&bracketing_translator);
    auto statement = statement_for(c.file);
    statement->read_data(c.data);
    const std::string message = testing::error_of([&] { statement->convert_rows(); });
    install_translator(nullptr);
    EXPECT_TRUE(message.starts_with("<Line ") && message.ends_with(">>")) << message;
}

INSTANTIATE_TEST_SUITE_P(
    cases, bad_exchange_file,
    ::testing::Values(
        bad_file{"ofx_amount_no_number", "a.ofx",
                 sgml_head + sgml_open + "<STMTTRN><DTPOSTED>20240302<TRNAMT>12.3.4</STMTTRN>" + sgml_close,
                 "Line 8 of 'a.ofx', at " + sgml_path + "/TRNAMT: '12.3.4' is not an OFX amount"},
        bad_file{"ofx_date_of_no_day", "a.ofx",
                 sgml_head + sgml_open + "<STMTTRN>\n<DTPOSTED>20240230<TRNAMT>1</STMTTRN>" + sgml_close,
                 "Line 9 of 'a.ofx', at " + sgml_path + "/DTPOSTED: '20240230' is not an OFX date (YYYYMMDD)"},
        bad_file{"ofx_without_amount", "a.ofx",
                 sgml_head + sgml_open + "<STMTTRN><DTPOSTED>20240302\n</STMTTRN>" + sgml_close,
                 "Line 9 of 'a.ofx', at " + sgml_path + ": the transaction has no amount (TRNAMT)"},
        bad_file{"ofx_cut_short", "cut.qfx", sgml_head + sgml_open + "<STMTTRN><DTPOSTED>20240302<TRNAMT>-5",
                 "Line 8 of 'cut.qfx', at " + sgml_path + ": the file ends inside <STMTTRN>"},
        bad_file{"ofx_end_tag_of_nothing", "a.ofx", sgml_head + sgml_open + "</STMTRN>" + sgml_close,
                 "Line 8 of 'a.ofx', at OFX/BANKMSGSRSV1/STMTTRNRS/STMTRS/BANKTRANLIST: </STMTRN> closes no open "
                 "element"},
        bad_file{"ofx_tag_not_closed", "a.ofx", sgml_head + sgml_open + "<STMTTRN\n",
                 "Line 8 of 'a.ofx', at OFX/BANKMSGSRSV1/STMTTRNRS/STMTRS/BANKTRANLIST: the tag is not closed with "
                 "'>'"},
        bad_file{"ofx_not_ofx", "a.ofx", "Date,Amount\n2024-03-01,1.00\n",
                 "Line 1 of 'a.ofx': this is not an OFX file"},
        bad_file{"ofx_xml_mismatched", "b.ofx",
                 xml_head + "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKTRANLIST>\n<STMTTRN><TRNAMT>1</STMTTRN>\n",
                 "Line 4 of 'b.ofx', at OFX/BANKMSGSRSV1/STMTTRNRS/STMTRS/BANKTRANLIST/STMTTRN/TRNAMT: the XML is "
                 "not well-formed: mismatched tag"},
        bad_file{"ofx_xml_entity_expansion", "b.ofx",
                 "<?xml version=\"1.0\"?>\n<!DOCTYPE OFX [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
                 "\"&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n<OFX>&b;</OFX>\n",
                 "Line 2 of 'b.ofx': a document type declaration is not accepted"},
        bad_file{"ofx_xml_external_entity", "b.ofx",
                 "<?xml version=\"1.0\"?>\n<?OFX OFXHEADER=\"200\"?>\n<!DOCTYPE OFX SYSTEM "
                 "\"file:///etc/passwd\">\n<OFX/>\n",
                 "Line 3 of 'b.ofx': a document type declaration is not accepted"},
        bad_file{"ofx_xml_bad_amount", "b.ofx",
                 xml_head +
                     "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKTRANLIST>\n<STMTTRN><DTPOSTED>20240301</"
                     "DTPOSTED>\n<TRNAMT>1 000</TRNAMT></STMTTRN></BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></"
                     "OFX>",
                 "Line 5 of 'b.ofx', at OFX/BANKMSGSRSV1/STMTTRNRS/STMTRS/BANKTRANLIST/STMTTRN/TRNAMT: '1 000' is "
                 "not an OFX amount"},
        bad_file{"qif_bad_amount", "a.qif", "!Type:Bank\nD01/15/2024\nT-1.00\n^\nD01/16/2024\nT12a\n^\n",
                 "Line 6 of 'a.qif': '12a' is not an amount"},
        bad_file{"qif_bad_date", "a.qif", "!Type:Bank\nD01/15/2024\nT-1.00\n^\nD2024\nT1\n^\n",
                 "Line 5 of 'a.qif': '2024' is not a QIF date"},
        bad_file{"qif_orders_mixed", "a.qif",
                 "!Type:Bank\nD01/15/2024\nT-1\n^\nD02/15/2024\nT-1\n^\nD15/03/2024\nT-1\n^\n",
                 "Line 8 of 'a.qif': '15/03/2024' is not a date"},
        bad_file{"qif_without_date", "a.qif", "!Type:CCard\nD01/15/2024\nT-1.00\n^\nPSHOP\nT-2.00\n^\n",
                 "Line 5 of 'a.qif': the transaction has no date (D)"},
        bad_file{"qif_without_amount", "a.qif", "!Type:Bank\r\nD01/15/2024\r\nPSHOP\r\n^\r\n",
                 "Line 2 of 'a.qif': the transaction has no amount (T)"},
        bad_file{"camt_decimal_comma", "c.xml", camt("053.001.02", "<Ntry><Amt>1.234,56</Amt>\n</Ntry>"),
                 "Line 5 of 'c.xml', at " + camt_entry + "/Amt: '1.234,56' is not an amount"},
        bad_file{"camt_negative_amount", "c.xml", camt("053.001.02", "<Ntry><Amt>-5.00</Amt>\n</Ntry>"),
                 "Line 5 of 'c.xml', at " + camt_entry + "/Amt: '-5.00' is not an amount"},
        bad_file{"camt_no_indicator", "c.xml",
                 camt("053.001.08", "<Ntry>\n<Amt>5.00</Amt><BookgDt><Dt>2024-03-02</Dt></BookgDt></Ntry>"),
                 "Line 6 of 'c.xml', at " + camt_entry + ": the entry has no credit or debit indicator (CdtDbtInd)"},
        bad_file{"camt_bad_indicator", "c.xml", camt("053.001.08", "<Ntry><CdtDbtInd>DEBIT</CdtDbtInd></Ntry>"),
                 "Line 5 of 'c.xml', at " + camt_entry + "/CdtDbtInd: 'DEBIT' is neither CRDT nor DBIT"},
        bad_file{"camt_no_date", "c.xml", camt("053.001.04", "<Ntry><Amt>5.00</Amt><CdtDbtInd>CRDT</CdtDbtInd></Ntry>"),
                 "Line 5 of 'c.xml', at " + camt_entry + ": the entry has no booking date (BookgDt)"},
        bad_file{"camt_bad_date", "c.xml", camt("053.001.04", "<Ntry><BookgDt><Dt>2024-02-30</Dt></BookgDt></Ntry>"),
                 "Line 5 of 'c.xml', at " + camt_entry + "/BookgDt/Dt: '2024-02-30' is not a date (YYYY-MM-DD)"},
        bad_file{"camt_batch_without_amounts", "c.xml",
                 camt("053.001.05",
                      "<Ntry><Amt>5.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>2024-03-02</Dt></BookgDt>"
                      "<NtryDtls><TxDtls/><TxDtls/></NtryDtls></Ntry>"),
                 "Line 5 of 'c.xml', at " + camt_entry + ": a transaction of the batch has no amount"},
        bad_file{"camt_other_message", "c.xml", camt("052.001.02", ""),
                 "Line 2 of 'c.xml', at Document: camt.052.001.02 is not a statement this program reads (camt.053, "
                 "versions 02 to 08)"},
        bad_file{"camt_version_09", "c.xml", camt("053.001.09", ""),
                 "Line 2 of 'c.xml', at Document: camt.053.001.09 is not a statement this program reads (camt.053, "
                 "versions 02 to 08)"},
        bad_file{"camt_cut_short", "c.xml", camt("053.001.02", "").substr(0, 200),
                 "Line 4 of 'c.xml', at " + camt_entry + ": the XML is not well-formed: unclosed token"},
        bad_file{"camt_entity_expansion", "c.xml",
                 "<?xml version=\"1.0\"?>\n<!DOCTYPE Document [<!ENTITY a \"x\">]>\n<Document>&a;</Document>",
                 "Line 2 of 'c.xml': a document type declaration is not accepted"},
        bad_file{"qif_not_qif", "a.qif", "D01/15/2024\nT-1.00\n^\n",
                 "Line 1 of 'a.qif': this is not a QIF file (it starts with no !Type line)"}),
    [](const ::testing::TestParamInfo<bad_file>& info) { return info.param.name; });

// Two accounts in one file: the choice is asked for, and a chosen one reads alone.
TEST(exchange_accounts, several_accounts_ask_which_and_read_the_chosen_one) {
    // Builds one statement with one transaction. The name carries the account's id, so a
    // description such as n111 tells which account a line came from.
    const auto account = [](const std::string& id, const std::string& amount) {
        return "<STMTTRNRS><STMTRS><BANKACCTFROM><ACCTID>" + id +
               "</BANKACCTFROM><BANKTRANLIST><STMTTRN><DTPOSTED>"
               "20240301<TRNAMT>" +
               amount + "<NAME>N" + id + "</STMTTRN></BANKTRANLIST></STMTRS></STMTTRNRS>";
    };
    // Account 111 has two statements with 222 between them, and 333 stands in the credit card
    // section. The accounts are expected once each, in the order in which they first appear.
    const std::string data = sgml_head + "<OFX><BANKMSGSRSV1>" + account("111", "-1") + account("222", "2") +
                             account("111", "-3") +
                             "</BANKMSGSRSV1><CREDITCARDMSGSRSV1><CCSTMTTRNRS><CCSTMTRS>"
                             "<CCACCTFROM><ACCTID>333</CCACCTFROM><BANKTRANLIST><STMTTRN><DTPOSTED>20240302<TRNAMT>-4"
                             "</STMTTRN></BANKTRANLIST></CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1></OFX>";
    ofx_statement statement("two.ofx");
    statement.read_data(data);
    // Caught by its type and not through error_of, because the list of accounts in the exception
    // is checked besides its text.
    try {
        statement.convert_rows();
        FAIL() << "no choice asked";
    } catch (const several_accounts_error& e) {
        EXPECT_EQ(e.accounts(), (std::vector<std::string>{"111", "222", "333"}));
        EXPECT_STREQ(e.what(), "'two.ofx' holds the statements of several accounts (111, 222, 333): choose one");
    }
    EXPECT_EQ(statement.line_count(), 0);
    // The data is still there after the refused conversion, so choosing an account and converting
    // again is enough, without a second read_data.
    statement.choose_account("111");
    statement.convert_rows();
    // Both statements of 111 are read, in the order of the file, and the one of 222 between them
    // is left out.
    expect_lines(statement, {{"2024-03-01", -1.0, "n111"}, {"2024-03-01", -3.0, "n111"}});
    statement.choose_account("333");
    statement.convert_rows();
    // Converting again replaces the two lines of 111 instead of adding to them. The transaction of
    // 333 has no NAME, which gives an empty description.
    expect_lines(statement, {{"2024-03-02", -4.0, ""}});
    statement.choose_account("999");
    EXPECT_EQ(testing::error_of([&] { statement.convert_rows(); }),
              "'two.ofx' holds no account '999'; it holds 111, 222, 333");
    // The line of 333 from the conversion before is gone too: a failure does not bring back or
    // keep earlier results.
    EXPECT_EQ(statement.line_count(), 0);
}

struct qif_dates {
    std::string name;
    // The forms vary: a blank may pad a one-digit number, and an apostrophe may stand before the
    // year, so 1/31' 4 is 31 January 2004. Two digits after a slash give 1950 to 2049: 49 is read
    // as 2049 and 50 as 1950.
    std::string dates;  // D lines, one a line
    // Without a value the order has to come from the dates themselves.
    std::optional<day_month_order> given;
    std::vector<std::string> expected;  // yyyy-mm-dd; empty: the order is asked
};

void PrintTo(const qif_dates& c, std::ostream* out) { *out << c.name; }

class qif_date_order : public ::testing::TestWithParam<qif_dates> {};

// The order of day and month comes from the whole file; where it cannot tell, it is asked.
TEST_P(qif_date_order, is_found_from_the_whole_file_or_asked) {
    const qif_dates& c = GetParam();
    std::string data = "!Type:Bank\n";
    std::string_view rest = c.dates;
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        // Each date becomes a transaction of three lines: the date, an amount of -1 and the
        // closing ^. For the last date no newline is found, and substr with npos then takes the
        // whole rest.
        data += "D" + std::string(rest.substr(0, nl)) + "\nT-1\n^\n";
        // After the last date nl is npos, and nl + 1 would wrap round to 0 and start over with the
        // same text. An empty rest ends the loop instead.
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    }
    qif_statement statement("dates.qif");
    // Has to come before convert_rows, which needs the order to read the dates.
    statement.set_date_order(c.given);
    statement.read_data(data);
    if (c.expected.empty()) {
        // Converted twice, first for the type of the exception and then for its text. The second
        // attempt asks again, so the refused one settled nothing.
        EXPECT_THROW(statement.convert_rows(), date_order_error);
        EXPECT_EQ(testing::error_of([&] { statement.convert_rows(); }),
                  "'dates.qif' does not tell whether its dates are day/month or month/day");
        EXPECT_EQ(statement.line_count(), 0);
        return;
    }
    statement.convert_rows();
    ASSERT_EQ(statement.line_count(), static_cast<int>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(iso_text(statement.line_at(static_cast<int>(i)).date()), c.expected[i]) << i;
}

// A number above 12 settles the order, as in 25/02 or 02/25. Otherwise the spacing may: 03/01,
// 03/04 and 03/09 are days apart as dates in March but months apart with the day first, so March
// is taken. 01/02 and 03/04 lie 62 days apart either way and leave the order open, until it is
// given. Nothing is asked where both readings agree, as for 03/03, or where the year comes first.
INSTANTIATE_TEST_SUITE_P(
    cases, qif_date_order,
    ::testing::Values(
        qif_dates{
            "a_late_day_first", "01/02/2024\n03/02/2024\n25/02/2024", {}, {"2024-02-01", "2024-02-03", "2024-02-25"}},
        qif_dates{
            "a_late_day_second", "02/01/2024\n02/03/2024\n02/25/2024", {}, {"2024-02-01", "2024-02-03", "2024-02-25"}},
        qif_dates{"apostrophe_years", "1/ 5'24\n1/31' 4\n12/31/99", {}, {"2024-01-05", "2004-01-31", "1999-12-31"}},
        qif_dates{"two_digit_years_1950_to_2049", "31/12/49\n01/01/50", {}, {"2049-12-31", "1950-01-01"}},
        qif_dates{"year_first_needs_no_order", "2024-03-05\n2024-03-07", {}, {"2024-03-05", "2024-03-07"}},
        qif_dates{"same_either_way", "03/03/2024\n05/05/2024", {}, {"2024-03-03", "2024-05-05"}},
        qif_dates{"weeks_apart_not_months",
                  "03/01/2024\n03/04/2024\n03/09/2024",
                  {},
                  {"2024-03-01", "2024-03-04", "2024-03-09"}},
        qif_dates{"cannot_tell", "01/02/2024\n03/04/2024", {}, {}},
        qif_dates{"cannot_tell_then_given",
                  "01/02/2024\n03/04/2024",
                  day_month_order::day_first,
                  {"2024-02-01", "2024-04-03"}},
        qif_dates{
            "given_month_first", "01/02/2024\n03/04/2024", day_month_order::month_first, {"2024-01-02", "2024-03-04"}}),
    [](const ::testing::TestParamInfo<qif_dates>& info) { return info.param.name; });

TEST(exchange_accounts, camt_accounts_are_the_statements_accounts) {
    // The same entry serves both accounts, so only the number of lines tells them apart: one for
    // DE1 and two for 0042.
    const std::string entry =
        "<Ntry><Amt>1.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>2024-03-01</Dt></BookgDt>"
        "<AddtlNtryInf>X</AddtlNtryInf></Ntry>";
    // One account is named by its IBAN and the other by Othr/Id. Both are kept as text, so 0042
    // does not lose its zeros.
    const std::string data =
        "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt>"
        "<Stmt><Acct><Id><IBAN>DE1</IBAN></Id></Acct>" +
        entry +
        "</Stmt>"
        "<Stmt><Acct><Id><Othr><Id>0042</Id></Othr></Id></Acct>" +
        entry + entry +
        "</Stmt>"
        "</BkToCstmrStmt></Document>";
    camt_statement statement("two.xml");
    statement.read_data(data);
    EXPECT_EQ(testing::error_of([&] { statement.convert_rows(); }),
              "'two.xml' holds the statements of several accounts (DE1, 0042): choose one");
    statement.choose_account("0042");
    statement.convert_rows();
    expect_lines(statement, {{"2024-03-01", 1.0, "x"}, {"2024-03-01", 1.0, "x"}});
}

TEST(exchange_accounts, qif_accounts_come_from_the_account_list) {
    // An !Account block names the account for the transactions after it, so PA belongs to Cheque
    // and PB to Card. T is the account's type inside such a block and the amount inside a
    // transaction. 15/03 and 16/03 can only be day first, so the account is the one thing left to
    // ask.
    const std::string data =
        "!Account\nNCheque\nTBank\n^\n!Type:Bank\nD15/03/2024\nT-1\nPA\n^\n!Account\nNCard\nTCCard\n^\n"
        "!Type:CCard\nD16/03/2024\nT-2\nPB\n^\n";
    qif_statement statement("two.qif");
    statement.read_data(data);
    EXPECT_EQ(testing::error_of([&] { statement.convert_rows(); }),
              "'two.qif' holds the statements of several accounts (Cheque, Card): choose one");
    statement.choose_account("Card");
    statement.convert_rows();
    expect_lines(statement, {{"2024-03-16", -2.0, "b"}});
}

}  // namespace
}  // namespace lumvex
