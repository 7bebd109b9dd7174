#pragma once
// Small bank exports in the layouts people bring (tests/data/banks/), each with the profile that
// reads it and the lines it must give, or the message it must stop with. Shared by the reader's,
// the report's and the window's tests.

#include <ostream>
#include <string>
#include <vector>

namespace lumvex::testing {

struct expected_line {
    std::string date;  // yyyy-mm-dd
    double amount;
    std::string description;
};

struct bank_fixture {
    std::string file;     // in tests/data/banks/
    std::string profile;  // its keys, one "key=value" a line
    std::vector<expected_line> lines;
    std::string message;  // the load's message; empty when it loads whole
};

inline void PrintTo(const bank_fixture& fixture, std::ostream* out) { *out << fixture.file; }

inline std::string banks_folder() { return LUMVEX_BANKS_DIR; }

inline const std::vector<bank_fixture>& bank_fixtures() {
    static const std::vector<bank_fixture> fixtures = {
        // German giro account: Windows-1252, semicolons, 1.234,56, two heading rows and a closing
        // balance row, CR LF.
        {"de_giro.csv",
         "line_start=2\ndate_col=0\namount_col=4\ndescription_1=2\ndescription_2=3\nseparator=;\n"
         "spreadsheet_fields=1\nencoding=windows-1252\ndecimal_separator=,\nthousands_separator=.\n"
         "amount_forms=1\ndate_pattern=dd.MM.yyyy\nread_to_end=1\nclosing_rows=1\n",
         {{"2024-03-01", -1234.56, "mller gmbh miete mrz "},
          {"2024-03-04", 3100.0, "arbeitgeber ag gehalt "},
          {"2024-03-15", -45.3, "rewe einkauf "}},
         ""},
        // British current account: a byte-order mark, Paid out and Paid in columns with empty cells,
        // a quoted balance with a pound sign and a thousands comma.
        {"uk_paid_out_in.csv",
         "line_start=1\ndate_col=0\ndescription_1=1\nspreadsheet_fields=1\nencoding=automatic\n"
         "amounts=debit_credit\ndebit_col=2\ncredit_col=3\ndecimal_separator=.\nthousands_separator=,\n"
         "amount_forms=1\ndate_pattern=dd/MM/yyyy\nread_to_end=1\n",
         {{"2024-03-01", -23.45, "card payment to tesco "},
          {"2024-03-02", 2500.0, "salary acme ltd "},
          {"2024-03-05", -142.0, "direct debit council tax "}},
         ""},
        // No heading: the byte-order mark stands right before the first row's date; the last line
        // has no line end.
        {"bom_date_first.csv",
         "line_start=0\ndate_col=0\namount_col=2\ndescription_1=1\nspreadsheet_fields=1\nencoding=utf-8\n"
         "decimal_separator=.\ndate_pattern=yyyy-MM-dd\nread_to_end=1\n",
         {{"2024-03-01", -3.5, "coffee shop "}, {"2024-03-02", -12.99, "book store "}, {"2024-03-03", 5.0, "refund "}},
         ""},
        // American checking account: every field quoted, ($145.30), MM/dd/yy, CR LF.
        {"us_checking.csv",
         "line_start=1\ndate_col=0\namount_col=2\ndescription_1=1\nspreadsheet_fields=1\nencoding=automatic\n"
         "decimal_separator=.\nthousands_separator=,\namount_forms=1\ndate_pattern=MM/dd/yy\nread_to_end=1\n",
         {{"2024-03-01", 2150.0, "payroll deposit "},
          {"2024-03-04", -145.3, "electric co "},
          {"2024-03-31", -1200.0, "check 1042 "}},
         ""},
        // French account: no-break spaces between thousands, a euro sign after, a separator at the
        // end of every row.
        {"fr_compte.csv",
         "line_start=1\ndate_col=0\namount_col=2\ndescription_1=1\nseparator=;\nspreadsheet_fields=1\n"
         "encoding=automatic\ndecimal_separator=,\nthousands_separator=space\namount_forms=1\n"
         "date_pattern=dd/MM/yyyy\nread_to_end=1\n",
         {{"2024-03-05", -1234.56, "loyer "},
          {"2024-03-07", 2800.0, "virement salaire "},
          {"2024-03-12", -8.4, "boulangerie "}},
         ""},
        // Swiss account: 1'234.56 with the currency code after, days and months of one digit.
        {"ch_konto.csv",
         "line_start=1\ndate_col=0\namount_col=2\ndescription_1=1\nseparator=;\nspreadsheet_fields=1\n"
         "encoding=automatic\ndecimal_separator=.\nthousands_separator='\namount_forms=1\ndate_pattern=d.M.yyyy\n"
         "read_to_end=1\n",
         {{"2024-03-01", -87.45, "migros "}, {"2024-03-09", 6250.0, "lohn "}, {"2024-03-28", -1312.8, "krankenkasse "}},
         ""},
        // Tab-separated with month names (any case, short or whole), an empty memo, no last line end.
        {"tab_export.csv",
         "line_start=1\ndate_col=0\namount_col=3\ndescription_1=1\ndescription_2=2\nseparator=tab\n"
         "spreadsheet_fields=1\nencoding=automatic\ndecimal_separator=.\ndate_pattern=d MMM yyyy\nread_to_end=1\n",
         {{"2024-03-12", -23.99, "amazon books pens "},
          {"2024-03-14", 0.42, "interest  "},
          {"2024-04-01", -35.0, "gym monthly fee "}},
         ""},
        // Credit card: purchases positive, so the sign is flipped; a time after each date.
        {"card_flip.csv",
         "line_start=1\ndate_col=0\namount_col=3\ndescription_1=2\nspreadsheet_fields=1\nencoding=automatic\n"
         "sign_flip=1\ndecimal_separator=.\ndate_pattern=yyyy-MM-dd\nread_to_end=1\n",
         {{"2024-03-05", -54.2, "supermarket "}, {"2024-03-07", 500.0, "payment thank you "}},
         ""},
        // An amount with a column saying D or C, and dd-MMM-yy dates.
        {"indicator.csv",
         "line_start=1\ndate_col=0\namount_col=2\ndescription_1=1\nspreadsheet_fields=1\nencoding=automatic\n"
         "amounts=indicator\nindicator_col=3\ndebit_text=D\ndecimal_separator=.\ndate_pattern=dd-MMM-yy\nread_to_end="
         "1\n",
         {{"2024-03-01", -200.0, "atm withdrawal "},
          {"2024-03-03", 1000.0, "transfer in "},
          {"2024-03-09", -7.5, "bank fee "}},
         ""},
        // CR and DR suffixes, one in a quoted amount with a thousands comma.
        {"cr_dr.csv",
         "line_start=1\ndate_col=0\namount_col=2\ndescription_1=1\nspreadsheet_fields=1\nencoding=automatic\n"
         "decimal_separator=.\nthousands_separator=,\namount_forms=1\ndate_pattern=dd/MM/yyyy\nread_to_end=1\n",
         {{"2024-03-15", -45.3, "pos purchase "}, {"2024-03-16", 1200.0, "deposit "}},
         ""},
        // A spreadsheet's "Unicode text": UTF-16 with its byte-order mark, tabs, CR LF.
        {"utf16_unicode.csv",
         "line_start=1\ndate_col=0\namount_col=2\ndescription_1=1\nseparator=tab\nspreadsheet_fields=1\n"
         "encoding=utf-16\ndecimal_separator=.\ndate_pattern=yyyy-MM-dd\nread_to_end=1\n",
         {{"2024-03-02", -4.8, "caf ol "}, {"2024-03-03", 1500.0, "salary "}},
         ""},
        // ISO-8859-1 with a trailing minus and two closing rows.
        {"iso_latin1.csv",
         "line_start=1\ndate_col=0\namount_col=2\ndescription_1=1\nseparator=;\nspreadsheet_fields=1\n"
         "encoding=iso-8859-1\ndecimal_separator=,\nthousands_separator=.\namount_forms=1\ndate_pattern=dd/MM/yyyy\n"
         "read_to_end=1\nclosing_rows=2\n",
         {{"2024-03-03", -45.3, "seor prez "}, {"2024-03-04", 1950.0, "nmina "}},
         ""},
        // The layout the fifteen keys always read: digit positions, a fixed last row.
        {"legacy_layout.csv",
         "line_start=1\nline_end=2\ndate_col=0\namount_col=2\nyear_begin=7\nyear_end=10\nmonth_begin=4\n"
         "month_end=5\nday_begin=1\nday_end=2\ndescription_1=1\n",
         {{"2007-03-15", -45.3, "groceries "}, {"2007-03-16", -300.0, "fuel  oil "}},
         ""},
        // Bad input: each stops at its row; the lines before stay.
        {"both_filled.csv",
         "line_start=1\ndate_col=0\ndescription_1=1\nspreadsheet_fields=1\namounts=debit_credit\ndebit_col=2\n"
         "credit_col=3\ndecimal_separator=.\ndate_pattern=dd/MM/yyyy\nread_to_end=1\n",
         {{"2024-03-01", -10.0, "shop "}},
         "Row 3 of 'both_filled.csv': Both the debit '10.00' and the credit '5.00' are filled"},
        {"bad_bytes.csv",
         "line_start=1\ndate_col=0\namount_col=2\ndescription_1=1\nspreadsheet_fields=1\nencoding=utf-8\n"
         "decimal_separator=.\ndate_pattern=yyyy-MM-dd\nread_to_end=1\n",
         {{"2024-03-01", -1.0, "good "}},
         "Row 3 of 'bad_bytes.csv': The bytes of this row are not valid UTF-8"},
        {"bad_date.csv",
         "line_start=1\ndate_col=0\namount_col=2\ndescription_1=1\nspreadsheet_fields=1\nencoding=automatic\n"
         "decimal_separator=.\ndate_pattern=yyyy-MM-dd\nread_to_end=1\n",
         {{"2024-03-05", -1.0, "first "}},
         "Row 3 of 'bad_date.csv': '2024/03/06' does not fit the date pattern 'yyyy-MM-dd'"},
    };
    return fixtures;
}

// Statements in the banks' exchange formats (OFX/QFX, QIF, CAMT.053), read as they come: no
// profile; account names the account chosen in a file of several. Descriptions are given in
// their own letters and compared after the readers' filter.
inline const std::vector<bank_fixture>& exchange_fixtures() {
    static const std::vector<bank_fixture> fixtures = {
        // American checking account, OFX 1.0.2 SGML: no end tags on values, CR LF, Windows-1252,
        // an empty memo, a memo that repeats the name, an entity, a time zone after the date.
        {"us_checking_sgml.ofx",
         "",
         {{"2024-03-01", -42.17, "pos whole foods 10234 debit card purchase"},
          {"2024-03-05", 2150.0, "acme corp payroll"},
          {"2024-03-11", -1200.0, "check 1042"},
          {"2024-03-18", -18.5, "barnes  noble"},
          {"2024-03-25", -7.25, "café du monde new orleans la"}},
         ""},
        // British current account, OFX 2.2 XML: a comment, the payee as an aggregate, a decimal
        // comma, CDATA, lines not in date order.
        {"uk_current_v2.ofx",
         "",
         {{"2024-03-02", -23.45, "tesco stores 2041 card 1234 on 01 mar"},
          {"2024-03-28", 2500.0, "acme ltd salary march"},
          {"2024-03-15", -142.0, "council tax  rates ref 991 dd"}},
         ""},
        // Credit card, QFX (OFX 1 SGML with every value closed, all on a few long lines).
        {"card_statement.qfx",
         "",
         {{"2024-03-04", -54.2, "supermarket 0042"},
          {"2024-03-09", -120.0, "airline tickets flight bossfo"},
          {"2024-03-20", 500.0, "payment  thank you"},
          {"2024-03-22", 12.99, "refund online store"}},
         ""},
        // Quicken's bank account: an account list, years after an apostrophe ('24, and a blank
        // before a one-digit day), U beside T, addresses, splits, a four-digit year too, and an
        // investment section that is left out. Days above 12 tell month/day.
        {"us_quicken.qif",
         "",
         {{"2024-03-01", -1234.56, "lakeside apartments rent march"},
          {"2024-03-15", 2150.0, "acme corp payroll"},
          {"2024-03-16", -86.4, "costco wholesale 412"},
          {"2024-03-29", -15.0, "netflixcom"}},
         ""},
        // A British credit card: day/month, Windows-1252, CR LF.
        {"uk_credit_card.qif",
         "",
         {{"2024-03-01", -23.45, "tesco stores 2041 card 1234"},
          {"2024-03-04", -4.8, "café olé"},
          {"2024-03-21", 250.0, "payment received thank you"},
          {"2024-03-28", -142.0, "council tax"}},
         ""},
        // A German bank: dd.MM.yyyy and decimal commas with thousands points, UTF-8.
        {"de_girokonto.qif",
         "",
         {{"2024-02-28", -1234.56, "müller gmbh miete märz"},
          {"2024-03-01", 3100.0, "arbeitgeber ag gehalt"},
          {"2024-03-05", -45.3, "rewe"}},
         ""},
        // A German savings bank, CAMT.053 version 02: the counterparty and two lines of remittance
        // information, an entry with only its additional information, and a pending entry that is
        // no booking yet.
        {"de_sparkasse_camt053_v02.xml",
         "",
         {{"2024-03-01", -1234.56, "müller hausverwaltung gmbh miete märz 2024 whg 3 links"},
          {"2024-03-04", 3100.0, "arbeitgeber ag gehalt 032024"},
          {"2024-03-15", -45.3, "kartenzahlung rewe sagt danke 4711"}},
         ""},
        // A Dutch bank, version 08: a batch of three payments in one entry (one line each), parties
        // under Pty, a booking date and time, a structured reference.
        {"nl_batch_camt053_v08.xml",
         "",
         {{"2024-03-05", -120.0, "vattenfall klantenservice termijnbedrag maart"},
          {"2024-03-05", -95.5, "zilveren kruis premie 032024"},
          {"2024-03-05", -34.5, "gemeente utrecht 1234567890123456"},
          {"2024-03-25", 2800.0, "werkgever bv salaris maart 2024"}},
         ""},
        // A Swiss bank, version 04 with a namespace prefix: two statements of one account, the
        // amount in AmtDtls, a QR reference, entities.
        {"ch_postfinance_camt053_v04.xml",
         "",
         {{"2024-03-07", -87.45, "migros genossenschaftsbund 210000000003139471430009017"},
          {"2024-03-08", 6250.0, "muster  partner ag lohn märz"},
          {"2024-03-08", -5.0, "kontofuehrungsgebuehr"}},
         ""},
    };
    return fixtures;
}

// The profile's keys under a section header.
inline std::string profile_section(const std::string& section, const bank_fixture& fixture) {
    return "[" + section + "]\n" + fixture.profile;
}

}  // namespace lumvex::testing
