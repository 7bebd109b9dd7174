// The statement item editor driven through its controls and handlers.

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "editor_test_support.h"
#include "platform/dates.h"
#include "scripted_dialogs.h"
#include "settings/Category_manager.h"
#include "ui/view_item_editor.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

// Drives the statement item editor through its controls and checks what it shows, what it writes
// to its edited_line and which messages it raises. A test typically prepares the line with
// set_line(), opens the window, changes some controls and presses Ok or a way of cancelling, then
// compares the line. The controls are filled from the line and the stored categories when the
// window is shown, so both have to be set before open(). Functions ending in _data supply the rows
// for the test that shares the rest of their name.
class test_editor_item : public editor_test {
    Q_OBJECT

    std::unique_ptr<Tform_item_editor> editor;

    // The helpers look the control up again on each call, so no pointer is kept that could outlive
    // the editor built for one test.
    QDateEdit* date() { return control<QDateEdit>(*editor, "date"); }
    QLineEdit* description() { return control<QLineEdit>(*editor, "description"); }
    QComboBox* category() { return control<QComboBox>(*editor, "category"); }
    QLineEdit* amount() { return control<QLineEdit>(*editor, "amount"); }
    void open() { show_as_modal(*editor); }
    // Types into the date box from its first section on, as a user does after clicking into it.
    void date_box_type(const QString& typed) {
        date()->setFocus();
        // Typing starts at the day, so that a text such as "04 July 2009" runs through day, month
        // and year in the order of the display format.
        date()->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(date(), typed);
        // Tab moves on from the section typed last, so the tests read the date after the entry has
        // ended and not in the middle of it.
        QTest::keyClick(date(), Qt::Key_Tab);
    }
    // Fills the line directly, past the controls and past the checks that Ok makes. Comment and
    // spare text are left as they are, so a test that cares about them sets them itself.
    void set_line(double day, const char* text, const char* category_name, double value) {
        editor->edited_line.set_date(day);
        editor->edited_line.set_description(text);
        editor->edited_line.line_category().set_name(category_name);
        editor->edited_line.set_amount(value);
    }

private slots:
    // QTest runs init() before and cleanup() after each test function and each data row, so a line
    // changed by one test cannot reach the next.
    void init() { make(editor); }
    void cleanup() { unmake(editor); }

    void window_is_as_specified() {
        QCOMPARE(editor->windowTitle(), QString("Statement Item Editor"));
        QCOMPARE(editor->size(), QSize(765, 315));
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        QCOMPARE(editor->minimumSize(), editor->maximumSize());
        QVERIFY(date()->calendarPopup());
        QCOMPARE(date()->displayFormat(), QString("dd MMMM yyyy"));
        QVERIFY(!category()->isEditable());
        QCOMPARE(description()->width(), 609);
        QCOMPARE(amount()->width(), 73);
        QVERIFY(control<QPushButton>(*editor, "btn_ok")->isDefault());
    }

    void first_showing_shows_day_zero() {
        // The line is left as a new editor holds it. Its date is day zero, which the picker shows
        // as 30 December 1899, and its category selects no entry, not even "undefined", hence the
        // index -1.
        open();
        QCOMPARE(date()->date(), QDate(1899, 12, 30));
        QCOMPARE(date()->text(), QString("30 December 1899"));
        QCOMPARE(description()->text(), QString());
        QCOMPARE(category()->currentIndex(), -1);
        QCOMPARE(amount()->text(), QString("0.00"));
    }

    void show_fills_the_controls() {
        settings->save_categories({"Rent", "Food", "food"});
        // "FOOD" equals neither stored spelling, so only a comparison that ignores case can find
        // it. The entries are undefined 0, Rent 1, Food 2 and food 3, and the search stops at 2.
        set_line(encode_date(2007, 2, 11), "pos purchase shop 12", "FOOD", -150.5);
        open();
        QCOMPARE(date()->text(), QString("11 February 2007"));
        QCOMPARE(description()->text(), QString("pos purchase shop 12"));
        QCOMPARE(category()->count(), 4);  // "undefined" first, then the list
        QCOMPARE(category()->itemText(0), QString("undefined"));
        QCOMPARE(category()->currentIndex(), 2);  // the first match, whatever its case
        QCOMPARE(amount()->text(), QString("-150.50"));
    }

    void category_match_data() {
        QTest::addColumn<QString>("line_category");
        QTest::addColumn<int>("selected");
        // The name the line holds after Ok, which can differ from the one it came with: "food"
        // selects entry 2, and the spelling of that entry, "Food", is written back.
        QTest::addColumn<QString>("stored");
        // The list reads undefined, Rent, Food.
        QTest::newRow("lower case selects the list's spelling") << "food" << 2 << "Food";
        QTest::newRow("exact") << "Rent" << 1 << "Rent";
        QTest::newRow("undefined is offered") << "undefined" << 0 << "undefined";
        // Index -1 means that no entry is selected. Ok then stores the same name that choosing
        // entry 0 would give.
        QTest::newRow("no name becomes undefined") << "" << -1 << "undefined";
        // A name no longer in the list is offered after it and kept.
        QTest::newRow("no longer in the list") << "Travel" << 3 << "Travel";
    }
    void category_match() {
        QFETCH(QString, line_category);
        QFETCH(int, selected);
        QFETCH(QString, stored);
        settings->save_categories({"Rent", "Food"});
        set_line(encode_date(2007, 3, 15), "x", line_category.toStdString().c_str(), 1);
        open();
        QCOMPARE(category()->currentIndex(), selected);
        if (selected < 0) QCOMPARE(category()->currentText(), QString());
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        QCOMPARE(QString::fromStdString(std::string(editor->edited_line.line_category().name())), stored);
    }

    void ok_writes_the_line() {
        settings->save_categories({"Rent", "Food"});
        set_line(encode_date(2007, 3, 15), "old", "Rent", 10);
        // These two fields are not edited in this test. They get values so that an Ok which
        // replaced the whole line, instead of setting single fields, would show up as a loss.
        editor->edited_line.set_comment("kept comment");
        editor->edited_line.set_spare_text("kept spare");
        open();
        date()->setDate(QDate(2007, 4, 1));
        // The colon and the slash are dropped on the way into the line while letters and the space
        // stay, which gives "Rent MayJune".
        description()->setText("Rent: May/June");
        category()->setCurrentIndex(2);
        // Blanks around the number and an exponent are accepted: -1.5 times 100 gives -150.
        amount()->setText(" -1.5e2 ");
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        const statement_line& line = editor->edited_line;
        QCOMPARE(line.date(), encode_date(2007, 4, 1));
        QCOMPARE(line.description(), std::string("Rent MayJune"));
        QCOMPARE(line.line_category().name(), std::string("Food"));
        QCOMPARE(line.amount(), -150.0);
        QCOMPARE(line.comment(), std::string("kept comment"));
        QCOMPARE(line.spare_text(), std::string("kept spare"));
        QVERIFY(dialogs->shown.isEmpty());
    }

    // A description longer than a line's description may be is refused; the window stays open.
    void a_description_too_long_is_refused() {
        set_line(encode_date(2007, 3, 15), "old", "undefined", 10);
        open();
        description()->setText(QString(257, 'x'));
        // Rejected here does not mean that the window has closed, only that Ok did not accept; the
        // next attempt uses the same showing.
        QCOMPARE(click_ok(*editor), int(QDialog::Rejected));
        QCOMPARE(dialogs->texts("error"), QStringList({"A description may be at most 256 bytes long."}));
        // The limit itself is allowed: 256 letters of one byte each pass where 257 fail.
        description()->setText(QString(256, 'x'));
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
    }

    void comma_separator_reads_only_commas_data() {
        QTest::addColumn<QString>("typed");
        // Tells whether Ok should close the window. The value column is compared for accepted rows
        // only, so the 0.0 in the refused rows is never looked at.
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        QTest::newRow("a point") << "-150.50" << false << 0.0;
        QTest::newRow("the shown text unchanged") << "-150,50" << true << -150.5;
        QTest::newRow("comma") << "-150,50" << true << -150.5;
        QTest::newRow("empty") << "" << false << 0.0;
        // The point is not skipped as a thousands mark, so this text is refused and not read as
        // 1234.5.
        QTest::newRow("grouping") << "1.234,50" << false << 0.0;
    }
    void comma_separator_reads_only_commas() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        // The guard has to be in place before open(), because showing the window already formats
        // the amount, and it must still hold when Ok reads the box.
        lumvex::testing::regional_guard comma(',', "dd.MM.yyyy");
        settings->save_categories({"Food"});
        // Date, description and category differ from what is entered below, so the checks after Ok
        // can tell a written field from an untouched one.
        set_line(encode_date(2007, 3, 15), "shop", "", -150.5);
        open();
        // Amounts are shown with the separator they are read with.
        QCOMPARE(amount()->text(), QString("-150,50"));
        description()->setText("new shop");
        category()->setCurrentIndex(1);
        date()->setDate(QDate(2007, 3, 16));
        amount()->setText(typed);
        QCOMPARE(click_ok(*editor), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        // Date, description and category are written before the amount is read.
        QCOMPARE(editor->edited_line.date(), encode_date(2007, 3, 16));
        QCOMPARE(editor->edited_line.description(), std::string("new shop"));
        QCOMPARE(editor->edited_line.line_category().name(), std::string("Food"));
        if (accepted) {
            QVERIFY(!editor->isVisible());
            QCOMPARE(editor->edited_line.amount(), value);
            QVERIFY(dialogs->texts("error").isEmpty());
        } else {
            QVERIFY(editor->isVisible());
            // The refused amount does not undo the earlier writes: the line now joins the new
            // date, description and category with its old amount, and the box keeps the typed
            // text.
            QCOMPARE(editor->edited_line.amount(), -150.5);
            QCOMPARE(amount()->text(), typed);
            QCOMPARE(dialogs->texts("error"), QStringList({"'" + typed + "' is not a valid floating point value."}));
        }
    }

    void cancel_leaves_the_line_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel button") << "cancel";
        QTest::newRow("escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void cancel_leaves_the_line() {
        QFETCH(QString, how);
        set_line(encode_date(2007, 3, 15), "shop", "", 5);
        open();
        // Both boxes are edited but never confirmed. A line that still reads "shop" and 5 shows
        // that edits are not written through as they are made.
        description()->setText("changed");
        amount()->setText("7");
        if (how == "cancel") control<QPushButton>(*editor, "btn_cancel")->click();
        if (how == "escape") QTest::keyClick(editor.get(), Qt::Key_Escape);
        if (how == "close") editor->close();
        QCOMPARE(editor->result(), int(QDialog::Rejected));
        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->edited_line.description(), std::string("shop"));
        QCOMPARE(editor->edited_line.amount(), 5.0);
    }

    void without_a_settings_file_the_line_keeps_its_category() {
        // With no stored categories the list holds just "undefined", and the line's own "Food" is
        // appended at index 1, which is why Ok can write it back.
        set_line(encode_date(2007, 3, 15), "shop", "Food", 5);
        open();
        QCOMPARE(category()->count(), 2);  // undefined and the line's own
        QCOMPARE(category()->currentText(), QString("Food"));
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        QCOMPARE(editor->edited_line.line_category().name(), std::string("Food"));
        QVERIFY(!lumvex::testing::exists(settings_path()));
    }

    void the_line_and_its_date_stay_between_showings() {
        open();
        date()->setDate(QDate(2010, 1, 2));
        amount()->setText("1");
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        editor->edited_line.reset();  // as "Add..." does
        open();
        // After reset() the amount is back at 0.00, yet the window still shows the date confirmed
        // last, so a further item starts on the same day.
        QCOMPARE(date()->date(), QDate(2010, 1, 2));
        QCOMPARE(amount()->text(), QString("0.00"));
    }

    void a_date_the_picker_cannot_show_is_kept() {
        // A QDateEdit by default goes back no further than September 1752, so year 7 cannot pass
        // through the box. Ok must therefore keep the line's date unless the picker was changed.
        const double year_7 = encode_date(7, 3, 15);
        set_line(year_7, "old", "", 1);
        open();
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        QCOMPARE(editor->edited_line.date(), year_7);
        open();
        // Once a date is chosen in the picker, it replaces the one that was kept.
        date()->setDate(QDate(2007, 3, 15));
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        QCOMPARE(editor->edited_line.date(), encode_date(2007, 3, 15));
    }

    // Enter on the focused Cancel cancels, whatever the boxes hold; Ok answers it elsewhere.
    void enter_on_cancel_cancels() {
        set_line(encode_date(2007, 3, 15), "shop", "", 5);
        open();
        // If the key reached Ok instead of Cancel, the line would end up with 7 and the result
        // would be Accepted.
        amount()->setText("7");
        auto* cancel = control<QPushButton>(*editor, "btn_cancel");
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->result(), int(QDialog::Rejected));
        QCOMPARE(editor->edited_line.amount(), 5.0);
    }

    // The date box takes a typed day, month name and year, as its calendar does.
    void a_typed_date_is_taken_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        // Only the day is typed; March 2007 stays from the line set in the test.
        QTest::newRow("day") << "21" << QDate(2007, 3, 21);
        QTest::newRow("day, month name and year") << "04 July 2009" << QDate(2009, 7, 4);
        QTest::newRow("month name begun") << "04 Jul 2009" << QDate(2009, 7, 4);
        QTest::newRow("digits only") << "04 07 2009" << QDate(2009, 7, 4);
        QTest::newRow("one-digit day, month in lower case") << "2 dec 1999" << QDate(1999, 12, 2);
        // One letter is enough where it names one month: September alone begins with s.
        QTest::newRow("one letter") << "15 s 2007" << QDate(2007, 9, 15);
        // The first digit, 1, would already be a month, so the box has to wait for the second
        // before it settles on December.
        QTest::newRow("month number 12") << "01 12 2010" << QDate(2010, 12, 1);
        // The day is brought down to the last one of the month, 28 in February 2007, and the entry
        // is not refused.
        QTest::newRow("a day the month lacks") << "31 feb 2007" << QDate(2007, 2, 28);
    }
    void a_typed_date_is_taken() {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        set_line(encode_date(2007, 3, 15), "shop", "", 5);
        open();
        date_box_type(typed);
        // The fetched variable date hides the helper of the same name, so the control is reached
        // through this.
        QCOMPARE(this->date()->date(), date);
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        QCOMPARE(editor->edited_line.date(),
                 encode_date(static_cast<std::uint16_t>(date.year()), static_cast<std::uint16_t>(date.month()),
                             static_cast<std::uint16_t>(date.day())));
    }

    void enter_is_ok() {
        open();
        amount()->setText("12.25");
        QTest::keyClick(amount(), Qt::Key_Return);
        // QTRY_VERIFY keeps processing events until the window is gone or the wait times out, so
        // closing need not happen within the key press.
        QTRY_VERIFY(!editor->isVisible());
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        QCOMPARE(editor->edited_line.amount(), 12.25);
    }
};

// Supplies main() with an application object, which widgets need before they can be built. The
// class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(test_editor_item)
#include "test_editor_item.moc"
