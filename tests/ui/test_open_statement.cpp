// Open statement...: the kind told from the content, the questions a file may need (which
// account, which order of day and month), and a CSV of a layout not yet calibrated opening the
// configurator with its proposal and preview, so that one Ok reads it.

#include <QAction>
#include <QTest>
#include <filesystem>

#include "main_window_support.h"
#include "platform/locations.h"
#include "statement/custom_statement.h"
#include "support/bank_fixtures.h"
#include "ui/view_custom_statement_configurator.h"

using namespace lumvex;
using namespace lumvex::ui;
using lumvex::ui::testing::main_fixture;

namespace {

// Opens statement files through the window's command and its command line path, and checks which
// kind was told, what was asked and which lines arrived. Each test puts its file into a fixture's
// folder, queues the dialog answers, runs the command and then compares the messages, questions
// and loaded lines. A question without a queued answer shows up in dialogs.unexpected, so an empty
// list there means that nothing more was asked. This text is the one sample kept inline; of its
// rows only the two HIST ones become statement lines.
const char* standard_bank_csv =
    "Statement\nAccount,123\nDate,Amount\nHIST,20070101,0,100.00,SALARY,ACME\nHIST,20070105,0,-15.00,POS PURCHASE,SHOP "
    "12\nClosing,1\n";

// Gives the test a copy of its own, so the shared fixture file is never the one opened. copy_file
// throws if the fixture is missing, which stops the test before any dialog is scripted.
QString copy_fixture(main_fixture& f, const std::string& name) {
    std::filesystem::copy_file(lumvex::testing::banks_folder() + "/" + name, f.file(name),
                               std::filesystem::copy_options::overwrite_existing);
    return f.qfile(name);
}

}  // namespace

class test_open_statement : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with the test by its _data suffix and runs the test once for each
    // row. The kind travels as an int, so the column does not need the enum as a metatype.
    void opens_each_kind_told_from_the_content_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("kind");
        QTest::newRow("ofx") << "us_checking_sgml.ofx" << 5 << int(statement_kind::ofx);
        QTest::newRow("qfx") << "card_statement.qfx" << 4 << int(statement_kind::ofx);
        QTest::newRow("qif") << "uk_credit_card.qif" << 4 << int(statement_kind::qif);
        QTest::newRow("camt") << "nl_batch_camt053_v08.xml" << 4 << int(statement_kind::camt);
        // An empty file name tells the test to write the inline text instead of copying a fixture.
        QTest::newRow("standard bank") << "" << 2 << int(statement_kind::standard);
    }
    void opens_each_kind_told_from_the_content() {
        QFETCH(QString, file);
        QFETCH(int, lines);
        QFETCH(int, kind);
        main_fixture f;
        QString path;
        if (file.isEmpty()) {
            lumvex::testing::write_file(f.file("march.csv"), standard_bank_csv);
            path = f.qfile("march.csv");
        } else {
            path = copy_fixture(f, file.toStdString());
        }
        f.dialogs.opens.push_back(path);
        // Triggers the menu action found by its object name, so the action's connection to the
        // command is tested too; the other tests here call the handler directly.
        f.window->findChild<QAction*>("Openstatement1")->trigger();
        QCOMPARE(f.dialogs.texts("message"), QStringList{"Uncatogorised statement has been loaded"});
        QVERIFY2(f.dialogs.unexpected.isEmpty(), qPrintable(f.dialogs.unexpected.join(", ")));
        QCOMPARE(f.window->session().statement()->line_count(), lines);
        // The newest entry of the recent files has to carry the kind that was told, not just the
        // path.
        QCOMPARE(int(f.window->state().recent().front().kind), kind);
    }

    // The command line and a drop take the same road.
    void the_command_line_tells_the_kind_too() {
        main_fixture f;
        const QString path = copy_fixture(f, "de_sparkasse_camt053_v02.xml");
        const command_line line = parse_command_line({"lumvex", path});
        // The first check guards the second: without a statement on the command line there would
        // be nothing to dereference.
        QVERIFY(line.statement && line.statement->told);
        f.window->load_statement_file(*line.statement);
        QCOMPARE(f.dialogs.texts("message"), QStringList{"Uncatogorised statement has been loaded"});
        QCOMPARE(f.window->session().statement()->line_count(), 3);
    }

    void a_file_of_several_accounts_asks_which() {
        main_fixture f;
        // Each date has both parts at 12 or below, so the file alone cannot settle the order of
        // day and month. Cheque has one entry and Card two, so the loaded lines show which account
        // was taken.
        lumvex::testing::write_file(f.file("two.qif"),
                                    "!Account\nNCheque\n^\n!Type:Bank\nD01/02/2024\nT-1\nPA\n^\n!Account\nNCard\n^\n"
                                    "!Type:CCard\nD03/04/2024\nT-2\nPB\n^\nD05/04/2024\nT-3\nPC\n^\n");
        f.dialogs.opens.push_back(f.qfile("two.qif"));
        f.dialogs.confirms.push_back(false);  // month/day
        f.dialogs.inputs.push_back(QString("Card"));
        f.window->Openstatement1Click();
        QVERIFY2(f.dialogs.unexpected.isEmpty(), qPrintable(f.dialogs.unexpected.join(", ")));
        QCOMPARE(f.dialogs.texts("confirm"),
                 QStringList{"'two.qif' does not tell whether its dates are day/month or month/day. Are they "
                             "day/month? (No: month/day)"});
        QCOMPARE(f.dialogs.texts("input").size(), 1);
        QVERIFY(f.dialogs.texts("input").front().contains("Cheque, Card"));
        // With No to day/month, 03/04/2024 is 4 March and 05/04/2024 is 4 May; the other order
        // would give 3 April and 5 April. Cheque's -1.00 must not appear.
        QCOMPARE(f.window->tree_lines(), (QStringList{"2024/03/04", "  undefined", "    ZAR  -2.00 :b", "2024/05/04",
                                                      "  undefined", "    ZAR  -3.00 :c"}));
    }

    void an_unknown_csv_opens_the_configurator_with_its_proposal() {
        main_fixture f;
        const QString path = copy_fixture(f, "za_fnb_cheque.csv");
        f.dialogs.opens.push_back(path);
        calibration shown;
        f.dialogs.modals.push_back([&](QDialog& dialog) {
            auto& configurator = dynamic_cast<Tform_custom_statement_configurator&>(dialog);
            // Copied before Ok is pressed, so the checks below see the proposal as the user would
            // first meet it.
            shown = configurator.shown_calibration();
            configurator.btn_okClick();
            // Hands back what Ok itself set, so a refused Ok would reach the window as a refusal
            // and the file would not be read.
            return dialog.result();
        });
        f.window->Openstatement1Click();
        QVERIFY2(f.dialogs.unexpected.isEmpty(), qPrintable(f.dialogs.unexpected.join(", ")));
        QCOMPARE(shown.line_start, 5);
        QCOMPARE(shown.date_pattern, std::string("yyyy/MM/dd"));
        QCOMPARE(shown.amount_col, 1);
        QCOMPARE(shown.description_col[0], 3);
        // One Ok stored it, and the file was read with it.
        custom_statement stored{std::string()};
        // A fresh object loads the stored calibration, so the pattern compared here cannot be left
        // over from the dialog.
        stored.load_calibration();
        QCOMPARE(stored.calibration().date_pattern, std::string("yyyy/MM/dd"));
        QCOMPARE(f.window->session().statement()->line_count(), 4);
        // Only the last message is compared, so one shown earlier on the way does not matter.
        QCOMPARE(f.dialogs.texts("message").last(), QString("Uncatogorised statement has been loaded"));
    }
};

QTEST_MAIN(test_open_statement)
#include "test_open_statement.moc"
