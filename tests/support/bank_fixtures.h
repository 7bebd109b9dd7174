#pragma once
// Small bank exports in the layouts people bring (tests/data/banks/), each with the profile that
// reads it and the lines it must give, or the message it must stop with. Shared by the reader's,
// the report's and the window's tests.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plain_text.h"

namespace lumvex::testing {

struct expected_line {
    std::string date;  // yyyy-mm-dd
    double amount;
    std::string description;  // compared after the readers' filter, so letters beyond ASCII may stand
};

struct bank_fixture {
    std::string file;     // in tests/data/banks/
    std::string profile;  // its keys, one "key=value" a line
    std::vector<expected_line> lines;
    std::string message;  // the load's message; empty when it loads whole
};

inline void PrintTo(const bank_fixture& fixture, std::ostream* out) { *out << fixture.file; }

inline std::string banks_folder() { return LUMVEX_BANKS_DIR; }

// An expected description as the readers store it: through the plain-text filter, in lower case.
inline std::string filtered_description(std::string_view text) {
    std::string out(text.size(), '\0');
    out.resize(static_cast<std::size_t>(copy_plain_lower(text, out.data()) - out.data()));
    return out;
}

inline const std::vector<bank_fixture>& bank_fixtures() {
    static const std::vector<bank_fixture> fixtures = {
        // German giro account: Windows-1252, semicolons, 1.234,56, two heading rows and a closing
        // balance row, CR LF.
        {"de_giro.csv",
         "line_start=2\ndate_col=0\namount_col=4\ndescription_1=2\ndescription_2=3\nseparator=;\n"
         "spreadsheet_fields=1\nencoding=windows-1252\ndecimal_separator=,\nthousands_separator=.\n"
         "amount_forms=1\ndate_pattern=dd.MM.yyyy\nread_to_end=1\nclosing_rows=1\n",
         {{"2024-03-01", -1234.56, "müller gmbh miete märz "},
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
         {{"2024-03-02", -4.8, "café olé "}, {"2024-03-03", 1500.0, "salary "}},
         ""},
        // ISO-8859-1 with a trailing minus and two closing rows.
        {"iso_latin1.csv",
         "line_start=1\ndate_col=0\namount_col=2\ndescription_1=1\nseparator=;\nspreadsheet_fields=1\n"
         "encoding=iso-8859-1\ndecimal_separator=,\nthousands_separator=.\namount_forms=1\ndate_pattern=dd/MM/yyyy\n"
         "read_to_end=1\nclosing_rows=2\n",
         {{"2024-03-03", -45.3, "señor pérez "}, {"2024-03-04", 1950.0, "nómina "}},
         ""},
        // The layout the fifteen keys always read: digit positions, a fixed last row.
        {"legacy_layout.csv",
         "line_start=1\nline_end=2\ndate_col=0\namount_col=2\nyear_begin=7\nyear_end=10\nmonth_begin=4\n"
         "month_end=5\nday_begin=1\nday_end=2\ndescription_1=1\n",
         {{"2007-03-15", -45.3, "groceries "}, {"2007-03-16", -300.0, "fuel  oil "}},
         ""},
        // South African cheque account: title rows with their own commas, a row of one blank, yyyy/MM/dd, a balance before the description.
        {"za_fnb_cheque.csv",
         "line_start=5\ndate_col=0\namount_col=1\ndescription_1=3\nspreadsheet_fields=1\nencoding=automatic\ndecimal_"
         "separator=.\namount_forms=1\ndate_pattern=yyyy/MM/dd\nread_to_end=1\n",
         {{"2024-03-01", -350.0, "fnb app payment to rent "},
          {"2024-03-02", -86.45, "pos purchase checkers cpt 44441234 01 mar "},
          {"2024-03-25", 25000.0, "magtape credit acme pty salary "},
          {"2024-03-28", -1200.0, "debit order discovery medical "}},
         ""},
        // Australian account: no heading, amounts and balances quoted with their sign, a date inside the description.
        {"au_commbank.csv",
         "line_start=0\ndate_col=0\namount_col=1\ndescription_1=2\nspreadsheet_fields=1\nencoding=automatic\ndecimal_"
         "separator=.\nthousands_separator=,\namount_forms=1\ndate_pattern=dd/MM/yyyy\nread_to_end=1\n",
         {{"2024-03-01", -45.3, "woolworths 1234 sydney ns aus card xx1234 value date 28022024 "},
          {"2024-03-04", 2150.0, "salary acme pty ltd "},
          {"2024-03-15", -12.5, "transportfornsw opal chippendale "},
          {"2024-03-22", -1180.0, "transfer to rent landlord commbank app "}},
         ""},
        // New Zealand account: six lines of account facts, a blank line after the heading, a unique id column.
        {"nz_asb.csv",
         "line_start=7\ndate_col=0\namount_col=6\ndescription_1=4\ndescription_2=5\nspreadsheet_fields=1\nencoding="
         "automatic\ndecimal_separator=.\namount_forms=1\ndate_pattern=yyyy/MM/dd\nread_to_end=1\n",
         {{"2024-03-04", -112.4, "pak n save petone 48351234 df "},
          {"2024-03-07", 2800.0, "acme limited salary "},
          {"2024-03-15", -78.25, "z energy lower hutt 48351234 df "}},
         ""},
        // Canadian chequing account: account columns before the date, month/day without leading zeros, an empty USD column.
        {"ca_rbc.csv",
         "line_start=1\ndate_col=2\namount_col=6\ndescription_1=4\ndescription_2=5\nspreadsheet_fields=1\nencoding="
         "automatic\ndecimal_separator=.\namount_forms=1\ndate_pattern=M/d/yyyy\nread_to_end=1\n",
         {{"2024-03-01", -64.18, "loblaws 1042  "},
          {"2024-03-05", 2450.0, "payroll dep acme canada inc "},
          {"2024-03-12", -150.0, "interac etransfer sent j doe "},
          {"2024-03-28", -4.0, "monthly fee  "}},
         ""},
        // American credit card: two dates, a category and a type column, an empty memo at the end of every row.
        {"us_chase_card.csv",
         "line_start=1\ndate_col=0\namount_col=5\ndescription_1=2\nspreadsheet_fields=1\nencoding=automatic\ndecimal_"
         "separator=.\namount_forms=1\ndate_pattern=MM/dd/yyyy\nread_to_end=1\n",
         {{"2024-03-02", -54.21, "trader joe s 123 "},
          {"2024-03-05", -41.1, "shell oil 5744 "},
          {"2024-03-14", 500.0, "payment thank youmobile "},
          {"2024-03-20", 19.99, "amazon mktplrt4k21 "}},
         ""},
        // American charge card: purchases positive and the payment negative.
        {"us_amex.csv",
         "line_start=1\ndate_col=0\namount_col=2\ndescription_1=1\nspreadsheet_fields=1\nencoding=automatic\nsign_flip="
         "1\ndecimal_separator=.\namount_forms=1\ndate_pattern=MM/dd/yyyy\nread_to_end=1\n",
         {{"2024-03-01", -23.45, "uber trip helpubercom "},
          {"2024-03-03", -88.12, "wholefds mkt 10234 "},
          {"2024-03-09", -412.6, "delta air lines atlanta "},
          {"2024-03-11", 600.0, "autopay payment  thank you "},
          {"2024-03-17", -5.75, "starbucks store 0411 "},
          {"2024-03-26", -15.49, "netflixcom "}},
         ""},
        // British app bank: eighteen columns, an emoji, the amount three times (signed, local, and out or in), a time column.
        {"uk_monzo.csv",
         "line_start=1\ndate_col=1\namount_col=7\ndescription_1=4\ndescription_2=14\ndescription_3=11\nspreadsheet_"
         "fields=1\nencoding=automatic\ndecimal_separator=.\namount_forms=1\ndate_pattern=dd/MM/yyyy\nread_to_end=1\n",
         {{"2024-03-01", -4.25, "pret a manger pret a manger london gbr  "},
          {"2024-03-02", 2100.0, "acme ltd acme ltd salary march salary "},
          {"2024-03-05", -31.8, "tesco tesco stores 3182 london gbr  "},
          {"2024-03-13", -38.0, "thames water thames water dd  "}},
         ""},
        // British current account: an empty number column first, the sort code and account in every row, a memo padded with blanks.
        {"uk_barclays.csv",
         "line_start=1\ndate_col=1\namount_col=3\ndescription_1=5\nspreadsheet_fields=1\nencoding=automatic\ndecimal_"
         "separator=.\namount_forms=1\ndate_pattern=dd/MM/yyyy\nread_to_end=1\n",
         {{"2024-03-02", -23.45, "tesco stores 2041    on 01 mar          bcc "},
          {"2024-03-04", -9.99, "spotify uk             p1a2b3c4d5         ddr "},
          {"2024-03-15", 2500.0, "acme ltd               salary             bgc "},
          {"2024-03-28", -650.0, "j landlord            rent march         so "}},
         ""},
        // Irish current account: blanks after the heading commas, every field quoted, three description columns, debit and credit, a currency and a type column.
        {"ie_aib.csv",
         "line_start=1\ndate_col=1\ndescription_1=2\ndescription_2=3\nspreadsheet_fields=1\nencoding="
         "automatic\namounts=debit_credit\ndebit_col=5\ncredit_col=6\ndecimal_separator=.\nthousands_separator=,"
         "\namount_forms=1\ndate_pattern=dd/MM/yyyy\nread_to_end=1\n",
         {{"2024-03-01", -54.2, "vdptesco irl  "},
          {"2024-03-04", 3150.0, "acme ireland salary "},
          {"2024-03-11", -88.0, "dd electric ireland ref 12345 "}},
         ""},
        // German direct bank: eleven rows of account facts and a notice, ISO-8859-1, newest first, the balance before the amount, a booking-text column.
        {"de_ing.csv",
         "line_start=10\ndate_col=0\namount_col=7\ndescription_1=2\ndescription_2=4\nseparator=;\nspreadsheet_fields="
         "1\nencoding=automatic\ndecimal_separator=,\nthousands_separator=.\namount_forms=1\ndate_pattern=dd.MM."
         "yyyy\nread_to_end=1\n",
         {{"2024-03-28", -84.0, "stadtwerke münchen strom märz kdnr 4711 "},
          {"2024-03-25", 3250.0, "arbeitgeber gmbh lohngehalt 032024 "},
          {"2024-03-14", -56.78, "edeka center ec 64839201 1403 1722 me0 "},
          {"2024-03-01", -1150.0, "hausverwaltung schulz miete "}},
         ""},
        // Austrian account: a byte-order mark, every field quoted, the partner's IBAN, a currency column.
        {"at_erste.csv",
         "line_start=1\ndate_col=0\namount_col=3\ndescription_1=1\ndescription_2=5\nseparator=;\nspreadsheet_fields="
         "1\nencoding=automatic\ndecimal_separator=,\nthousands_separator=.\namount_forms=1\ndate_pattern=dd.MM."
         "yyyy\nread_to_end=1\n",
         {{"2024-03-01", -365.0, "wiener linien gmbh jahreskarte 2024 "},
          {"2024-03-06", 2980.4, "arbeitgeber ag gehalt märz "},
          {"2024-03-19", -23.17, "billa dankt pos 0412 k1 1903 1802 "}},
         ""},
        // Dutch bank: 26 quoted columns, decimal commas inside a comma-separated file, signs written out, a sequence number and a two-letter code column.
        {"nl_rabobank.csv",
         "line_start=1\ndate_col=4\namount_col=6\ndescription_1=9\ndescription_2=19\nspreadsheet_fields=1\nencoding="
         "automatic\ndecimal_separator=,\namount_forms=1\ndate_pattern=yyyy-MM-dd\nread_to_end=1\n",
         {{"2024-03-01", -1250.0, "woonstichting de key huur maart 2024 "},
          {"2024-03-05", -42.17, "albert heijn 1403 betaalautomaat 1241 pasnr 021 "},
          {"2024-03-25", 3100.0, "werkgever bv salaris maart "}},
         ""},
        // Belgian account: the counterparty's address in two columns, a transaction-kind column, a booking and a value date.
        {"be_belfius.csv",
         "line_start=1\ndate_col=1\namount_col=10\ndescription_1=5\ndescription_2=14\nseparator=;\nspreadsheet_fields="
         "1\nencoding=automatic\ndecimal_separator=,\nthousands_separator=.\namount_forms=1\ndate_pattern=dd/MM/"
         "yyyy\nread_to_end=1\n",
         {{"2024-03-02", -49.99, "proximus factuur 24031234 "},
          {"2024-03-05", -67.4, "delhaize schaerbeek  "},
          {"2024-03-26", 2875.0, "werkgever nv loon maart "}},
         ""},
        // French postal bank: six rows of account facts with their own separators, Windows-1252, the amount in euros and in francs.
        {"fr_banque_postale.csv",
         "line_start=7\ndate_col=0\namount_col=2\ndescription_1=1\nseparator=;\nspreadsheet_fields=1\nencoding="
         "automatic\ndecimal_separator=,\nthousands_separator=space\namount_forms=1\ndate_pattern=dd/MM/"
         "yyyy\nread_to_end=1\n",
         {{"2024-03-02", -52.3, "carte x1234 0103 carrefour market "},
          {"2024-03-05", 2450.0, "virement de acme sas salaire mars "},
          {"2024-03-18", -96.0, "prelevement de edf clients particuliers "}},
         ""},
        // Spanish account: a title row, capital headings with an accent, a comma inside a description of a semicolon file.
        {"es_santander.csv",
         "line_start=2\ndate_col=0\namount_col=3\ndescription_1=2\nseparator=;\nspreadsheet_fields=1\nencoding="
         "automatic\ndecimal_separator=,\nthousands_separator=.\namount_forms=1\ndate_pattern=dd/MM/"
         "yyyy\nread_to_end=1\n",
         {{"2024-03-01", -67.45, "recibo iberdrola clientes sau "},
          {"2024-03-08", -38.2, "compra tarj 5540xxxxxxxx1234 mercadona madrid "},
          {"2024-03-26", 2150.0, "transferencia de acme españa sl concepto nomina "}},
         ""},
        // Italian account: the credit column before the debit one, a short and a long description.
        {"it_intesa.csv",
         "line_start=1\ndate_col=0\ndescription_1=2\ndescription_2=5\nseparator=;\nspreadsheet_fields=1\nencoding="
         "automatic\namounts=debit_credit\ndebit_col=4\ncredit_col=3\ndecimal_separator=,\nthousands_separator=."
         "\namount_forms=1\ndate_pattern=dd/MM/yyyy\nread_to_end=1\n",
         {{"2024-03-04", -23.9, "pagamento pos pagamento pos 2390 eur del 02032024 esselunga milano "},
          {"2024-03-10", 1980.0, "stipendio stipendio acme spa marzo "},
          {"2024-03-21", -54.0, "addebito diretto addebito sdd enel energia "}},
         ""},
        // Polish account: title rows, the period as two dates in a row of its own, headings with #, the currency after every amount, a closing balance row.
        {"pl_mbank.csv",
         "line_start=7\ndate_col=0\namount_col=4\ndescription_1=1\nseparator=;\nspreadsheet_fields=1\nencoding="
         "automatic\ndecimal_separator=,\nthousands_separator=space\namount_forms=1\ndate_pattern=yyyy-MM-dd\nread_to_"
         "end=1\nclosing_rows=1\n",
         {{"2024-03-03", -87.45, "zakup przy uzyciu karty biedronka 1234 warszawa "},
          {"2024-03-10", 6200.0, "przelew przychodzacy acme sp z o o wynagrodzenie "},
          {"2024-03-15", -129.99, "platnosc blik allegro "}},
         ""},
        // Swedish account: a title row that starts with a star, three date columns, row numbers, newest first.
        {"se_swedbank.csv",
         "line_start=2\ndate_col=5\namount_col=10\ndescription_1=9\ndescription_2=8\nspreadsheet_fields=1\nencoding="
         "automatic\ndecimal_separator=.\nthousands_separator=space\namount_forms=1\ndate_pattern=yyyy-MM-dd\nread_to_"
         "end=1\n",
         {{"2024-03-28", -342.5, "ica nara stockholm ica nara 1234 "},
          {"2024-03-25", 31500.0, "acme ab lon "},
          {"2024-03-02", -970.0, "sl sl access "}},
         ""},
        // Swiss bank: a byte-order mark, four dates and a time, debit and credit with apostrophes between thousands, an empty single-amount column, two closing balance rows.
        {"ch_ubs.csv",
         "line_start=1\ndate_col=2\ndescription_1=10\ndescription_2=11\nseparator=;\nspreadsheet_fields=1\nencoding="
         "automatic\namounts=debit_credit\ndebit_col=5\ncredit_col=6\ndecimal_separator=.\nthousands_separator='"
         "\namount_forms=1\ndate_pattern=yyyy-MM-dd\nread_to_end=1\nclosing_rows=2\n",
         {{"2024-03-01", -1850.0, "verwaltung immo ag miete märz "},
          {"2024-03-06", -62.35, "coop pronto zürich "},
          {"2024-03-25", 7420.0, "arbeitgeber ag lohn 032024 "}},
         ""},
        // Indian account: rows of stars around the heading and after the last transaction, lakh grouping (1,24,550.00), two-digit years, a summary row.
        {"in_hdfc.csv",
         "line_start=3\ndate_col=0\ndescription_1=1\nspreadsheet_fields=1\nencoding=automatic\namounts=debit_"
         "credit\ndebit_col=4\ncredit_col=5\ndecimal_separator=.\nthousands_separator=,\namount_forms=1\ndate_pattern="
         "dd/MM/yy\nread_to_end=1\nclosing_rows=2\n",
         {{"2024-03-01", -450.0, "upiswiggyswiggyiciciicic0000001406112345678payment "},
          {"2024-03-05", 125000.0, "salary acme india pvt ltd mar 2024 "},
          {"2024-03-18", -3215.6, "pos 4591xxxxxxxx1234 bigbazaar mumbai "}},
         ""},
        // Brazilian account: an accent in the heading, Windows-1252, a balance column filled only in the closing row.
        {"br_itau.csv",
         "line_start=1\ndate_col=0\namount_col=3\ndescription_1=1\nseparator=;\nspreadsheet_fields=1\nencoding="
         "automatic\ndecimal_separator=,\nthousands_separator=.\namount_forms=1\ndate_pattern=dd/MM/"
         "yyyy\nread_to_end=1\nclosing_rows=1\n",
         {{"2024-03-04", -150.0, "pix transf maria s0403 "},
          {"2024-03-06", -212.37, "pag boleto enel sp "},
          {"2024-03-25", 4800.0, "remuneracaosalario acme "}},
         ""},
        // American checking account: no heading, a column of stars, the check number mostly empty.
        {"us_wellsfargo.csv",
         "line_start=0\ndate_col=0\namount_col=1\ndescription_1=4\nspreadsheet_fields=1\nencoding=automatic\ndecimal_"
         "separator=.\namount_forms=1\ndate_pattern=MM/dd/yyyy\nread_to_end=1\n",
         {{"2024-03-01", -45.3, "purchase authorized on 0229 safeway 1234 oakland ca s584060123456789 card 1234 "},
          {"2024-03-04", 2150.0, "acme inc payroll 240304 xxxxx1234 john doe "},
          {"2024-03-11", -1200.0, "check  1042 "},
          {"2024-03-27", -12.0, "monthly service fee "}},
         ""},
        // Bad input: each stops at its row; the lines before stay.
        {"both_filled.csv",
         "line_start=1\ndate_col=0\ndescription_1=1\nspreadsheet_fields=1\namounts=debit_credit\ndebit_col=2\n"
         "credit_col=3\ndecimal_separator=.\ndate_pattern=dd/MM/yyyy\nread_to_end=1\n",
         {{"2024-03-01", -10.0, "shop "}},
         "Row 3 (line 3) of 'both_filled.csv': Both the debit '10.00' and the credit '5.00' are filled"},
        {"bad_bytes.csv",
         "line_start=1\ndate_col=0\namount_col=2\ndescription_1=1\nspreadsheet_fields=1\nencoding=utf-8\n"
         "decimal_separator=.\ndate_pattern=yyyy-MM-dd\nread_to_end=1\n",
         {{"2024-03-01", -1.0, "good "}},
         "Row 3 of 'bad_bytes.csv': The bytes of this row are not valid UTF-8"},
        {"bad_date.csv",
         "line_start=1\ndate_col=0\namount_col=2\ndescription_1=1\nspreadsheet_fields=1\nencoding=automatic\n"
         "decimal_separator=.\ndate_pattern=yyyy-MM-dd\nread_to_end=1\n",
         {{"2024-03-05", -1.0, "first "}},
         "Row 3 (line 3) of 'bad_date.csv': '2024/03/06' does not fit the date pattern 'yyyy-MM-dd'"},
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
