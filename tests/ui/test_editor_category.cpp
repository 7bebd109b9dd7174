// The category editor driven through its controls and handlers.

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "editor_test_support.h"
#include "scripted_dialogs.h"
#include "settings/Category_manager.h"
#include "ui/view_category_editor.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

// Drives one editor window per test through its real widgets and its public handlers. The base
// class supplies the settings, the scripted dialogs and the helpers that read the settings file. A
// test usually stores categories first, because open() is what loads the working list; it then
// edits that list and compares both the list and the file. The file may change only when Ok is
// pressed.
class test_editor_category : public editor_test {
    Q_OBJECT

    std::unique_ptr<Tform_category_editor> editor;

    // Widgets are found by object name, so renaming one in the editor breaks these tests when they
    // run and not when they compile.
    QLineEdit* entry() { return control<QLineEdit>(*editor, "category"); }
    QListWidget* list() { return control<QListWidget>(*editor, "categories"); }
    // Moving the current row from code is not a click, so the handler is called by hand. It copies
    // the row's name into the entry, so a test must type its own text after selecting.
    void select(int row) {
        list()->setCurrentRow(row);
        editor->categoriesClick();
    }
    // Comes back while the window is still up, so the test can go on driving it.
    void open() { show_as_modal(*editor); }

private slots:
    // Runs before each test and before each row of a table, so no list, entry text or selection
    // carries over.
    void init() { make(editor); }
    void cleanup() { unmake(editor); }

    void window_is_as_specified() {
        QCOMPARE(editor->windowTitle(), QString("Category Editor"));
        QVERIFY(editor->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(editor->windowFlags() & Qt::WindowMaximizeButtonHint));
        for (auto [name, caption] : {std::pair{"btn_add", "Add"},
                                     {"btn_update", "Update"},
                                     {"btn_remove", "Remove"},
                                     {"btn_cancel", "Cancel"},
                                     {"btn_ok", "Ok"}})
            QCOMPARE(control<QPushButton>(*editor, name)->text(), QString(caption));
        // Ok is the default button, the one Enter falls to when the focus is not on another
        // button.
        QVERIFY(control<QPushButton>(*editor, "btn_ok")->isDefault());
        // Every other button presses itself on Enter when it has the focus.
        for (const char* name : {"btn_add", "btn_update", "btn_remove", "btn_cancel"})
            QVERIFY(control<QPushButton>(*editor, name)->autoDefault());
    }

    void show_loads_the_list_and_keeps_the_entry() {
        settings->save_categories({"Food", "Rent"});
        open();
        QCOMPARE(list_texts(list()), QStringList({"Food", "Rent"}));
        // -1 stands for no selection; showing the window selects nothing.
        QCOMPARE(editor->selected_row(), -1);
        entry()->setText("typed");
        // Puts a third name into the working list, which the second open() must lose again.
        editor->btn_addClick();
        entry()->setText("left here");
        editor->reject();
        open();
        // The working list comes from the file again; the entry text stays.
        QCOMPARE(list_texts(list()), QStringList({"Food", "Rent"}));
        QCOMPARE(entry()->text(), QString("left here"));
        QVERIFY(dialogs->shown.isEmpty());
    }

    void no_settings_file_shows_an_empty_list() {
        open();
        QCOMPARE(list()->count(), 0);
        editor->reject();
        // Looking at the window and cancelling must not create a settings file.
        QVERIFY(!lumvex::testing::exists(settings_path()));
    }

    void add_update_remove() {
        settings->save_categories({"Food", "Rent"});
        open();
        // Update without a selection changes nothing and keeps the entry.
        entry()->setText("Fuel");
        // There is no selected row at this point, so there is nothing to replace and the typed
        // text is not lost.
        editor->btn_updateClick();
        QCOMPARE(list_texts(list()), QStringList({"Food", "Rent"}));
        QCOMPARE(entry()->text(), QString("Fuel"));
        // A click copies the row's name.
        select(0);
        QCOMPARE(entry()->text(), QString("Food"));
        entry()->setText("Fuel");
        // Row 0 is still selected, but adding ignores the selection and appends at the end.
        editor->btn_addClick();
        QCOMPARE(list_texts(list()), QStringList({"Food", "Rent", "Fuel"}));
        QCOMPARE(entry()->text(), QString());
        // Update replaces the selected row and empties the entry; the row keeping its own name
        // in another case is no duplicate.
        select(1);
        entry()->setText("Housing");
        editor->btn_updateClick();
        QCOMPARE(list_texts(list()), QStringList({"Food", "Housing", "Fuel"}));
        QCOMPARE(entry()->text(), QString());
        select(2);
        entry()->setText("FUEL");
        // The duplicate check disregards case, so it has to skip the row being changed; otherwise
        // Fuel could never become FUEL.
        editor->btn_updateClick();
        QCOMPARE(list_texts(list()), QStringList({"Food", "Housing", "FUEL"}));
        // Remove deletes the selected row and leaves the entry alone.
        select(2);
        entry()->setText("keep me");
        editor->btn_removeClick();
        QCOMPARE(list_texts(list()), QStringList({"Food", "Housing"}));
        QCOMPARE(entry()->text(), QString("keep me"));
        // Removal clears the selection and does not pass it to a neighbouring row. A second press
        // therefore cannot delete Housing by accident.
        QCOMPARE(editor->selected_row(), -1);
        editor->btn_removeClick();  // nothing selected: nothing happens
        QCOMPARE(list()->count(), 2);
        QVERIFY(dialogs->shown.isEmpty());
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        QVERIFY(!editor->isVisible());
        // Nothing reached the file before Ok; Ok wrote every row in order.
        QCOMPARE(to_list(section_lines("Categories")), QStringList({"category1=Food", "category2=Housing"}));
    }

    // An empty name (also one the filter empties) or a name already in the list, in any case, is
    // refused with a message; the list stays and the entry keeps what was typed.
    void empty_and_duplicate_names_are_refused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "A category needs a name.";
        QTest::newRow("blanks") << "   "
                                << "A category needs a name.";
        // Each of these characters is filtered out, so what is left is empty.
        QTest::newRow("only punctuation") << "&%$"
                                          << "A category needs a name.";
        QTest::newRow("same name") << "Rent"
                                   << "'Rent' is already in the category list.";
        // The message quotes the name as it stands in the list, Food, and not as it was typed.
        QTest::newRow("other case") << "fOOD"
                                    << "'Food' is already in the category list.";
        // The filter drops the ampersand before the comparison, so Re&nt meets Rent.
        QTest::newRow("same once filtered") << "Re&nt"
                                            << "'Rent' is already in the category list.";
        // One over the limit: 257 letters of one byte each.
        QTest::newRow("too long") << QString(257, 'x') << "A category name may be at most 256 bytes long.";
    }
    void empty_and_duplicate_names_are_refused() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // Car is there as the row to update further down; both Rent and Food then clash with a row
        // other than the selected one.
        settings->save_categories({"Food", "Rent", "Car"});
        open();
        entry()->setText(typed);
        editor->btn_addClick();
        QCOMPARE(dialogs->texts("error"), QStringList({message}));
        QCOMPARE(entry()->text(), typed);
        // Update of another row is refused alike.
        select(2);
        // Selecting row 2 put Car into the entry, so the text has to be typed again.
        entry()->setText(typed);
        editor->btn_updateClick();
        QCOMPARE(dialogs->texts("error"), QStringList({message, message}));
        QCOMPARE(list_texts(list()), QStringList({"Food", "Rent", "Car"}));
        QCOMPARE(entry()->text(), typed);
        // A refused update must not count as a rename either.
        QVERIFY(editor->renames().empty());
    }

    // Rows renamed since the window was shown, from their stored name to the present one: a row
    // renamed twice counts once, an added row and a removed one not at all.
    void renames_are_reported_from_the_stored_names() {
        settings->save_categories({"Food", "Rent", "Car", "Gym"});
        open();
        select(0);
        entry()->setText("Groceries");
        editor->btn_updateClick();
        // The second rename of row 0 takes Groceries to Eating; the report must still start from
        // Food, the name in the file.
        select(0);
        entry()->setText("Eating");
        editor->btn_updateClick();
        select(2);
        entry()->setText("Car & Fuel");
        editor->btn_updateClick();
        select(3);
        entry()->setText("Fitness");
        editor->btn_updateClick();
        // Gym was renamed to Fitness just before, and removing the row takes that rename out of
        // the report.
        select(3);
        editor->btn_removeClick();
        entry()->setText("New");
        editor->btn_addClick();
        // The new name is reported as filtered: Car & Fuel loses the ampersand and keeps both
        // blanks around it.
        const std::vector<category_rename> expected = {{"Food", "Eating"}, {"Car", "Car  Fuel"}};
        QVERIFY(editor->renames() == expected);
        editor->reject();
        // Showing the window again reads the file afresh, and the record of renames starts over
        // with it.
        open();
        QVERIFY(editor->renames().empty());
    }

    void nothing_is_saved_before_ok() {
        settings->save_categories({"Food"});
        // The whole text of the file is compared, so a change in another section would show up
        // too.
        const std::string before = settings_text();
        open();
        entry()->setText("Rent");
        editor->btn_addClick();
        select(0);
        editor->btn_removeClick();
        QCOMPARE(settings_text(), before);
    }

    void names_keep_only_plain_text_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Only the character goes, not the blanks beside it, hence the two blanks in the stored
        // name.
        QTest::newRow("ampersand") << "Car & Transport"
                                   << "Car  Transport";
        QTest::newRow("accent and punctuation") << "Café, Bar!"
                                                << "Café Bar";
        // Letters beyond ASCII stay, while the comma and the currency sign go; the sign leaves two
        // blanks before the 5.
        QTest::newRow("letters beyond ascii, a sign") << "Straße & España, € 5"
                                                      << "Straße  España  5";
        QTest::newRow("plain") << "Food 2"
                               << "Food 2";
    }
    void names_keep_only_plain_text() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        settings->save_categories({"Old", "Other"});
        open();
        select(0);
        entry()->setText(typed);
        // The name goes in once by updating a row and once by adding one, so both ways have to
        // filter it.
        editor->btn_updateClick();
        select(1);
        editor->btn_removeClick();
        entry()->setText(typed + " 3");
        editor->btn_addClick();
        QCOMPARE(list_texts(list()), QStringList({stored, stored + " 3"}));
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        // Read back from the settings, which shows that the names survive saving and loading as
        // well as the list.
        const auto names = load_categories();
        QCOMPARE(names.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(names[0]), stored);
        QCOMPARE(QString::fromStdString(names[1]), stored + " 3");
    }

    // Names written into the settings file by hand are read as lines' categories are named.
    void stored_names_are_read_filtered() {
        // Written directly and not through save_categories, so the ampersand really is in the file
        // when the window opens.
        write_settings_file(*settings, settings_path(), "[Categories]\ncategory1=Car & Transport\ncategory2=Food\n");
        open();
        QCOMPARE(list_texts(list()), QStringList({"Car  Transport", "Food"}));
    }

    void ok_with_every_row_removed_drops_the_section() {
        write_settings_file(*settings, settings_path(), "[Categories]\ncategory1=Food\n[Currency]\ndefault=USD\n");
        open();
        select(0);
        editor->btn_removeClick();
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        // With no names left the section header goes as well, while the other section keeps its
        // line.
        QVERIFY(!has_section("Categories"));
        QCOMPARE(to_list(section_lines("Currency")), QStringList({"default=USD"}));
    }

    void cancel_escape_and_close_box_save_nothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel button") << "cancel";
        QTest::newRow("escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void cancel_escape_and_close_box_save_nothing() {
        QFETCH(QString, how);
        settings->save_categories({"Food"});
        const std::string before = settings_text();
        open();
        entry()->setText("New");
        editor->btn_addClick();
        // Three ways out of the window, all of which must end as Rejected.
        if (how == "cancel") control<QPushButton>(*editor, "btn_cancel")->click();
        if (how == "escape") QTest::keyClick(editor.get(), Qt::Key_Escape);
        if (how == "close") editor->close();
        QCOMPARE(editor->result(), int(QDialog::Rejected));
        QVERIFY(!editor->isVisible());
        QCOMPARE(settings_text(), before);
        // Shown again, the window has the stored list; New went with the cancelled session.
        open();
        QCOMPARE(list_texts(list()), QStringList({"Food"}));
    }

    // Enter in the name box adds the name; Enter on a focused button presses that button; Ok
    // answers Enter only where no other button has the focus.
    void enter_in_the_name_box_adds() {
        settings->save_categories({"Food"});
        open();
        entry()->setText("Rent");
        // Return and the keypad's Enter are different key codes in Qt, so both are tried. The
        // window has to stay open, which shows that the key did not also reach Ok.
        QTest::keyClick(entry(), Qt::Key_Return);
        QVERIFY(editor->isVisible());
        QCOMPARE(list_texts(list()), QStringList({"Food", "Rent"}));
        QCOMPARE(entry()->text(), QString());
        entry()->setText("Fuel");
        QTest::keyClick(entry(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(list_texts(list()), QStringList({"Food", "Rent", "Fuel"}));
        QVERIFY(!has_section("Categories") || section_lines("Categories").size() == 1);
    }

    void enter_presses_the_focused_button_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QStringList>("stored");
        // Each row starts with Food and Rent, Rent selected and Fuel typed. Add appends Fuel,
        // Update turns Rent into Fuel, and Remove deletes Rent. The stored lines are the same in
        // every row: only Ok writes, and in its rows the list is unedited.
        QTest::newRow("Add") << "btn_add" << QStringList({"Food", "Rent", "Fuel"}) << true
                             << QStringList({"category1=Food", "category2=Rent"});
        QTest::newRow("Update") << "btn_update" << QStringList({"Food", "Fuel"}) << true
                                << QStringList({"category1=Food", "category2=Rent"});
        QTest::newRow("Remove") << "btn_remove" << QStringList({"Food"}) << true
                                << QStringList({"category1=Food", "category2=Rent"});
        QTest::newRow("Cancel") << "btn_cancel" << QStringList({"Food", "Rent"}) << false
                                << QStringList({"category1=Food", "category2=Rent"});
        QTest::newRow("Ok") << "btn_ok" << QStringList({"Food", "Rent"}) << false
                            << QStringList({"category1=Food", "category2=Rent"});
        // The list is not a button, so Enter goes on to the default button and saves.
        QTest::newRow("list, so Ok") << "categories" << QStringList({"Food", "Rent"}) << false
                                     << QStringList({"category1=Food", "category2=Rent"});
    }
    void enter_presses_the_focused_button() {
        QFETCH(QString, button);
        QFETCH(QStringList, list);
        QFETCH(bool, visible);
        QFETCH(QStringList, stored);
        settings->save_categories({"Food", "Rent"});
        open();
        select(1);
        entry()->setText("Fuel");
        // Fetched as a plain QWidget because one row names the list and the others name buttons.
        auto* target = control<QWidget>(*editor, button.toLatin1().constData());
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(editor->isVisible(), visible);
        // The local variable list hides the member function, hence this->. Where the window
        // closes, the table's list is not compared.
        if (visible) QCOMPARE(list_texts(this->list()), list);
        QCOMPARE(to_list(section_lines("Categories")), stored);
        if (button == "btn_cancel") QCOMPARE(editor->result(), int(QDialog::Rejected));
        if (button == "btn_ok" || button == "categories") QCOMPARE(editor->result(), int(QDialog::Accepted));
    }

    void refused_save_keeps_the_window_open() {
        settings->save_categories({"Food"});
        const std::string before = settings_text();
        open();
        entry()->setText("Rent");
        editor->btn_addClick();
        {
            // Makes the save fail at its rename step for as long as this object lives; the end of
            // the block lets the second try succeed.
            lumvex::testing::write_fault fault(write_step::rename);
            QCOMPARE(click_ok(*editor), int(QDialog::Rejected));
        }
        // Still open with its list; the error box showed the message; the file is as it was.
        QVERIFY(editor->isVisible());
        QCOMPARE(list_texts(list()), QStringList({"Food", "Rent"}));
        QCOMPARE(dialogs->texts("error"),
                 QStringList({QString::fromStdString("Unable to write to " + settings_path() + ".")}));
        // The step that failed is the one that would have put the new text in place, so the old
        // file must be intact.
        QCOMPARE(settings_text(), before);
        // The user tries again.
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        QCOMPARE(to_list(section_lines("Categories")), QStringList({"category1=Food", "category2=Rent"}));
    }
};

// Provides main and the application object; the .moc include goes with the Q_OBJECT class defined
// above.
QTEST_MAIN(test_editor_category)
#include "test_editor_category.moc"
