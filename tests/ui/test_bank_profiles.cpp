// Bank exports through the window: every fixture by "Load custom statement...", the question
// when a file's heading is another profile's, and the configurator's profiles, preview and
// separator proposal.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "editor_test_support.h"
#include "main_window_support.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "statement/calibration.h"
#include "statement/calibration_options.h"
#include "support/bank_fixtures.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

namespace {

std::string iso_date(double day) { return format_date(day, "yyyy-MM-dd"); }

const char* const semicolon_file =
    "Buchungstag;Text;Betrag\n"
    "01.03.2024;Miete;-1.234,56\n"
    "04.03.2024;Gehalt;3.100,00\n"
    "06.03.2024;Markt;-87,4,5\n"
    "07.03.2024;Bahn;-59,90\n";

}  // namespace

class test_bank_profiles : public QObject {
    Q_OBJECT

private slots:
    void every_fixture_loads_through_the_window_command() {
        for (const lumvex::testing::bank_fixture& fixture : lumvex::testing::bank_fixtures()) {
            main_fixture f;
            write_settings_file(f.settings(), calibration_path(),
                                lumvex::testing::profile_section("CustomStatement", fixture));
            std::filesystem::copy_file(lumvex::testing::banks_folder() + "/" + fixture.file, f.file(fixture.file));
            f.dialogs.opens.push_back(f.qfile(fixture.file));
            f.window->Loadcustomstatement1Click();
            const QString context = QString::fromStdString(fixture.file);
            if (fixture.message.empty()) {
                QVERIFY2(f.dialogs.texts("error").isEmpty(), qPrintable(context));
                QCOMPARE(f.dialogs.texts("message"), QStringList({"Uncatogorised statement has been loaded"}));
            } else {
                QCOMPARE(f.dialogs.texts("error"),
                         QStringList({QString::fromStdString(error_box_text(fixture.message))}));
                // All or nothing: a row that fails loads none of the lines before it.
                QVERIFY2(!f.window->workspace().statement(), qPrintable(context));
                continue;
            }
            QCOMPARE(f.statement().line_count(), static_cast<int>(fixture.lines.size()));
            for (std::size_t i = 0; i < fixture.lines.size(); ++i) {
                const statement_line& line = f.statement().line_at(static_cast<int>(i));
                QCOMPARE(iso_date(line.date()), fixture.lines[i].date);
                QCOMPARE(line.amount(), fixture.lines[i].amount);
                QCOMPARE(std::string(line.description()),
                         lumvex::testing::filtered_description(fixture.lines[i].description));
            }
            QVERIFY2(f.dialogs.unexpected.isEmpty(), qPrintable(context));
        }
    }

    void a_heading_of_another_profile_asks_which_to_use_data() {
        QTest::addColumn<bool>("use_it");
        QTest::newRow("yes: that profile") << true;
        QTest::newRow("no: the active calibration") << false;
    }
    void a_heading_of_another_profile_asks_which_to_use() {
        QFETCH(bool, use_it);
        main_fixture f;
        // The active profile reads the British file; the German one is saved beside it.
        const auto& fixtures = lumvex::testing::bank_fixtures();
        const auto& british = fixtures[1];
        const auto& german = fixtures[0];
        QCOMPARE(QString::fromStdString(german.file), QString("de_giro.csv"));
        const auto profile_of = [](const lumvex::testing::bank_fixture& fixture, const std::string& heading) {
            calibration c;
            c.load(ini_file::parse("x.ini", lumvex::testing::profile_section("P", fixture)), "P");
            c.heading = heading;
            return c;
        };
        const calibration uk = profile_of(british, "Date,Description,Paid out,Paid in,Balance");
        const calibration de = profile_of(german, "Kontoums\xC3\xA4tze Girokonto;;;;");
        f.settings().save_calibration({uk, "Current account", {{"Current account", uk}, {"Giro", de}}});
        std::filesystem::copy_file(lumvex::testing::banks_folder() + "/de_giro.csv", f.file("de_giro.csv"));
        f.dialogs.opens.push_back(f.qfile("de_giro.csv"));
        f.dialogs.confirms.push_back(use_it);
        f.window->Loadcustomstatement1Click();
        QCOMPARE(f.dialogs.texts("confirm"),
                 QStringList({"The heading of this file matches the calibration profile 'Giro'. Read it with that "
                              "profile?"}));
        if (use_it) {
            QVERIFY(f.dialogs.texts("error").isEmpty());
            QCOMPARE(f.statement().line_count(), 3);
            QCOMPARE(f.statement().line_at(0).amount(), -1234.56);
        } else {
            // The British profile finds no date it can read in the German file.
            QCOMPARE(f.dialogs.texts("error").size(), 1);
            QVERIFY(!f.window->workspace().statement());  // nothing loaded
        }
        // The active calibration stays as it was either way.
        QCOMPARE(QString::fromStdString(active_profile_name(ini_file::open(calibration_path()))),
                 QString("Current account"));

        // A file whose heading is the active profile's own asks nothing.
        f.dialogs.reset();
        std::filesystem::copy_file(lumvex::testing::banks_folder() + "/uk_paid_out_in.csv", f.file("uk.csv"));
        f.dialogs.opens.push_back(f.qfile("uk.csv"));
        f.dialogs.confirms.push_back(true);  // so that an unwanted question would be seen
        f.window->Loadcustomstatement1Click();
        QVERIFY(f.dialogs.texts("confirm").isEmpty());
        QCOMPARE(f.statement().line_count(), 3);
    }

    void the_preview_shows_the_lines_and_the_first_failing_row_in_red() {
        main_fixture f;
        auto* window = f.configurator;
        lumvex::testing::write_file(f.file("giro.csv"), semicolon_file);
        window->show();
        control<QLineEdit>(*window, "filename")->setText(f.qfile("giro.csv"));
        window->btn_viewClick();
        // The separator the file's rows agree on is proposed, and taken with Use.
        QCOMPARE(window->proposed_separator(), ';');
        QCOMPARE(control<QLabel>(*window, "separator_proposal")->text(), QString("Proposed: Semicolon"));
        QCOMPARE(window->cell(1, 2), QString("01.03.2024;Miete;-1.234"));
        QVERIFY(control<QPushButton>(*window, "btn_use_proposal")->isEnabled());
        control<QPushButton>(*window, "btn_use_proposal")->click();
        QCOMPARE(control<QComboBox>(*window, "field_separator")->currentText(), QString("Semicolon"));
        QCOMPARE(window->cell(1, 2), QString("01.03.2024"));
        QCOMPARE(window->cell(3, 2), QString("-1.234,56"));
        QVERIFY(!control<QPushButton>(*window, "btn_use_proposal")->isEnabled());

        // The boxes and options of the German layout.
        control<QLineEdit>(*window, "line_start")->setText("1");
        control<QLineEdit>(*window, "amount_column")->setText("2");
        control<QLineEdit>(*window, "description_1")->setText("1");
        control<QComboBox>(*window, "date_pattern")->setCurrentText("dd.MM.yyyy");
        control<QComboBox>(*window, "decimal_separator")->setCurrentText("Comma ,");
        control<QComboBox>(*window, "thousands_separator")->setCurrentText("Point .");
        control<QCheckBox>(*window, "read_to_end")->setChecked(true);
        auto* preview = control<QTableWidget>(*window, "preview");
        QCOMPARE(preview->rowCount(), 3);
        // Read to the end, the End marker stands at the last row.
        QCOMPARE(window->cell(0, 1), QString("0"));
        QCOMPARE(window->cell(0, 2), QString("1 Start"));
        QCOMPARE(window->cell(0, 5), QString("4 End"));
        control<QLineEdit>(*window, "closing_rows")->setText("1");
        QCOMPARE(window->cell(0, 5), QString("4"));
        QCOMPARE(window->cell(0, 4), QString("3 End"));
        control<QLineEdit>(*window, "closing_rows")->setText("0");
        QCOMPARE(preview->item(0, 1)->text(), QString("2024-03-01"));
        QCOMPARE(preview->item(0, 2)->text(), QString("-1234.56"));
        QCOMPARE(preview->item(1, 3)->text(), QString("gehalt "));
        // Row 4's amount has two decimal separators: its row is red with the message, and the
        // preview counts the rows as the message does.
        QCOMPARE(preview->item(2, 0)->text(), QString("4"));
        QCOMPARE(preview->item(0, 0)->text(), QString("2"));
        const QString message = "Row 4 (line 4) of 'giro.csv': '-87,4,5' holds two decimal separators";
        QCOMPARE(preview->item(2, 3)->text(), message);
        QCOMPARE(preview->item(2, 3)->foreground().color(), QColor(0xC0, 0, 0));
        QCOMPARE(preview->item(0, 3)->foreground().color() == QColor(0xC0, 0, 0), false);
        QCOMPARE(control<QLabel>(*window, "preview_status")->text(), message);
        // The amount sample follows the profile's separators.
        QCOMPARE(control<QLineEdit>(*window, "amount_sample")->text(), QString("-1234,56"));

        // Ok asks before storing a profile that fails on a row: No keeps the window open.
        f.dialogs.confirms.push_back(false);
        QCOMPARE(click_ok(*window), int(QDialog::Rejected));
        QCOMPARE(f.dialogs.texts("confirm"), QStringList({message + ". Store the calibration all the same?"}));
        QVERIFY(!lumvex::testing::exists(calibration_path()));
        // Mended, it stores without asking, with the file's heading line.
        std::string mended = semicolon_file;
        mended.replace(mended.find("-87,4,5"), 7, "-87,45");
        lumvex::testing::write_file(f.file("giro.csv"), mended);
        window->btn_viewClick();
        QCOMPARE(preview->rowCount(), 4);
        QCOMPARE(control<QLabel>(*window, "preview_status")->text(), QString("4 lines"));
        f.dialogs.reset();
        // Kept as a profile, it keeps the file's heading line.
        f.dialogs.inputs.push_back(QString("Giro"));
        control<QPushButton>(*window, "btn_save_as_profile")->click();
        QCOMPARE(click_ok(*window), int(QDialog::Accepted));
        QVERIFY(f.dialogs.texts("confirm").isEmpty());
        custom_statement stored{std::string()};
        stored.load_calibration();
        QCOMPARE(stored.calibration().field_separator, ';');
        QCOMPARE(QString::fromStdString(stored.calibration().heading), QString("Buchungstag;Text;Betrag"));
        QCOMPARE(QString::fromStdString(stored.calibration().date_pattern), QString("dd.MM.yyyy"));
    }

    void profiles_are_made_renamed_deleted_and_stored() {
        main_fixture f;
        auto* window = f.configurator;
        window->show();
        auto* list = control<QListWidget>(*window, "profile_list");
        QCOMPARE(list_texts(list), QStringList({"(no profile)"}));
        QVERIFY(!control<QPushButton>(*window, "btn_delete_profile")->isEnabled());
        control<QLineEdit>(*window, "line_start")->setText("4");

        // New: a profile of its own that starts from the calibration on the screen.
        control<QComboBox>(*window, "encoding")->setCurrentText("Automatic");
        f.dialogs.inputs.push_back(QString("Cheque account"));
        control<QPushButton>(*window, "btn_new_profile")->click();
        QCOMPARE(list_texts(list), QStringList({"(no profile)", "Cheque account"}));
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(control<QLineEdit>(*window, "line_start")->text(), QString("4"));
        QCOMPARE(control<QComboBox>(*window, "encoding")->currentText(), QString("Automatic"));
        QVERIFY(!control<QCheckBox>(*window, "read_to_end")->isChecked());
        control<QLineEdit>(*window, "line_start")->setText("2");

        // Names with a line break or ']', empty ones and taken ones are refused.
        for (const QString& bad : {QString("Card]"), QString("Card\nx"), QString(""), QString("cheque ACCOUNT")}) {
            f.dialogs.reset();
            f.dialogs.inputs.push_back(bad);
            control<QPushButton>(*window, "btn_save_as_profile")->click();
            QCOMPARE(f.dialogs.texts("error").size(), 1);
            QCOMPARE(list->count(), 2);
        }
        // Save as copies what the boxes show.
        f.dialogs.inputs.push_back(QString("Credit card"));
        control<QPushButton>(*window, "btn_save_as_profile")->click();
        QCOMPARE(list_texts(list), QStringList({"(no profile)", "Cheque account", "Credit card"}));
        QCOMPARE(control<QLineEdit>(*window, "line_start")->text(), QString("2"));
        control<QLineEdit>(*window, "line_start")->setText("3");
        // Rename keeps the values.
        f.dialogs.inputs.push_back(QString("Visa"));
        control<QPushButton>(*window, "btn_rename_profile")->click();
        QCOMPARE(list_texts(list), QStringList({"(no profile)", "Cheque account", "Visa"}));
        QCOMPARE(control<QLineEdit>(*window, "line_start")->text(), QString("3"));
        // Going back and forth keeps what each showed.
        list->setCurrentRow(0);
        QCOMPARE(control<QLineEdit>(*window, "line_start")->text(), QString("4"));
        list->setCurrentRow(1);
        QCOMPARE(control<QLineEdit>(*window, "line_start")->text(), QString("2"));
        // Delete asks; No keeps the profile.
        f.dialogs.confirms.push_back(false);
        control<QPushButton>(*window, "btn_delete_profile")->click();
        QCOMPARE(list->count(), 3);
        f.dialogs.confirms.push_back(true);
        control<QPushButton>(*window, "btn_delete_profile")->click();
        QCOMPARE(f.dialogs.texts("confirm").last(), QString("Delete the profile 'Cheque account'?"));
        QCOMPARE(list_texts(list), QStringList({"(no profile)", "Visa"}));

        // Ok makes the chosen profile the active one and stores the profiles.
        list->setCurrentRow(1);
        QCOMPARE(click_ok(*window), int(QDialog::Accepted));
        const ini_file ini = ini_file::open(calibration_path());
        QCOMPARE(QString::fromStdString(active_profile_name(ini)), QString("Visa"));
        const auto profiles = load_profiles(ini);
        QCOMPARE(profiles.size(), std::size_t{1});
        QCOMPARE(profiles[0].value.line_start, 3);
        custom_statement active{std::string()};
        active.load_calibration();
        QCOMPARE(active.calibration(), profiles[0].value);

        // Shown again, the list opens on the active profile, without the unnamed one.
        window->reject();
        window->show();
        QCOMPARE(list_texts(list), QStringList({"Visa"}));
        QCOMPARE(control<QLineEdit>(*window, "line_start")->text(), QString("3"));
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    // Every reading option has its control, made from the option table on the option's page; the
    // control shows the value of the calibration set and gives it back.
    void every_option_has_its_control_on_its_page_data() {
        QTest::addColumn<QString>("key");
        for (const calibration_option& option : calibration_options())
            if (option.page != option_page::none)
                QTest::newRow(option.key.data()) << QString::fromLatin1(option.key.data(), option.key.size());
    }
    void every_option_has_its_control_on_its_page() {
        QFETCH(QString, key);
        const calibration_option& option = *find_calibration_option(key.toStdString());
        main_fixture f;
        auto* window = f.configurator;
        window->show();
        QWidget* shown = window->findChild<QWidget*>(QString::fromLatin1(option.control.data(), option.control.size()));
        QVERIFY(shown);
        auto* pages = control<QTabWidget>(*window, "option_pages");
        const char* const page_names[] = {"Reading", "Amounts", "Dates"};
        bool on_its_page = false;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->tabText(i) == page_names[static_cast<int>(option.page)])
                on_its_page = pages->widget(i)->isAncestorOf(shown);
        QVERIFY(on_its_page);
        // A value other than the first, within a calibration of options.
        calibration c = calibration::new_profile();
        std::string value;
        switch (option.kind) {
        case option_kind::flag: value = option.get(c) == "1" ? "0" : "1"; break;
        case option_kind::number: value = "6"; break;
        case option_kind::text: value = "d MMM yyyy"; break;
        case option_kind::choice:
        case option_kind::character_choice: value = std::string(option.choices.back().text); break;
        }
        option.set(c, value);
        window->set_calibration(c);
        QCOMPARE(QString::fromStdString(option.get(window->shown_calibration())), QString::fromStdString(value));
        QCOMPARE(window->shown_calibration(), c);
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    // The window opened with a calibration proposed for a file views the file and shows the
    // proposal as the active calibration without a profile's name; Ok stores it and leaves the
    // profiles as they were.
    void a_proposed_calibration_is_viewed_shown_and_stored() {
        main_fixture f;
        auto* window = f.configurator;
        calibration giro = calibration::new_profile();
        giro.line_start = 5;
        f.settings().save_calibration({giro, "Giro", {{"Giro", giro}}});
        lumvex::testing::write_file(f.file("giro.csv"), semicolon_file);
        calibration proposed;
        proposed.line_start = 1;
        proposed.amount_col = 2;
        proposed.description_col[0] = 1;
        proposed.field_separator = ';';
        proposed.date_pattern = "dd.MM.yyyy";
        proposed.decimal_separator = ',';
        proposed.thousands_separator = '.';
        proposed.read_to_end = true;
        window->propose_calibration(f.qfile("giro.csv"), proposed);
        window->show();
        QCOMPARE(control<QLineEdit>(*window, "filename")->text(), f.qfile("giro.csv"));
        QCOMPARE(window->cell(1, 2), QString("01.03.2024"));
        auto* list = control<QListWidget>(*window, "profile_list");
        QCOMPARE(list_texts(list), QStringList({"(no profile)", "Giro"}));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(control<QLineEdit>(*window, "line_start")->text(), QString("1"));
        QCOMPARE(control<QComboBox>(*window, "field_separator")->currentText(), QString("Semicolon"));
        QCOMPARE(window->shown_calibration(), proposed);
        QCOMPARE(control<QTableWidget>(*window, "preview")->rowCount(), 3);
        f.dialogs.confirms.push_back(true);  // the row that fails is stored all the same
        QCOMPARE(click_ok(*window), int(QDialog::Accepted));
        custom_statement stored{std::string()};
        stored.load_calibration();
        QCOMPARE(stored.calibration(), proposed);
        const ini_file ini = ini_file::open(calibration_path());
        QCOMPARE(QString::fromStdString(active_profile_name(ini)), QString());
        QCOMPARE(load_profiles(ini), (std::vector<named_calibration>{{"Giro", giro}}));
    }

    // A row without a readable date, which the reader dates 31/12/9999, stands out in the preview
    // in a colour of its own; the other rows keep theirs.
    void rows_dated_31_12_9999_have_their_own_colour() {
        main_fixture f;
        auto* window = f.configurator;
        lumvex::testing::write_file(f.file("card.csv"), "Statement for card 4111,x,0\n15/03/2007,Groceries,-45.30\n");
        window->show();
        control<QLineEdit>(*window, "filename")->setText(f.qfile("card.csv"));
        window->btn_viewClick();
        calibration c;
        c.line_end = 1;
        c.amount_col = 2;
        c.description_col[0] = 1;
        dates_as_day_month_year(c);
        window->set_calibration(c);
        auto* preview = control<QTableWidget>(*window, "preview");
        QCOMPARE(preview->rowCount(), 2);
        QCOMPARE(preview->item(0, 0)->text(), QString("1"));
        QCOMPARE(preview->item(0, 1)->text(), QString("9999-12-31"));
        QCOMPARE(preview->item(1, 1)->text(), QString("2007-03-15"));
        const QColor undated = preview->item(0, 1)->background().color();
        QVERIFY(preview->item(0, 1)->background().style() != Qt::NoBrush);
        QCOMPARE(preview->item(1, 1)->background().style(), Qt::NoBrush);
        QVERIFY(undated != QColor(0xC0, 0, 0));
        QVERIFY(preview->item(0, 3)->foreground().color() != QColor(0xC0, 0, 0));
        QVERIFY(!preview->item(0, 2)->toolTip().isEmpty());
    }
};

QTEST_MAIN(test_bank_profiles)
#include "test_bank_profiles.moc"
