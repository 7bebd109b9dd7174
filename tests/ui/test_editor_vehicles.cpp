// The financial vehicles editor driven through its controls and handlers.

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "editor_test_support.h"
#include "platform/dates.h"
#include "platform/ini_file.h"
#include "scripted_dialogs.h"
#include "ui/view_financial_vehicles.h"
#include "vehicles/Deposit_investment.h"
#include "vehicles/Investment_factory.h"
#include "vehicles/Investment_manager.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

namespace {

// Drives the financial vehicles editor and checks three places against each other: the boxes, the
// editor's register in memory, and the settings file. Showing the window loads the register from
// the file, Add, Update and Remove change the register and the list, and Ok alone saves. Tests
// seed the file with store() or with raw text before open(), and read it back through
// stored_names() or its section lines. Today's date is pinned for each test, because the reset
// fields show it.
const double day_15_march_2007 = encode_date(2007, 3, 15);
// The day that counts as today in these tests. verify_reset() spells the same date out as 1 June
// 2024, so the two have to change together.
const double today_day = encode_date(2024, 6, 1);

// One vehicle to seed the settings file with. The last three fields may be left out and are then
// 0, so {"Flat", 0, 800, 1200} is a type 0 vehicle with a cost of 800 and a value of 1200.
struct stored_vehicle {
    const char* name;
    int type;
    double cost;
    double value;
    double dividends = 0;
    double units = 0;
    double interest = 0;
};

// Saved as the editor saves them.
void store(program_settings& settings, std::initializer_list<stored_vehicle> vehicles) {
    // A manager of its own, apart from the editor's register, so what the editor shows later must
    // have come from the settings.
    investment_manager manager;
    for (const auto& v : vehicles) {
        // The type number picks the class that is built, so it has to be known before any field is
        // set.
        auto vehicle = create_investment(v.type);
        vehicle->set_name(v.name);
        vehicle->set_original_cost(v.cost);
        vehicle->set_current_value(v.value);
        // The same purchase date for each seeded vehicle; tests that select one expect 15 March
        // 2007.
        vehicle->set_purchase_date(day_15_march_2007);
        vehicle->set_dividends(v.dividends);
        vehicle->set_units(v.units);
        vehicle->set_interest(v.interest);
        // The manager takes the vehicle over, so it must not be used here afterwards.
        manager.add(std::move(vehicle));
    }
    settings.save_vehicles(manager);
}

// Loads the names into a fresh manager on each call. It therefore reports what has been saved and
// not what the open editor holds, which lets tests tell the two apart.
QStringList stored_names() {
    investment_manager manager;
    manager.load();
    QStringList out;
    for (int i = 0; i < manager.count(); ++i) out << QString::fromStdString(manager.at(i).name());
    return out;
}

}  // namespace

// The test calls the editor's click handlers directly for Add, Update, Remove and the list, and
// goes through the real buttons where Ok, Cancel or the keyboard matters.
class test_editor_vehicles : public editor_test {
    Q_OBJECT

    std::unique_ptr<lumvex::testing::today_guard> pinned;
    // Declared after pinned, so it would also be destroyed before it; cleanup() keeps that order
    // too, and the date stays pinned for as long as an editor exists.
    std::unique_ptr<Tform_financial_vehicles> editor;

    // Finds a text box by name. The box named "Edit1" is the one for the dividend yield.
    QLineEdit* box(const char* name) { return control<QLineEdit>(*editor, name); }
    QComboBox* type() { return control<QComboBox>(*editor, "type"); }
    QDateEdit* date() { return control<QDateEdit>(*editor, "purchase_date"); }
    QListWidget* list() { return control<QListWidget>(*editor, "vehicles"); }
    void open() { show_as_modal(*editor); }
    // Setting the row from code is not a mouse click, so the click handler is called by hand; it
    // is what loads the vehicle into the boxes.
    void select(int row) {
        list()->setCurrentRow(row);
        editor->vehiclesClick();
    }
    // Takes the numbers as text so that tests can enter what a user might mistype. The
    // contribution is a percentage. Dividends, units, interest, "Edit1" and the date are not
    // touched and keep what they showed.
    void fill(const char* name, int type_index, const char* cost, const char* value, const char* contribution) {
        box("name")->setText(name);
        type()->setCurrentIndex(type_index);
        box("original_cost")->setText(cost);
        box("current_value")->setText(value);
        box("contribution")->setText(contribution);
    }
    // Checks the state of the fields after a showing, an Add, an Update or a Remove. A failing
    // QCOMPARE leaves this helper only; the calling test runs on, though it is counted as failed.
    void verify_reset() {
        QCOMPARE(box("name")->text(), QString());
        QCOMPARE(type()->currentText(), QString("Property"));
        for (const char* name :
             {"original_cost", "current_value", "dividends", "units", "contribution", "interest", "Edit1"})
            QCOMPARE(box(name)->text(), QString("0"));
        QCOMPARE(date()->date(), QDate(2024, 6, 1));
    }

private slots:
    void init() {
        // Today is pinned before the editor is built, so that no part of it can pick up the real
        // date.
        pinned = std::make_unique<lumvex::testing::today_guard>(today_day);
        make(editor);
    }
    void cleanup() {
        unmake(editor);
        pinned.reset();
    }

    void window_is_as_specified() {
        QCOMPARE(editor->windowTitle(), QString("Financial Vehicles"));
        // The position in this box doubles as the vehicle's type number: 0 for Property, 1 for
        // Equities, 2 for Interest Bearing Account. Reordering the entries would change the
        // meaning of stored files.
        QCOMPARE(type()->count(), 3);
        QCOMPARE(type()->itemText(0), QString("Property"));
        QCOMPARE(type()->itemText(1), QString("Equities"));
        QCOMPARE(type()->itemText(2), QString("Interest Bearing Account"));
        QVERIFY(!type()->isEditable());
        QVERIFY(date()->calendarPopup());
        QCOMPARE(date()->displayFormat(), QString("dddd, dd MMMM yyyy"));
        QVERIFY(control<QPushButton>(*editor, "btn_ok")->isDefault());
        QCOMPARE(editor->minimumSize(), editor->maximumSize());
    }

    void show_loads_the_register_and_resets_the_fields() {
        store(*settings, {{"Flat", 0, 800, 1200}, {"Shares", 1, 1000, 1100, 50, 10}});
        open();
        QCOMPARE(list_texts(list()), QStringList({"Flat", "Shares"}));
        QCOMPARE(editor->vehicle_register().count(), 2);
        // -1 stands for no selection; loading the register does not select its first vehicle.
        QCOMPARE(editor->selected_row(), -1);
        verify_reset();
        // A second showing loads afresh, not twice.
        editor->reject();
        open();
        QCOMPARE(list_texts(list()), QStringList({"Flat", "Shares"}));
    }

    void click_shows_the_vehicle() {
        store(*settings, {{"Shares", 1, 1000, 1100.25, 50, 10}});
        open();
        select(0);
        QCOMPARE(box("name")->text(), QString("Shares"));
        QCOMPARE(type()->currentText(), QString("Equities"));
        // Numbers appear without padding: 1000 has no decimals, while 1100.25 keeps both of its
        // own.
        QCOMPARE(box("original_cost")->text(), QString("1000"));
        QCOMPARE(box("current_value")->text(), QString("1100.25"));
        QCOMPARE(box("dividends")->text(), QString("50"));
        QCOMPARE(box("units")->text(), QString("10"));
        QCOMPARE(box("interest")->text(), QString("0"));
        QCOMPARE(date()->date(), QDate(2007, 3, 15));
        QCOMPARE(date()->text(), QString("Thursday, 15 March 2007"));
    }

    // A vehicle without a name is refused with a message; with one, the reset values make a
    // property vehicle.
    void add_with_reset_values_needs_a_name() {
        open();
        editor->btn_addClick();
        QCOMPARE(dialogs->texts("error"), QStringList({"A financial vehicle needs a name."}));
        QCOMPARE(list()->count(), 0);
        QCOMPARE(editor->vehicle_register().count(), 0);
        box("name")->setText("Plot");
        editor->btn_addClick();
        QCOMPARE(list_texts(list()), QStringList({"Plot"}));
        // Update to an empty name is refused alike and changes nothing.
        select(0);
        box("name")->clear();
        editor->btn_updateClick();
        // The scripted dialogs collect messages over the whole test, so the second refusal is
        // found after the first.
        QCOMPARE(dialogs->texts("error"),
                 QStringList({"A financial vehicle needs a name.", "A financial vehicle needs a name."}));
        QCOMPARE(list_texts(list()), QStringList({"Plot"}));
        QCOMPARE(editor->vehicle_register().count(), 1);
        const investment& v = editor->vehicle_register().at(0);
        QCOMPARE(v.type(), 0);
        QCOMPARE(v.name(), std::string("Plot"));
        QCOMPARE(v.original_cost(), 0.0);
        QCOMPARE(v.current_value(), 0.0);
        QCOMPARE(v.contribution(), 0.0);
        // The reset date was never edited, so the vehicle gets the pinned day.
        QCOMPARE(v.purchase_date(), today_day);
    }

    void contribution_is_a_percentage() {
        write_settings_file(*settings, settings_path(), "");
        open();
        fill("Flat", 0, "800", "1200", "12.5");
        date()->setDate(QDate(2007, 3, 15));
        // Add divides the percentage by 100, so 12.5 is held as 0.125, and selecting the vehicle
        // multiplies it back to 12.5 for the box.
        editor->btn_addClick();
        verify_reset();
        QCOMPARE(editor->vehicle_register().at(0).contribution(), 0.125);
        QCOMPARE(editor->vehicle_register().at(0).purchase_date(), day_15_march_2007);
        select(0);
        QCOMPARE(box("contribution")->text(), QString("12.5"));
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        QCOMPARE(editor->vehicle_register().count(), 0);  // saved, then emptied
        // The file keeps the fraction 0.125 and not the percentage, and the date is written year
        // first, whatever the display format.
        QCOMPARE(to_list(section_lines("Investment_1")),
                 QStringList({"name=Flat", "type=0", "original_cost=800", "date=2007/03/15", "value=1200",
                              "dividends=0", "units=0", "dy=0", "contribution=0.125", "interest=0"}));
    }

    void dividend_yield_box_edits_the_vehicle() {
        open();
        fill("Shares", 1, "1000", "1100", "0");
        // Unlike the contribution, this number is not scaled: 3.5 in the box is 3.5 in the
        // vehicle.
        box("Edit1")->setText("3.5");
        editor->btn_addClick();
        QCOMPARE(editor->vehicle_register().at(0).dividend_yield(), 3.5);
        QCOMPARE(box("Edit1")->text(), QString("0"));
        select(0);
        QCOMPARE(box("Edit1")->text(), QString("3.5"));
    }

    void a_box_that_is_no_number_stops_the_command_data() {
        QTest::addColumn<QString>("box_name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("update");
        // Both commands get the same six bad texts, which makes twelve rows.
        for (bool update : {false, true}) {
            const char* what = update ? "update" : "add";
            QTest::addRow("%s empty units", what) << "units"
                                                  << "" << update;
            QTest::addRow("%s thousands separator", what) << "original_cost"
                                                          << "1,000" << update;
            QTest::addRow("%s letters", what) << "current_value"
                                              << "abc" << update;
            QTest::addRow("%s percent sign", what) << "contribution"
                                                   << "10%" << update;
            QTest::addRow("%s dividend yield", what) << "Edit1"
                                                     << "x" << update;
            // fill() chooses Equities, index 1, so this row shows that the interest box is checked
            // even when the chosen type is not the account.
            QTest::addRow("%s interest of a property", what) << "interest"
                                                             << "6 %" << update;
        }
    }
    void a_box_that_is_no_number_stops_the_command() {
        QFETCH(QString, box_name);
        QFETCH(QString, text);
        QFETCH(bool, update);
        store(*settings, {{"Flat", 0, 800, 1200}});
        open();
        // The selection comes first, because it loads the vehicle into the boxes and would
        // overwrite what fill() enters.
        if (update) select(0);
        fill("New", 1, "5", "6", "7");
        // Set after fill(), which writes some of the same boxes. The others hold valid numbers, so
        // exactly one message is expected.
        box(box_name.toLatin1().constData())->setText(text);
        if (update)
            editor->btn_updateClick();
        else
            editor->btn_addClick();
        QCOMPARE(dialogs->texts("error"), QStringList({"'" + text + "' is not a valid floating point value."}));
        // Register, list and fields stay exactly as they were.
        QCOMPARE(editor->vehicle_register().count(), 1);
        QCOMPARE(editor->vehicle_register().at(0).name(), std::string("Flat"));
        QCOMPARE(editor->vehicle_register().at(0).type(), 0);
        QCOMPARE(list_texts(list()), QStringList({"Flat"}));
        QCOMPARE(box("name")->text(), QString("New"));
        QCOMPARE(box(box_name.toLatin1().constData())->text(), text);
        // A refused Update keeps its row selected, so the user can correct the box and press it
        // again.
        QCOMPARE(editor->selected_row(), update ? 0 : -1);
    }

    void update_that_changes_the_type_builds_a_new_vehicle() {
        store(*settings, {{"Flat", 0, 800, 1200}, {"Shares", 1, 1000, 1100, 50, 10}});
        open();
        // Selecting the equities loads dividends of 50 and units of 10, and the test leaves both
        // in their boxes while it changes the type.
        select(1);
        QCOMPARE(box("dividends")->text(), QString("50"));
        box("name")->setText("Savings");
        type()->setCurrentIndex(2);
        box("interest")->setText("6");
        editor->btn_updateClick();
        QCOMPARE(list_texts(list()), QStringList({"Flat", "Savings"}));
        const investment& v = editor->vehicle_register().at(1);
        QCOMPARE(v.type(), 2);
        // The type number alone could be changed on the old object; the cast proves that an object
        // of the other class now stands in row 1. It reports 0 for dividends and units although
        // the boxes held 50 and 10.
        QVERIFY(dynamic_cast<const deposit_investment*>(&v) != nullptr);
        QCOMPARE(v.dividends(), 0.0);
        QCOMPARE(v.units(), 0.0);
        // Interest is held as typed, 6 for six percent, and is not turned into a fraction as the
        // contribution is.
        QCOMPARE(v.interest(), 6.0);
        verify_reset();
        select(1);
        QCOMPARE(type()->currentText(), QString("Interest Bearing Account"));
        QCOMPARE(box("dividends")->text(), QString("0"));
        QCOMPARE(box("units")->text(), QString("0"));
    }

    void update_and_remove_without_a_selection_do_nothing() {
        store(*settings, {{"Flat", 0, 800, 1200}});
        open();
        // The boxes are filled without a selected row. That the typed text survives shows that
        // neither command went as far as resetting the fields.
        fill("Typed", 1, "1", "2", "3");
        editor->btn_updateClick();
        editor->btn_removeClick();
        QCOMPARE(editor->vehicle_register().count(), 1);
        QCOMPARE(editor->vehicle_register().at(0).name(), std::string("Flat"));
        QCOMPARE(list_texts(list()), QStringList({"Flat"}));
        QCOMPARE(box("name")->text(), QString("Typed"));
        QCOMPARE(box("original_cost")->text(), QString("1"));
    }

    void remove_then_ok_renumbers_the_stored_vehicles() {
        store(*settings, {{"First", 0, 100, 100}, {"Second", 1, 200, 200}, {"Third", 2, 300, 300, 0, 0, 6}});
        open();
        select(0);
        editor->btn_removeClick();
        QCOMPARE(list_texts(list()), QStringList({"Second", "Third"}));
        QCOMPARE(editor->selected_row(), -1);
        verify_reset();
        QCOMPARE(stored_names(), QStringList({"First", "Second", "Third"}));  // nothing saved before Ok
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        // The numbers follow the position in the register: once "First" is gone, "Second" moves
        // from 2 to 1 and "Third" from 3 to 2. The section left over, Investment_3, must go from
        // the file as well.
        QCOMPARE(to_list(section_lines("Investments")), QStringList({"Name_1=Investment_1", "Name_2=Investment_2"}));
        QCOMPARE(section_lines("Investment_1").front(), std::string("name=Second"));
        QCOMPARE(section_lines("Investment_2").front(), std::string("name=Third"));
        QVERIFY(!has_section("Investment_3"));
    }

    void cancel_escape_and_close_box_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("left_in_register");
        QTest::newRow("cancel button") << "cancel" << 0;
        QTest::newRow("escape") << "escape" << 0;
        QTest::newRow("close box") << "close" << 2;  // closes without emptying the register
    }
    void cancel_escape_and_close_box() {
        QFETCH(QString, how);
        QFETCH(int, left_in_register);
        store(*settings, {{"Flat", 0, 800, 1200}});
        // The whole text of the file is compared later, so a rewrite that changed anything in it
        // would be noticed.
        const std::string before = settings_text();
        open();
        fill("Added", 0, "1", "1", "1");
        editor->btn_addClick();
        if (how == "cancel") control<QPushButton>(*editor, "btn_cancel")->click();
        if (how == "escape") QTest::keyClick(editor.get(), Qt::Key_Escape);
        if (how == "close") editor->close();
        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->result(), int(QDialog::Rejected));
        // The close box leaves "Flat" and "Added" in the register, which does no harm to the next
        // showing: it loads from the file again and lists "Flat" alone.
        QCOMPARE(editor->vehicle_register().count(), left_in_register);
        QCOMPARE(settings_text(), before);
        open();
        QCOMPARE(list_texts(list()), QStringList({"Flat"}));
    }

    void refused_save_keeps_the_window_open() {
        store(*settings, {{"Flat", 0, 800, 1200}});
        const std::string before = settings_text();
        open();
        fill("Added", 0, "1", "1", "1");
        editor->btn_addClick();
        {
            // The fault is confined to this block, so the first Ok fails to write and the later
            // one, in the same showing, succeeds.
            lumvex::testing::write_fault fault(write_step::write);
            QCOMPARE(click_ok(*editor), int(QDialog::Rejected));
        }
        QVERIFY(editor->isVisible());
        QCOMPARE(dialogs->texts("error"),
                 QStringList({QString::fromStdString("Unable to write to " + settings_path() + ".")}));
        // The register is emptied only after a successful save. Emptying it earlier would lose
        // "Added" and leave the second Ok nothing to store.
        QCOMPARE(editor->vehicle_register().count(), 2);
        QCOMPARE(list_texts(list()), QStringList({"Flat", "Added"}));
        QCOMPARE(settings_text(), before);
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        QCOMPARE(stored_names(), QStringList({"Flat", "Added"}));
    }

    // The first save makes the settings file, as every other editor's save does.
    void without_a_settings_file_ok_makes_it() {
        open();
        QCOMPARE(list()->count(), 0);
        fill("Flat", 0, "1", "1", "1");
        editor->btn_addClick();
        // Add works in memory, so the file must still be absent at this point.
        QVERIFY(!lumvex::testing::exists(settings_path()));
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        QVERIFY(!editor->isVisible());
        QVERIFY(dialogs->texts("error").isEmpty());
        QCOMPARE(stored_names(), QStringList({"Flat"}));
        open();
        QCOMPARE(list_texts(list()), QStringList({"Flat"}));
    }

    // Enter on a focused button presses it: Add adds, Cancel drops what was added.
    void enter_presses_the_focused_button() {
        write_settings_file(*settings, settings_path(), "");
        open();
        fill("Flat", 0, "1", "1", "1");
        auto* add = control<QPushButton>(*editor, "btn_add");
        add->setFocus();
        QTest::keyClick(add, Qt::Key_Return);
        // A window still open shows that Return went to Add and not to Ok, the default button.
        QVERIFY(editor->isVisible());
        QCOMPARE(list_texts(list()), QStringList({"Flat"}));
        auto* cancel = control<QPushButton>(*editor, "btn_cancel");
        cancel->setFocus();
        // The keypad's Enter is a key of its own in Qt, apart from Return, so it is tried as well.
        QTest::keyClick(cancel, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!editor->isVisible());
        QCOMPARE(editor->result(), int(QDialog::Rejected));
        QVERIFY(stored_names().isEmpty());
    }

    // The purchase date takes a typed day, month name and year, after its weekday.
    void a_typed_purchase_date_is_taken() {
        open();
        date()->setDate(QDate(2007, 3, 15));
        date()->setFocus();
        // The display format begins with the weekday, which is section 0 and is not typed.
        date()->setCurrentSectionIndex(1);  // the day, after the weekday
        QTest::keyClicks(date(), "04 july 2009");
        QCOMPARE(date()->date(), QDate(2009, 7, 4));
        // The weekday is worked out from the new date: it was Thursday for 15 March 2007 and turns
        // to Saturday.
        QCOMPARE(date()->text(), QString("Saturday, 04 July 2009"));
    }

    // A stored value that is no number is named as the editor opens; the vehicle shows 0 there,
    // and Ok writes the text back as it stood unless the box was changed.
    void a_stored_value_that_is_no_number_is_named_and_kept() {
        // The file is written as raw text, since store() takes numbers and could not produce "ten"
        // or "5%".
        write_settings_file(*settings, settings_path(),
                            "[Investments]\nName_1=Investment_1\n[Investment_1]\nname=House\ntype=0\n"
                            "original_cost=1000\nvalue=1500\ncontribution=ten\ninterest=5%\n");
        open();
        const shown_box warned = dialogs->last("message");
        QCOMPARE(warned.icon, message_icon::warning);
        // Both values are reported in one warning, a line for each, in place of a box for each.
        QCOMPARE(warned.text, QString("Vehicle 'House': 'ten' in contribution is not a number\n"
                                      "Vehicle 'House': '5%' in interest is not a number"));
        select(0);
        QCOMPARE(box("current_value")->text(), QString("1500"));
        QCOMPARE(box("contribution")->text(), QString("0"));
        // Update runs with the contribution box showing 0 but unedited. Writing that 0 would
        // destroy the stored "ten", so an unchanged box must not count as a new value.
        editor->btn_updateClick();
        QCOMPARE(click_ok(*editor), int(QDialog::Accepted));
        const ini_file stored = ini_file::open(settings_path());
        QCOMPARE(QString::fromStdString(stored.read_string("Investment_1", "contribution", "")), QString("ten"));
        QCOMPARE(QString::fromStdString(stored.read_string("Investment_1", "interest", "")), QString("5%"));
        // Read with nothing wrong, it says nothing.
        write_settings_file(*settings, settings_path(),
                            "[Investments]\nName_1=Investment_1\n[Investment_1]\nname=House\ncontribution=0,1\n");
        // Forgets the earlier warning, so the empty list below speaks for this showing alone. The
        // stored "0,1" passes as a number, and keys that are absent, such as interest, raise no
        // message either.
        dialogs->reset();
        open();
        QCOMPARE(dialogs->texts("message"), QStringList());
    }

    void numbers_use_the_regional_separator() {
        lumvex::testing::regional_guard comma(',', "dd.MM.yyyy");
        write_settings_file(*settings, settings_path(), "");
        open();
        fill("Flat", 0, "1.5", "2", "12,5");
        editor->btn_addClick();
        QCOMPARE(dialogs->texts("error"), QStringList({"'1.5' is not a valid floating point value."}));
        QCOMPARE(editor->vehicle_register().count(), 0);
        // The refused Add kept the other boxes, so correcting this one is enough; "12,5" is then
        // read as 12.5 percent and held as 0.125.
        box("original_cost")->setText("1,5");
        editor->btn_addClick();
        QCOMPARE(editor->vehicle_register().count(), 1);
        QCOMPARE(editor->vehicle_register().at(0).original_cost(), 1.5);
        QCOMPARE(editor->vehicle_register().at(0).contribution(), 0.125);
        select(0);
        QCOMPARE(box("original_cost")->text(), QString("1,5"));
        QCOMPARE(box("contribution")->text(), QString("12,5"));
    }
};

// Each test file becomes a program of its own with this main(), so the two editors are tested in
// separate processes.
QTEST_MAIN(test_editor_vehicles)
#include "test_editor_vehicles.moc"
