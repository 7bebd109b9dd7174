// Builds each editor window with sample data and saves a picture of it, for a person to look at
// and for the README. Usage: screenshot_editors [output folder]   (default: docs)
// Runs on any Qt platform; QT_QPA_PLATFORM=offscreen needs no display.

#include <QApplication>
#include <QLocale>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fstream>

#include "analysis/program_settings.h"
#include "platform/dates.h"
#include "platform/locations.h"
#include "platform/today.h"
#include "settings/Category_manager.h"
#include "settings/Currency_manager.h"
#include "statement/custom_statement.h"
#include "ui/user_dialogs.h"
#include "ui/view_category_editor.h"
#include "ui/view_currency_selector.h"
#include "statement/calibration.h"
#include "ui/view_custom_statement_configurator.h"
#include "ui/view_financial_vehicles.h"
#include "ui/view_item_editor.h"
#include "ui/view_categorise_review.h"
#include "ui/view_rules_editor.h"
#include "analysis/categorise_rules.h"
#include "analysis/learned_suggestions.h"
#include "analysis/proposals.h"
#include "statement/statement_line.h"
#include "vehicles/Investment_factory.h"
#include "vehicles/Investment_manager.h"
#include "ui/translation.h"

using namespace lumvex;
using namespace lumvex::ui;

namespace {

// Binary mode keeps the line ends as written on each platform. The stream closes on return, so
// code that reads the file next finds it complete.
void write_text(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The type has to be 0, 1 or 2, because the factory's null for other numbers is not checked.
// Values that do not belong to the kind may be passed as 0, since its setters drop them anyway.
void add_vehicle(investment_manager& manager, int type, const char* name, double cost, double value, double date,
                 double contribution, double dividends, double units, double dy, double interest) {
    auto v = create_investment(type);
    v->set_name(name);
    v->set_original_cost(cost);
    v->set_current_value(value);
    v->set_purchase_date(date);
    v->set_contribution(contribution);
    v->set_dividends(dividends);
    v->set_units(units);
    v->set_dividend_yield(dy);
    v->set_interest(interest);
    // Hands the vehicle over to the manager; v is empty afterwards.
    manager.add(std::move(v));
}

// The sample settings: categories, currency, three vehicles and the example calibration.
void write_sample_settings(const std::string& folder) {
    // The file has to exist first, because the vehicle manager's save writes nothing when there is
    // none.
    write_text(settings_path(), "");
    // "Car  Transport" has two spaces. The category editor and the fuel rule further down use the
    // same spelling, and it has to stay the same in all three places.
    save_categories({"Food", "Rent", "Car  Transport", "Entertainment", "Salary", "Medical"});
    save_default_currency("ZAR ");
    investment_manager manager;
    add_vehicle(manager, 0, "Flat in Durban", 800000, 1200000, encode_date(2004, 7, 1), 0.1, 0, 0, 0, 0);
    add_vehicle(manager, 1, "Top 40 index fund", 25000, 31250.5, encode_date(2005, 2, 14), 0.2, 1200, 1500, 3.8, 0);
    add_vehicle(manager, 2, "Money market", 10000, 10000, encode_date(2006, 11, 30), 0.125, 0, 0, 0, 7.25);
    manager.save();
    custom_statement calibration{std::string()};
    // Rows and columns count from 0. Row 0 is the heading, so 1 to 8 are the eight transactions,
    // with the date in column 0 and the amount in column 2.
    calibration.set_line_start(1);
    calibration.set_line_end(8);
    calibration.set_date_col(0);
    calibration.set_amount_col(2);
    // Character positions count from 1 and include both ends: in 15/03/2007 the day is 1 to 2, the
    // month 4 to 5 and the year 7 to 10.
    calibration.set_day_span(1, 2);
    calibration.set_month_span(4, 5);
    calibration.set_year_span(7, 10);
    calibration.set_description_col(0, 1);
    calibration.save_calibration();
    write_text(folder + "/my_bank_march_2007.csv",
               "Date,Description,Amount,Balance\n"
               "15/03/2007,Groceries,-45.30,980.15\n"
               "16/03/2007,Rent March,-500.00,480.15\n"
               "18/03/2007,Fuel,-320.75,159.40\n"
               "20/03/2007,Salary,8500.00,8659.40\n"
               "22/03/2007,\"Cinema, Main St\",-85.00,8574.40\n"
               "25/03/2007,Pharmacy,-120.40,8454.00\n"
               "28/03/2007,Restaurant,-310.00,8144.00\n"
               "30/03/2007,Bank charges,-35.50,8108.50\n");
}

// Lets the window system draw for a while.
void settle(int ms) {
    // A local event loop keeps handling events while the time passes; a plain sleep would block
    // the drawing it waits for.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shows the window itself and hides it at the end, so a caller who goes on working with the window
// may have to show it again. A failed save is printed and returned but does not stop the program.
bool save_picture(QWidget& window, const QString& path) {
    window.show();
    // show() only queues the layout and paint events, and handling one may queue more, hence
    // several rounds before the picture is taken.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "saved" : "FAILED", qPrintable(path));
    // On a real display server the screen is captured as well, as the user would see it.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        settle(300);
        QString screen_path = path;
        screen_path.replace(QLatin1String(".png"), QLatin1String("_screen.png"));
        // Window id 0 stands for the whole screen, so this picture includes the frame and whatever
        // else is visible.
        const bool screen_ok = QGuiApplication::primaryScreen()->grabWindow(0).save(screen_path);
        std::printf("%s %s\n", screen_ok ? "saved" : "FAILED", qPrintable(screen_path));
        // Combines the results, so a good screen capture cannot cover up a failed window picture.
        ok &= screen_ok;
    }
    window.hide();
    return ok;
}

}  // namespace

// The order matters: the sample folder, the date and the settings are in place before the first
// window is built, so the pictures do not depend on the user's own settings or on the day. The
// windows are then built one after another on the same settings object, and later ones see what
// was saved for them in between.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // In the system's language, as the program picks it (LANGUAGE=de, LANG=af_ZA.UTF-8).
    lumvex::ui::program_translation translation;
    translation.load(lumvex::ui::resolve_language({}, QLocale::system().uiLanguages()),
                     lumvex::ui::translations_folder(QCoreApplication::applicationDirPath()));
    translation.install_on_application();
    // Made absolute here because the working directory changes further down. A relative "docs"
    // would then point into the temporary folder and vanish with it.
    const QString out_dir = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs")).absolutePath();
    QDir().mkpath(out_dir);

    // The folder is deleted when this object goes, so it has to live until main returns.
    QTemporaryDir temp;
    if (!temp.isValid()) return 1;
    const std::string folder = temp.path().toStdString();
    set_program_dir(folder);
    set_working_dir(folder);
    // The last day of the month that the sample statements cover, so the pictures come out the
    // same on any day.
    pin_today(encode_date(2007, 3, 31));
    write_sample_settings(folder);

    qt_user_dialogs dialogs;
    // The settings as the program holds them, read once the sample files are written.
    program_settings settings;
    settings.load();
    // Gathers the results of the pictures. One failure does not keep the others from being tried,
    // but it makes the exit code 1.
    bool ok = true;

    Tform_category_editor categories(dialogs, settings);
    // Widgets are found by object name, here and below. findChild gives null for a name that does
    // not exist, so renaming a widget in a window has to be followed here.
    categories.findChild<QLineEdit*>("category")->setText("Car  Transport");
    categories.show();
    categories.findChild<QListWidget*>("categories")->setCurrentRow(2);
    ok &= save_picture(categories, out_dir + "/category_editor.png");

    Tform_financial_vehicles vehicles(dialogs, settings);
    vehicles.show();
    vehicles.findChild<QListWidget*>("vehicles")->setCurrentRow(1);
    ok &= save_picture(vehicles, out_dir + "/financial_vehicles.png");

    Tform_currency_selector currency(dialogs, settings);
    ok &= save_picture(currency, out_dir + "/currency_selector.png");

    Tform_custom_statement_configurator configurator(dialogs, settings);
    configurator.show();
    // Relative to the sample folder, so the picture shows no temporary path.
    QDir::setCurrent(temp.path());
    configurator.findChild<QLineEdit*>("filename")->setText(QStringLiteral("my_bank_march_2007.csv"));
    // Calls the handler directly, which loads the preview without a simulated mouse click.
    configurator.btn_viewClick();
    ok &= save_picture(configurator, out_dir + "/configurator.png");

    // A German export with semicolons under a profile of its own, beside the cheque account's.
    write_text(folder + "/giro_maerz_2024.csv",
               "Buchungstag;Empfaenger;Verwendungszweck;Betrag;Saldo\n"
               "01.03.2024;Hausverwaltung Mueller;Miete Maerz;-1.234,56;3.765,44\n"
               "04.03.2024;Arbeitgeber AG;Gehalt Maerz;3.100,00;6.865,44\n"
               "06.03.2024;REWE Markt;Einkauf;-87,45;6.777,99\n"
               "11.03.2024;Stadtwerke;Strom und Gas;-142,00;6.635,99\n"
               "15.03.2024;Deutsche Bahn;Fahrkarte;-59,90;6.576,09\n"
               "21.03.2024;Apotheke am Markt;;-18,20;6.557,89\n"
               "28.03.2024;Sportverein;Beitrag;-25,00;6.532,89\n"
               "Endsaldo;;;;6.532,89\n");
    {
        // Repeats the positions that write_sample_settings stored, so the cheque account's profile
        // still fits the March 2007 sample.
        calibration cheque;
        cheque.line_start = 1;
        cheque.line_end = 8;
        cheque.amount_col = 2;
        cheque.day_begin = 1, cheque.day_end = 2, cheque.month_begin = 4, cheque.month_end = 5;
        cheque.year_begin = 7, cheque.year_end = 10;
        cheque.description_col[0] = 1;
        calibration giro = calibration::new_profile();
        // Skips the heading. The closing row below leaves out the last line, "Endsaldo", which is
        // a balance and not a transaction.
        giro.line_start = 1;
        giro.closing_rows = 1;
        giro.field_separator = ';';
        giro.date_pattern = "dd.MM.yyyy";
        // Column 3, counted from 0, is Betrag. With a comma for decimals and a point for
        // thousands, "-1.234,56" means -1234.56.
        giro.amount_col = 3;
        giro.decimal_separator = ',';
        giro.thousands_separator = '.';
        // The description is put together from two columns, Empfaenger and Verwendungszweck; the
        // -1 entries name no column.
        giro.description_col = {1, 2, -1, -1, -1};
        // Passes the giro calibration twice, once as the current one and once in the list of
        // profiles, under the same name. This has to come before the next window is built, so that
        // it starts with this profile.
        settings.save_calibration(
            {giro,
             "Giro (Sparkasse)",
             {{"Cheque account", cheque}, {"Giro (Sparkasse)", giro}, {"Credit card", calibration::new_profile()}}});
    }
    Tform_custom_statement_configurator giro_window(dialogs, settings);
    giro_window.show();
    giro_window.findChild<QLineEdit*>("filename")->setText(QStringLiteral("giro_maerz_2024.csv"));
    giro_window.btn_viewClick();
    ok &= save_picture(giro_window, out_dir + "/configurator_semicolon.png");
    // Each page of the options and the preview.
    if (auto* pages = giro_window.findChild<QTabWidget*>("option_pages")) {
        // Used as parts of the file names, in the order of the tabs. A page moved in the window
        // needs its name moved here.
        const char* const names[] = {"reading", "amounts", "dates", "preview"};
        // Stops at the page count or at four, whichever comes first, so a fifth page cannot read
        // past the names.
        for (int i = 0; i < pages->count() && i < 4; ++i) {
            pages->setCurrentIndex(i);
            ok &= save_picture(giro_window, out_dir + "/configurator_page_" + names[i] + ".png");
        }
        pages->setCurrentIndex(0);
    }

    Tform_item_editor item(dialogs, settings);
    // The line is filled before save_picture, since that call is what shows the window.
    item.edited_line.set_date(encode_date(2007, 3, 15));
    item.edited_line.set_description("groceries ");
    item.edited_line.line_category().set_name("food");
    item.edited_line.set_amount(-45.3);
    ok &= save_picture(item, out_dir + "/item_editor.png");

    // The rules window and the review, over a month of sample lines and what earlier months taught.
    std::vector<statement_line> month;
    // Dates the line in March 2007 and gives it the category "undefined", so that the lines are
    // still open when propose_undefined goes through them for the review.
    const auto add = [&](int day, double amount, const char* description) {
        statement_line line;
        line.set_date(encode_date(2007, 3, static_cast<std::uint16_t>(day)));
        line.set_amount(amount);
        line.set_description(description);
        line.line_category().set_name("undefined");
        month.push_back(line);
    };
    add(1, 8500, "salary acme holdings mar 2007");
    add(2, -500, "ib payment to landlord ref ab12cd34");
    add(3, -645.3, "pos purchase woolworths sandton 4587 1234 03 mar");
    add(5, -320.75, "pos purchase engen rivonia 4587 1234 05 mar");
    add(8, -199, "debit order netflix com 0012345678");
    add(10, -412.1, "pos purchase woolworths rosebank 4587 1234 10 mar");
    add(12, -85, "pos purchase ster kinekor cresta 4587 1234 12 mar");
    add(15, -230, "pos purchase takealot com 4587 1234 15 mar");
    add(18, -120.4, "pos purchase dischem menlyn 4587 1234 18 mar");
    add(20, -264.5, "pos purchase spur cresta 4587 1234 20 mar");
    // Nothing like it is among the earlier lines below, so only the rule for "cafe" speaks for a
    // category.
    add(22, -310, "pos purchase blue crane cafe 4587 1234 22 mar");
    add(25, -280.5, "pos purchase engen sandton 4587 1234 25 mar");
    std::vector<categorise_rule> rules(4);
    rules[0] = {match_kind::whole_word, "salary", amount_sign::income, {}, {}, "Salary"};
    // The ^ ties the pattern to the start of the description: "ib payment to landlord ref
    // ab12cd34" fits, while the same words further inside a text would not.
    rules[1] = {match_kind::regular_expression, "^ib payment to landlord", amount_sign::expense, {}, {}, "Rent"};
    // Found in two of the sample lines, Rivonia with -320.75 and Sandton with -280.5.
    rules[2] = {match_kind::contains, "engen", amount_sign::expense, {}, 2000.0, "Car  Transport"};
    // A category the list does not hold: marked in the rules window and in the review.
    rules[3] = {match_kind::whole_word, "cafe", amount_sign::expense, {}, {}, "Eating out"};
    // Saved before the rules window is built on these settings. The review further down gets the
    // same rules from the vector.
    settings.save_rules(rules);
    learned_memory memory;
    std::vector<learned_line> earlier;
    // Six lines from 1 to 6 February, with amounts running from -420 to -670 in steps of 50.
    for (int i = 0; i < 6; ++i)
        earlier.push_back({encode_date(2007, 2, 1 + i), "Food", "pos purchase woolworths sandton", -420.0 - 50 * i});
    // A debit order of January and February, and a restaurant seen once.
    for (int month = 1; month <= 2; ++month)
        earlier.push_back({encode_date(2007, static_cast<std::uint16_t>(month), 8), "Entertainment",
                           "debit order netflix com", -199.0});
    earlier.push_back({encode_date(2007, 2, 20), "Food", "pos purchase spur cresta", -250.0});
    // These and the lines below leave out the amount, so they teach a category by description
    // alone.
    for (int i = 0; i < 2; ++i)
        earlier.push_back({encode_date(2007, 2, 12 + i), "Entertainment", "pos purchase ster kinekor cresta"});
    // The same shop is learned once as Entertainment and once as Food, so what was learned does
    // not agree on one category for it.
    earlier.push_back({encode_date(2007, 2, 14), "Entertainment", "pos purchase takealot com"});
    earlier.push_back({encode_date(2007, 2, 15), "Food", "pos purchase takealot com"});
    for (int i = 0; i < 3; ++i)
        earlier.push_back({encode_date(2007, 2, 16 + i), "Medical", "pos purchase dischem menlyn"});
    memory.add("february.tvln", earlier);
    // The review loads this file again instead of using the object, so its picture also depends on
    // the saved form being readable.
    save_learned(learned_file_path(settings_path()), memory);

    Tform_rules_editor rules_window(dialogs, settings);
    rules_window.set_lines(month);
    rules_window.show();
    // Rows count from 0, so this is the third rule, the one for "engen".
    rules_window.select_row(2);
    // The matches have to be there before the picture is taken, here and again for the new rule
    // below.
    rules_window.wait_for_matches();
    ok &= save_picture(rules_window, out_dir + "/rules_editor.png");
    // A new rule before its category is chosen: the lines it would take, and which an earlier
    // rule takes first.
    rules_window.show();
    // save_picture has hidden the window, so it was shown again first. Row -1 selects none of the
    // saved rules, which leaves the fields free for a new one.
    rules_window.select_row(-1);
    // Occurs in nine of the twelve lines. Three of these also fit a saved rule, two by "engen" and
    // one by "cafe".
    rules_window.match_text()->setText(QStringLiteral("pos purchase"));
    rules_window.rule_category()->setCurrentText(QString());
    rules_window.wait_for_matches();
    ok &= save_picture(rules_window, out_dir + "/rules_editor_new_rule.png");
    rules_window.set_lines({});

    Tform_categorise_review review(dialogs);
    const auto proposals = propose_undefined(month, rule_set(rules),
                                             learned_index(load_learned(learned_file_path(settings_path())).memory),
                                             load_default_currency());
    // The proposals were worked out from month, so the same unchanged list has to be passed along
    // with them.
    review.set_proposals(proposals, month, load_categories());
    ok &= save_picture(review, out_dir + "/categorise_review.png");

    return ok ? 0 : 1;
}
