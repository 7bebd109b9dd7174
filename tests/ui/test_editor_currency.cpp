// The currency selector driven through its controls and handlers.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "editor_test_support.h"
#include "scripted_dialogs.h"
#include "settings/Currency_manager.h"
#include "ui/view_currency_selector.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

// Drives the currency selector by typing into its single box and then accepting or dismissing the
// window. Results are checked in the settings file, through load_default_currency, or by opening
// the window again, which reloads the box from the settings. Tests therefore type after opening,
// and those about refusal or cancelling store USD or take a copy of the settings first, to show
// that nothing changed.
class test_editor_currency : public editor_test {
    Q_OBJECT

    std::unique_ptr<Tform_currency_selector> selector;

    QLineEdit* currency() { return control<QLineEdit>(*selector, "currency"); }
    void open() { show_as_modal(*selector); }

private slots:
    // Runs before each test function and each data row, so the tests do not depend on each other's
    // order.
    void init() { make(selector); }
    void cleanup() { unmake(selector); }

    void window_is_as_specified() {
        QCOMPARE(selector->windowTitle(), QString("Currency Selector"));
        QCOMPARE(control<QPushButton>(*selector, "btn_ok")->text(), QString("Ok"));
        QCOMPARE(control<QPushButton>(*selector, "btn_cancel")->text(), QString("Cancel"));
        QVERIFY(control<QPushButton>(*selector, "btn_ok")->isDefault());
        QCOMPARE(selector->minimumSize(), selector->maximumSize());
    }

    // The stored line is the typed text directly after the equals sign, with blanks neither
    // trimmed nor quoted. A single blank counts as a currency; only a truly empty text is refused.
    void ok_saves_the_text_unchanged_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown_next");
        QTest::newRow("code") << "USD"
                              << "default=USD"
                              << "USD";
        QTest::newRow("blanks kept") << " EUR "
                                     << "default= EUR "
                                     << " EUR ";
        QTest::newRow("symbol") << "R$"
                                << "default=R$"
                                << "R$";
        QTest::newRow("one blank") << " "
                                   << "default= "
                                   << " ";
    }
    void ok_saves_the_text_unchanged() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown_next);
        // An unrelated section is put in place first, to show that saving the currency leaves the
        // rest of the file alone.
        write_settings_file(*settings, settings_path(), "[Categories]\ncategory1=Food\n");
        open();
        currency()->setText(typed);
        QCOMPARE(click_ok(*selector), int(QDialog::Accepted));
        QCOMPARE(to_list(section_lines("Currency")), QStringList({stored}));
        QCOMPARE(to_list(section_lines("Categories")), QStringList({"category1=Food"}));
        open();
        QCOMPARE(currency()->text(), shown_next);
    }

    // An empty currency is refused with a message; the window stays open and nothing is stored.
    void an_empty_currency_is_refused() {
        settings->save_currency("USD");
        const std::string before = settings_text();
        open();
        currency()->setText("");
        QCOMPARE(click_ok(*selector), int(QDialog::Rejected));
        QVERIFY(selector->isVisible());
        QCOMPARE(dialogs->texts("error"), QStringList({"The currency cannot be empty."}));
        QCOMPARE(settings_text(), before);
        // The refusal leaves the same window usable: a valid text is accepted without opening it
        // again.
        currency()->setText("EUR");
        QCOMPARE(click_ok(*selector), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(load_default_currency()), QString("EUR"));
    }

    // A currency stands before every amount: one longer than a currency can be is refused, and one
    // stored that long (a damaged file) shows as the built-in default.
    void a_currency_too_long_is_refused() {
        settings->save_currency("USD");
        const std::string before = settings_text();
        open();
        // The limit is 16 bytes, and X takes one byte, so 17 characters are one too many and the
        // 16 typed below are just allowed.
        currency()->setText(QString(17, 'X'));
        QCOMPARE(click_ok(*selector), int(QDialog::Rejected));
        QCOMPARE(dialogs->texts("error"), QStringList({"The currency may be at most 16 bytes long."}));
        QCOMPARE(settings_text(), before);
        currency()->setText(QString(16, 'X'));
        QCOMPARE(click_ok(*selector), int(QDialog::Accepted));

        // Writes the oversized value straight into the file, since the window would refuse it.
        // Reading has to apply the limit too, and falls back to the default instead of showing ten
        // million characters.
        write_settings_file(*settings, settings_path(), "[Currency]\ndefault=" + std::string(10'000'000, 'Z') + "\n");
        open();
        QCOMPARE(currency()->text(), QString("ZAR "));
    }

    // Opening only displays the built-in default; the file appears once Ok is pressed. The default
    // ends in a blank, which is stored with it.
    void without_a_settings_file_shows_the_default_and_ok_creates_it() {
        open();
        QCOMPARE(currency()->text(), QString("ZAR "));
        QVERIFY(!lumvex::testing::exists(settings_path()));
        QCOMPARE(click_ok(*selector), int(QDialog::Accepted));
        QCOMPARE(to_list(section_lines("Currency")), QStringList({"default=ZAR "}));
    }

    void cancel_escape_and_close_box_save_nothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel button") << "cancel";
        QTest::newRow("escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void cancel_escape_and_close_box_save_nothing() {
        QFETCH(QString, how);
        settings->save_currency("USD");
        const std::string before = settings_text();
        open();
        currency()->setText("EUR");
        if (how == "cancel") control<QPushButton>(*selector, "btn_cancel")->click();
        if (how == "escape") QTest::keyClick(selector.get(), Qt::Key_Escape);
        if (how == "close") selector->close();
        // Each way out has to give Rejected and hide the window; the data row selects which one is
        // taken.
        QCOMPARE(selector->result(), int(QDialog::Rejected));
        QVERIFY(!selector->isVisible());
        QCOMPARE(settings_text(), before);
        // The box still held EUR when the window was dismissed, so USD here shows that opening
        // discards abandoned text.
        open();
        QCOMPARE(currency()->text(), QString("USD"));
    }

    // Enter on the focused Cancel cancels; in the box, Ok answers it.
    void enter_on_cancel_cancels() {
        settings->save_currency("USD");
        open();
        currency()->setText("GBP");
        auto* cancel = control<QPushButton>(*selector, "btn_cancel");
        // The focus matters: a focused push button in a dialog takes Enter itself, ahead of the
        // default button Ok.
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
        QVERIFY(!selector->isVisible());
        QCOMPARE(selector->result(), int(QDialog::Rejected));
        QCOMPARE(QString::fromStdString(load_default_currency()), QString("USD"));
    }

    // Unlike in the configurator, Enter in the box accepts the window and saves.
    void enter_is_ok() {
        open();
        currency()->setText("GBP");
        QTest::keyClick(currency(), Qt::Key_Return);
        // Keeps processing events until the window is hidden or the wait times out, so the test
        // does not depend on the key closing it at once.
        QTRY_VERIFY(!selector->isVisible());
        QCOMPARE(selector->result(), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(load_default_currency()), QString("GBP"));
    }

    void refused_save_keeps_the_window_open() {
        settings->save_currency("USD");
        const std::string before = settings_text();
        open();
        currency()->setText("EUR");
        {
            // Makes the save fail when the temporary file is created, for the span of this block
            // only. The settings file must then be unchanged and the typed EUR still in the box.
            lumvex::testing::write_fault fault(write_step::create_temp);
            QCOMPARE(click_ok(*selector), int(QDialog::Rejected));
        }
        QVERIFY(selector->isVisible());
        QCOMPARE(currency()->text(), QString("EUR"));
        QCOMPARE(dialogs->texts("error"),
                 QStringList({QString::fromStdString("Unable to write to " + settings_path() + ".")}));
        QCOMPARE(settings_text(), before);
    }
};

// Provides main with the application object; the moc output has to follow in this file, where the
// class is defined.
QTEST_MAIN(test_editor_currency)
#include "test_editor_currency.moc"
