#pragma once
// Helpers of the main window tests: a window with its five editor windows, scripted dialogs and a
// temporary settings folder; Standard Bank files; lines put straight into the window's statement.

#include <QAction>
#include <QBarCategoryAxis>
#include <QChart>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "analysis/program_settings.h"
#include "platform/dates.h"
#include "editor_test_support.h"
#include "scripted_dialogs.h"
#include "settings/Category_manager.h"
#include "settings/Currency_manager.h"
#include "statement/custom_statement.h"
#include "statement/standard_statement.h"
#include "statement/statement_line.h"
#include "support/statement_support.h"
#include "support/test_support.h"
#include "ui/category_menu.h"
#include "ui/view_category_editor.h"
#include "ui/view_currency_selector.h"
#include "ui/view_custom_statement_configurator.h"
#include "ui/view_financial_vehicles.h"
#include "ui/view_item_editor.h"
#include "ui/view_main.h"

namespace lumvex::ui::testing {

// A Standard Bank file: three heading rows, the transaction rows, a closing row.
inline std::string standard_bank_file(const std::vector<std::string>& transactions) {
    std::string text = "ACC-NO,123456\r\nOPEN,20070101,0,1000.00\r\nHEADING,DATE,X,AMOUNT,DESCRIPTION\r\n";
    for (const auto& t : transactions) text += t + "\r\n";
    text += "CLOSE,20070331,0,0\r\n";
    return text;
}

// One transaction row: date as eight digits, signed amount, the two parts of the description.
inline std::string transaction(const std::string& date8, const std::string& amount, const std::string& first,
                               const std::string& second) {
    return "HIST," + date8 + ",0," + amount + "," + first + "," + second;
}

using lumvex::testing::dates_as_day_month_year;
using lumvex::testing::make_line;
using lumvex::testing::write_fault;

// The calibration of a file of rows like 15/03/2007,Groceries,-45.30 after one heading row, saved
// as the configurator saves it.
inline void save_calibration(program_settings& settings, int line_end) {
    calibration c = settings.calibration_part().active;
    c.line_start = 1;
    c.line_end = line_end;
    c.date_col = 0;
    dates_as_day_month_year(c);
    c.amount_col = 2;
    c.description_col[0] = 1;
    calibration_settings part = settings.calibration_part();
    part.active = c;
    settings.save_calibration(part);
}

// The items of a menu by their captions (the category names they stand for).
// The captions of the items that stand for the category list's names (not the separator and
// the "undefined" item that end the Categories pop-up).
inline QStringList captions(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator() && a->objectName() != QLatin1String("undefined_item")) out << menu_item_caption(*a);
    return out;
}

// The budget chart's bar names, without the breaks the chart puts into long ones.
inline QStringList bar_labels(QChart* chart) {
    auto* axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).front());
    QStringList out;
    for (QString l : axis->categories()) out << l.remove(QChar(0x200B));
    return out;
}

inline QAction* item_named(const QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (menu_item_caption(*a) == caption) return a;
    qFatal("no menu item %s", qPrintable(caption));
    return nullptr;
}

inline QStringList checked_items(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        if (a->isChecked()) out << menu_item_caption(*a);
    return out;
}

// The main window as the program builds it, on a temporary settings folder, with the point as
// decimal separator and the short date format yyyy/MM/dd.
struct main_fixture {
    lumvex::testing::temp_dir dir;
    lumvex::testing::regional_guard regional{'.', "yyyy/MM/dd"};
    scripted_dialogs dialogs;
    std::unique_ptr<Tform_main> window;
    Tform_category_editor* category_editor;
    Tform_financial_vehicles* financial_vehicles;
    Tform_custom_statement_configurator* configurator;
    Tform_currency_selector* currency_selector;
    Tform_item_editor* item_editor;

    explicit main_fixture(const std::vector<std::string>& categories = {}) {
        window = std::make_unique<Tform_main>(dialogs);
        if (!categories.empty()) settings().save_categories(categories);
        category_editor = new Tform_category_editor(dialogs, window->settings(), window.get());
        financial_vehicles = new Tform_financial_vehicles(dialogs, window->settings(), window.get());
        configurator = new Tform_custom_statement_configurator(dialogs, window->settings(), window.get());
        currency_selector = new Tform_currency_selector(dialogs, window->settings(), window.get());
        item_editor = new Tform_item_editor(dialogs, window->settings(), window.get());
        window->set_editors({category_editor, financial_vehicles, configurator, currency_selector, item_editor});
        window->FormShow();
    }
    ~main_fixture() {
        // Nothing may be asked on the way out of a test.
        window->FormClose();
    }

    // The settings the window holds: what a test sets, it sets here, as an editor saves.
    [[nodiscard]] program_settings& settings() const { return window->settings(); }

    [[nodiscard]] std::string file(const std::string& name) const { return dir.file(name); }
    [[nodiscard]] QString qfile(const std::string& name) const { return QString::fromStdString(dir.file(name)); }

    // Makes a statement named after the file and holding the lines the loaded one, then shows it.
    void show_lines(const std::vector<statement_line>& lines, const std::string& name = "statement.csv") {
        bank_statement& statement = window->replace_statement(create_standard_statement(file(name)));
        for (const auto& l : lines) statement.add_line(l);
        window->update_views();
    }

    // Loads a Standard Bank file through the command, its dialog answered with the path.
    void load_standard(const std::string& content, const std::string& name = "statement.csv") {
        lumvex::testing::write_file(file(name), content);
        dialogs.opens.push_back(qfile(name));
        window->Loadoriginalstatement1Click();
    }

    [[nodiscard]] bank_statement& statement() const { return *window->workspace().statement(); }
};

}  // namespace lumvex::ui::testing
