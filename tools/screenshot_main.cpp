// Shows the main window with a sample Standard Bank statement, loaded and partly categorised, on
// settings of its own in a temporary folder. With an image path it grabs the window into that PNG
// and ends; with --show it keeps the window open for a screenshot of the whole screen, with the
// File menu and its recent statements open (--show recent) or the about box (--show about).
//
//   lumvex-screenshot docs/main_window.png        (QT_QPA_PLATFORM=offscreen works)
//   lumvex-screenshot --show [recent|about]       (under Xvfb, then: import -window root shot.png)

#include <QApplication>
#include <QLocale>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/dates.h"
#include "platform/locations.h"
#include "platform/regional.h"
#include "settings/Category_manager.h"
#include "statement/standard_statement.h"
#include "vehicles/Investment_factory.h"
#include "vehicles/Investment_manager.h"
#include "ui/desktop_state.h"
#include "ui/user_dialogs.h"
#include "ui/view_main.h"
#include "ui/translation.h"

namespace {

// One string literal, a record per line. The first field tags the record, and the first HIST
// record carries the column titles instead of a transaction. Dates are written yyyymmdd and
// amounts use a decimal point, with spending negative: 20070202 and -150.50 are a purchase on 2
// February 2007. Descriptions changed here must still contain the keywords in the table below, or
// their lines stay without a category.
const char* const sample_statement =
    "ACC-NO,10 234 567 8\n"
    "OPEN,20070201,0,3250.00\n"
    "HIST,DATE,X,AMOUNT,DESCRIPTION,REFERENCE\n"
    "HIST,20070201,0,18500.00,SALARY,ACME TRADING\n"
    "HIST,20070201,0,-6200.00,DEBIT ORDER,RENT SEA POINT\n"
    "HIST,20070202,0,-150.50,WOOLWORTHS,CAPE TOWN\n"
    "HIST,20070202,0,-38.00,VIDA E CAFFE,KLOOF ST\n"
    "HIST,20070203,0,-612.35,PICK N PAY,GARDENS\n"
    "HIST,20070205,0,-450.00,ENGEN,MAIN RD\n"
    "HIST,20070205,0,-899.00,DEBIT ORDER,VIRGIN ACTIVE\n"
    "HIST,20070207,0,-230.00,CITY OF CAPE TOWN,ELECTRICITY\n"
    "HIST,20070209,0,-185.00,NU METRO,V AND A\n"
    "HIST,20070210,0,-1200.00,DEBIT ORDER,CAR INSURANCE\n"
    "HIST,20070212,0,-320.40,PICK N PAY,GARDENS\n"
    "HIST,20070214,0,-540.00,LA COLOMBE,CONSTANTIA\n"
    "HIST,20070215,0,-400.00,SHELL,BUITENGRACHT\n"
    "HIST,20070216,0,-75.00,CASH WITHDRAWAL,ATM\n"
    "HIST,20070218,0,-260.00,CLICKS,CAVENDISH\n"
    "HIST,20070220,0,-705.20,WOOLWORTHS,CAPE TOWN\n"
    "HIST,20070222,0,-99.00,MTN,AIRTIME\n"
    "HIST,20070225,0,-380.00,ENGEN,MAIN RD\n"
    "HIST,20070227,0,-149.00,DSTV,SUBSCRIPTION\n"
    "HIST,20070228,0,-52.00,BANK CHARGES,MONTHLY FEE\n"
    "CLOSE,20070228,0,8153.05\n";

// Keywords of a description and the category they give.
const std::vector<std::pair<const char*, const char*>> categorised = {
    {"salary", "Salary"},
    {"rent", "Rent"},
    {"woolworths", "Groceries"},
    {"pick n pay", "Groceries"},
    {"engen", "Transport"},
    {"shell", "Transport"},
    {"insurance", "Transport"},
    {"nu metro", "Entertainment"},
    {"la colombe", "Entertainment"},
    {"electricity", "Utilities"},
    {"dstv", "Utilities"},
    // With ten categories (--ten-categories) these get their own.
    {"vida e caffe", "Eating Out"},
    {"virgin active", "Health and Fitness"},
    {"clicks", "Health and Fitness"},
    {"mtn", "Phone and Internet"},
    {"bank charges", "Bank Charges"},
};

// These names are skipped in the six-category run, so no line gets a category that seed_settings
// did not save. The comparison is by exact text, so the spelling must agree with both the keyword
// table and the longer list in seed_settings.
const std::string tenth_only[] = {"Eating Out", "Health and Fitness", "Phone and Internet", "Bank Charges"};

// Looks for an exact match in any position after the program name.
bool has_flag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) return true;
    return false;
}

// Binary mode keeps each "\n" as a single byte on every platform. The stream closes when the
// function returns, so the file can be read straight afterwards.
void write_text(const std::string& path, const char* text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Call this after the program and working folders point at the temporary folder. The saved list
// must contain every category the matching loop in main can assign: six names normally, ten when
// the flag is given.
void seed_settings(bool ten) {
    if (ten)
        lumvex::save_categories({"Salary", "Rent", "Groceries", "Transport", "Entertainment", "Utilities", "Eating Out",
                                 "Health and Fitness", "Phone and Internet", "Bank Charges"});
    else
        lumvex::save_categories({"Salary", "Rent", "Groceries", "Transport", "Entertainment", "Utilities"});
    lumvex::investment_manager vehicles;
    auto flat = lumvex::create_investment(lumvex::property_type);
    flat->set_name("Flat in Observatory");
    flat->set_purchase_date(lumvex::encode_date(2004, 6, 1));
    flat->set_original_cost(450000);
    flat->set_current_value(610000);
    flat->set_contribution(0.3);
    // The move hands the investment over to the manager, so flat must not be used after this line.
    vehicles.add(std::move(flat));
    auto unit_trust = lumvex::create_investment(lumvex::property_type);
    unit_trust->set_name("Balanced unit trust");
    unit_trust->set_purchase_date(lumvex::encode_date(2005, 3, 1));
    unit_trust->set_original_cost(40000);
    unit_trust->set_current_value(52000);
    unit_trust->set_contribution(0.2);
    vehicles.add(std::move(unit_trust));
    vehicles.save();
}

}  // namespace

int main(int argc, char** argv) {
    // Recognised only as the first argument, because in every other case that position holds the
    // image path.
    const bool show = argc > 1 && std::strcmp(argv[1], "--show") == 0;
    if (argc < 2) {
        std::fprintf(stderr, "usage: lumvex-screenshot <image.png> [search text] | --show [recent|about]\n");
        return 2;
    }
    // QApplication takes argc by reference and removes the options Qt handles itself, such as
    // -platform, so the code below sees only the arguments that remain.
    QApplication app(argc, argv);
    // In the system's language, as the program picks it (LANGUAGE=de, LANG=af_ZA.UTF-8).
    lumvex::ui::program_translation translation;
    translation.load(lumvex::ui::resolve_language({}, QLocale::system().uiLanguages()),
                     lumvex::ui::translations_folder(QCoreApplication::applicationDirPath()));
    // Installed before the window is constructed, so texts looked up while it is being built are
    // already translated.
    translation.install_on_application();
    // Deletes the folder and its contents when main returns. Being declared before the window, it
    // is destroyed after it.
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    lumvex::set_program_dir(dir);
    lumvex::set_working_dir(dir);
    // Fixed formats keep the picture's dates and decimals independent of the machine's own
    // settings.
    lumvex::set_regional({'.', "yyyy/MM/dd"});
    // --ten-categories: ten categories in the list and the chart; --minimum: the window at its
    // smallest size.
    const bool ten = has_flag(argc, argv, "--ten-categories");
    const bool minimum = has_flag(argc, argv, "--minimum");
    seed_settings(ten);
    const std::string csv = dir + "/february.csv";
    write_text(csv, sample_statement);

    lumvex::ui::qt_user_dialogs dialogs;
    lumvex::ui::Tform_main window(dialogs);
    window.show();  // builds the category menus
    lumvex::bank_statement& statement = window.replace_statement(lumvex::create_standard_statement(csv));
    // The rows have to be read and converted before the loop below can go through the lines.
    statement.read_rows();
    statement.convert_rows();
    for (int i = 0; i < statement.line_count(); ++i) {
        lumvex::statement_line& line = statement.line_at(i);
        // The first keyword that fits wins and ends the search. An entry barred in the
        // six-category run doesn't stop it, so later keywords are still tried. The search is
        // case-sensitive with lower-case keywords. The cash withdrawal matches none and stays
        // uncategorised in both runs.
        for (const auto& [keyword, category] : categorised)
            if (line.description().find(keyword) != std::string::npos &&
                (ten || std::find(std::begin(tenth_only), std::end(tenth_only), std::string(category)) ==
                            std::end(tenth_only))) {
                line.line_category().set_name(category);
                break;
            }
    }
    // The categories were set directly on the statement's lines, so the views are refreshed before
    // a node is selected.
    window.update_views();
    window.select_node(0, 0, 0);
    const std::string what = show && argc > 2 ? argv[2] : "";
    lumvex::ui::desktop_state state;
    if (what == "recent") {
        const char* const months[] = {"march.csv", "february.csv.tvln", "january.csv", "december.tvln"};
        for (const char* month : months) write_text(dir + "/" + month, sample_statement);
        state.add_recent({QString::fromStdString(dir + "/january.csv"), lumvex::ui::statement_kind::custom});
        state.add_recent({QString::fromStdString(dir + "/december.tvln"), lumvex::ui::statement_kind::categorised});
        state.add_recent({QString::fromStdString(dir + "/march.csv"), lumvex::ui::statement_kind::standard});
        state.add_recent({QString::fromStdString(dir + "/february.csv.tvln"), lumvex::ui::statement_kind::categorised});
        window.set_desktop_state(state);
        // The timers fire only once the event loop runs, in app.exec() below. The File menu opens
        // first, and the second delay gives it time to appear before its submenu is opened.
        QTimer::singleShot(300, &window, [&window] {
            auto* file = window.menuBar()->findChild<QMenu*>("File1");
            window.menuBar()->setActiveAction(file->menuAction());
            QTimer::singleShot(300, file, [file, &window] {
                file->setActiveAction(window.recent_menu()->menuAction());
                // The Right key opens the submenu of the highlighted entry, as it would for a
                // user. sendEvent delivers at once and takes no ownership, so the event can live
                // on the stack.
                QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                QApplication::sendEvent(file, &right);
            });
        });
    } else if (what == "about") {
        QTimer::singleShot(300, &window, [&window] { window.About1Click(); });
    }
    // Takes the larger value in each direction: a hint of 800x500 with a minimum of 640x600 would
    // give 800x600.
    if (minimum) window.resize(window.minimumSizeHint().expandedTo(window.minimumSize()));
    // Stays in the event loop until the application quits, so nothing below runs with --show.
    if (show) return app.exec();
    // A second argument is typed into the search box above the tree.
    if (argc > 2 && argv[2][0] != '-') window.search_box()->setText(QString::fromLocal8Bit(argv[2]));

    // Let the window lay itself out and the charts draw before the grab.
    for (int i = 0; i < 5; ++i) {
        app.processEvents();
        QTimer pause;
        // A repeating timer would stay active and the wait below would never end. Five rounds of
        // 50 ms give about a quarter of a second, with events handled throughout.
        pause.setSingleShot(true);
        pause.start(50);
        while (pause.isActive()) app.processEvents();
    }
    // Renders just this widget and its children, so it needs no visible screen. Menus and dialogs
    // are windows of their own and would not be in it.
    const QPixmap shot = window.grab();
    // The format is named explicitly, so the file is a PNG whatever its extension.
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "lumvex-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    // Nobody closes the window on this path, so the close handler is called directly.
    window.FormClose();
    return 0;
}
