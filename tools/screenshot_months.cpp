// Builds a year of saved months of a household and saves a picture of the Months window with
// them, for a person to look at and for the README. Usage: screenshot_months [output file]
// (default: docs/months_window.png). Runs on any Qt platform; QT_QPA_PLATFORM=offscreen needs no
// display.

#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "analysis/month_history.h"
#include "platform/dates.h"
#include "platform/regional.h"
#include "statement/categorised_file.h"
#include "statement/statement_line.h"
#include "ui/translation.h"
#include "ui/user_dialogs.h"
#include "ui/view_months.h"

using namespace lumvex;
using namespace lumvex::ui;

namespace {

statement_line line(int year, int month, int day, double amount, const char* description, const char* category) {
    statement_line l;
    l.set_date(encode_date(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                           static_cast<std::uint16_t>(day)));
    l.set_amount(amount);
    l.set_description(description);
    l.line_category().set_name(category);
    return l;
}

// One month of a household; electricity creeps up, groceries wander, December has gifts.
std::vector<statement_line> month_of(int year, int month, int k) {
    const double wander = std::sin(k * 1.3) * 320;
    std::vector<statement_line> lines{
        line(year, month, 1, 28500, "salary acme holdings", "Salary"),
        line(year, month, 1, -9500, "debit order rental agent", "Rent"),
        line(year, month, 3, -899, "debit order insurance", "Insurance"),
        line(year, month, 6, -std::round(1850 + wander), "pos purchase woolworths", "Groceries"),
        line(year, month, 14, -std::round(1340 - wander / 2), "pos purchase checkers", "Groceries"),
        line(year, month, 9, -(1150 + 45.0 * k), "prepaid electricity", "Electricity"),
        line(year, month, 11, -std::round(960 + wander / 3), "engen sandton", "Fuel"),
        line(year, month, 20, -std::round(420 + wander / 4), "nandos rosebank", "Eating out"),
    };
    if (month == 12) lines.push_back(line(year, month, 18, -2400, "pos purchase exclusive books", "Gifts"));
    if (k % 4 == 2) lines.push_back(line(year, month, 22, -650, "dischem pharmacy", "Medical"));
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // In the system's language, as the program picks it (LANGUAGE=de, LANG=af_ZA.UTF-8).
    lumvex::ui::program_translation translation;
    translation.load(lumvex::ui::resolve_language({}, QLocale::system().uiLanguages()),
                     lumvex::ui::translations_folder(QCoreApplication::applicationDirPath()));
    translation.install_on_application();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/months_window.png");
    set_regional({'.', "yyyy/MM/dd"});
    QTemporaryDir dir;
    month_history history;
    for (int k = 0; k < 14; ++k) {
        const int month = (10 + k) % 12 + 1;  // November 2025 on
        const int year = 2025 + (10 + k) / 12;
        const std::vector<statement_line> lines = month_of(year, month, k);
        history.add_file(dir.filePath(QString("%1-%2.tvln").arg(year).arg(month)).toStdString(), lines);
    }
    auto shared = std::make_shared<month_history>(std::move(history));
    qt_user_dialogs dialogs;
    Tform_months window(dialogs);
    window.set_history(shared, QStringLiteral("/home/thandi/Documents/Bank"), QStringLiteral("ZAR "));
    window.resize(1180, 720);
    window.show();
    const int last = window.months_table()->columnCount() - 4;
    window.months_table()->setCurrentCell(4, last);
    window.months_tableCellClick(4, last);
    app.processEvents();
    if (!window.grab().save(out)) {
        std::fprintf(stderr, "screenshot_months: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
