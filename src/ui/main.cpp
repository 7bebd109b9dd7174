// The program: the application, the regional settings and settings locations handed to the core,
// the six windows, the message loop.

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <exception>
#include <memory>

#include "platform/locations.h"
#include "platform/regional.h"
#include "ui/user_dialogs.h"
#include "ui/view_category_editor.h"
#include "ui/view_currency_selector.h"
#include "ui/view_custom_statement_configurator.h"
#include "ui/view_financial_vehicles.h"
#include "ui/view_item_editor.h"
#include "ui/view_main.h"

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
        } catch (const std::exception& e) {
            dialogs_.show_error(activeWindow(), QString::fromUtf8(e.what()));
        } catch (...) {
            dialogs_.show_error(activeWindow(), QString());
        }
        return false;
    }

private:
    lumvex::ui::user_dialogs& dialogs_;
};

lumvex::regional_settings system_regional() {
    const QLocale locale = QLocale::system();
    lumvex::regional_settings settings;
    const QString point = locale.decimalPoint();
    // The core works on bytes; a separator outside ASCII falls back to the point.
    if (!point.isEmpty() && point.front().unicode() < 128) settings.decimal_separator = static_cast<char>(point.front().unicode());
    // Qt's short date format uses the same d, M and y tokens as the core.
    settings.short_date_format = locale.dateFormat(QLocale::ShortFormat).toUtf8().toStdString();
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    lumvex::ui::qt_user_dialogs dialogs;
    lumvex_application app(argc, argv, dialogs);
    app.setApplicationDisplayName("Lumvex++");
    try {
        lumvex::set_regional(system_regional());
        lumvex::set_program_dir(QCoreApplication::applicationDirPath().toUtf8().toStdString());
        lumvex::set_working_dir(QDir::currentPath().toUtf8().toStdString());

        // Created once, in this order; the main window is the first and so the application's.
        lumvex::ui::Tform_main form_main(dialogs);
        auto* form_category_editor = new lumvex::ui::Tform_category_editor(dialogs, &form_main);
        auto* form_financial_vehicles = new lumvex::ui::Tform_financial_vehicles(dialogs, &form_main);
        auto* form_custom_statement_configurator =
            new lumvex::ui::Tform_custom_statement_configurator(dialogs, &form_main);
        auto* form_currency_selector = new lumvex::ui::Tform_currency_selector(dialogs, &form_main);
        auto* form_item_editor = new lumvex::ui::Tform_item_editor(dialogs, &form_main);
        form_main.set_editors({form_category_editor, form_financial_vehicles, form_custom_statement_configurator,
                               form_currency_selector, form_item_editor});
        form_main.show();
        app.exec();
    } catch (const std::exception& e) {
        dialogs.show_error(nullptr, QString::fromUtf8(e.what()));
    } catch (...) {
        dialogs.show_error(nullptr, QString());
    }
    return 0;
}
