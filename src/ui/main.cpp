// The program: the command line, the application, the regional settings and settings locations
// handed to the core, the six windows, the message loop.

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/locations.h"
#include "platform/regional.h"
#include "ui/app_identity.h"
#include "ui/command_line.h"
#include "ui/desktop_state.h"
#include "ui/remembering_dialogs.h"
#include "ui/system_regional.h"
#include "ui/translation.h"
#include "ui/user_dialogs.h"
#include "ui/view_category_editor.h"
#include "ui/view_currency_selector.h"
#include "ui/view_custom_statement_configurator.h"
#include "ui/view_financial_vehicles.h"
#include "ui/view_item_editor.h"
#include "ui/view_main.h"
#include "ui/qt_text.h"

namespace {

// Shows an error that escapes an event handler in the error box; the program goes on. Commands
// catch their own errors, so this is the last line only.
class lumvex_application : public QApplication {
public:
    lumvex_application(int& argc, char** argv, lumvex::ui::user_dialogs& dialogs)
        : QApplication(argc, argv), dialogs_(dialogs) {}

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            dialogs_.show_error(activeWindow(), lumvex::ui::to_qt(lumvex::out_of_memory_message()));
        } catch (const std::exception& e) {
            dialogs_.show_error(activeWindow(), lumvex::ui::to_qt(e.what()));
        } catch (...) {
            dialogs_.show_error(activeWindow(), QString());
        }
        return false;
    }

private:
    lumvex::ui::user_dialogs& dialogs_;
};

void print(FILE* to, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
}

int exit_code = 0;

// --help, --version and a bad command line end the program before any window, so that they need
// no display: true when the program is to end with exit_code.
bool bad_or_done(const lumvex::ui::command_line& line) {
    if (line.help) {
        print(stdout, lumvex::ui::help_text());
    } else if (line.version) {
        print(stdout, lumvex::ui::version_text());
    } else if (!line.error.isEmpty()) {
        print(stderr, QStringLiteral("lumvex: %1\n").arg(line.error) +
                          QCoreApplication::translate("Command line", "Try 'lumvex --help' for more information.") +
                          QLatin1Char('\n'));
        exit_code = 2;
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    lumvex::ui::set_application_identity();
    QStringList raw;
    for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
    if (bad_or_done(lumvex::ui::parse_command_line(raw, true))) return exit_code;

    lumvex::ui::qt_user_dialogs qt_dialogs;
    lumvex_application app(argc, argv, qt_dialogs);
    // The language before any text: the one chosen under Preferences, else the system's.
    lumvex::ui::desktop_state state(lumvex::ui::desktop_state::default_file());
    lumvex::ui::program_translation translation;
    translation.load(lumvex::ui::resolve_language(state.language(), QLocale::system().uiLanguages()),
                     lumvex::ui::translations_folder(QCoreApplication::applicationDirPath()));
    translation.install_on_application();
    // Qt has taken its own options out by now.
    const lumvex::ui::command_line line = lumvex::ui::parse_command_line(QCoreApplication::arguments());
    if (bad_or_done(line)) return exit_code;
    QApplication::setWindowIcon(lumvex::ui::application_icon());
    try {
        lumvex::set_regional(lumvex::ui::system_regional_settings());
        lumvex::use_settings_locations(lumvex::ui::program_settings_locations());
        if (line.settings) lumvex::set_settings_file(line.settings->toStdString());
        // Every file dialog opens where it last chose a file.
        lumvex::ui::remembering_dialogs dialogs(qt_dialogs, state);

        // Created once, in this order; the main window is the first and so the application's.
        lumvex::ui::Tform_main form_main(dialogs);
        auto* form_category_editor = new lumvex::ui::Tform_category_editor(dialogs, form_main.settings(), &form_main);
        auto* form_financial_vehicles =
            new lumvex::ui::Tform_financial_vehicles(dialogs, form_main.settings(), &form_main);
        auto* form_custom_statement_configurator =
            new lumvex::ui::Tform_custom_statement_configurator(dialogs, form_main.settings(), &form_main);
        auto* form_currency_selector =
            new lumvex::ui::Tform_currency_selector(dialogs, form_main.settings(), &form_main);
        auto* form_item_editor = new lumvex::ui::Tform_item_editor(dialogs, form_main.settings(), &form_main);
        form_main.set_editors({form_category_editor, form_financial_vehicles, form_custom_statement_configurator,
                               form_currency_selector, form_item_editor});
        form_main.set_desktop_state(state);
        form_main.show();
        // Once the window is up, so that the load's messages have it behind them.
        if (line.statement)
            QTimer::singleShot(0, &form_main, [&form_main, &line] { form_main.load_statement_file(*line.statement); });
        app.exec();
    } catch (const std::exception& e) {
        qt_dialogs.show_error(nullptr, lumvex::ui::to_qt(e.what()));
    } catch (...) {
        qt_dialogs.show_error(nullptr, QString());
    }
    return 0;
}
