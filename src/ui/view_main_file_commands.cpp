// The main window's File commands: loading and saving statements, the about box, and leaving.

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include "platform/errors.h"
#include "statement/custom_statement.h"
#include "statement/standard_statement.h"
#include "ui/view_main.h"
#include "ui/view_main_commands.h"

namespace lumvex::ui {
using namespace main_commands;
namespace {

const QString uncategorised_loaded = QStringLiteral("Uncatogorised statement has been loaded");
const QString csv_filter = QStringLiteral("Comma Seperated File (*.csv)");

// A file the user chose that is there but cannot be read is an error; a missing one reads as an
// empty statement, as the readers have it.
void check_readable(const std::string& path) {
    const QString name = to_q(path);
    QFileInfo info(name);
    if (!info.exists()) return;
    QFile file(name);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) throw open_error(path);
}

}  // namespace

void Tform_main::fill_statement(bank_statement& statement, void (*fill)(bank_statement&), const QString& success) {
    const bool filled = run_command(dialogs_, this, [&] { fill(statement); });
    if (filled) dialogs_.information(this, success);
    // After a failed read too: the views show what was read and let go of the old statement.
    update_views();
}

void Tform_main::load_comma_separated(const file_request& request, bool custom) {
    const std::optional<QString> chosen = dialogs_.open_file(this, request);
    if (!chosen) return;
    const std::string path = to_std(*chosen);
    check_readable(path);
    std::unique_ptr<bank_statement> statement;
    if (custom)
        statement = create_custom_statement(path);
    else
        statement = create_standard_statement(path);
    bank_statement& loaded = replace_statement(std::move(statement));
    fill_statement(
        loaded,
        [](bank_statement& s) {
            s.read_rows();
            s.convert_rows();
        },
        uncategorised_loaded);
}

void Tform_main::Loadoriginalstatement1Click() {
    run_command(dialogs_, this, [&] {
        load_comma_separated({"Load bank statement", csv_filter, "csv", QString()}, false);
    });
}

void Tform_main::Loadcustomstatement1Click() {
    run_command(dialogs_, this, [&] {
        load_comma_separated({"Load custom bank statement", csv_filter, "csv", QString()}, true);
    });
}

void Tform_main::Loadbinarystatement1Click() {
    run_command(dialogs_, this, [&] {
        const std::optional<QString> chosen =
            dialogs_.open_file(this, {"Load cash flow file", "Cash Flow File (*.tvln)", "tvln", QString()});
        if (!chosen) return;
        const std::string path = to_std(*chosen);
        std::unique_ptr<bank_statement> statement = create_standard_statement(path);
        statement->set_file_name(path);
        check_readable(statement->categorised_path());
        bank_statement& loaded = replace_statement(std::move(statement));
        fill_statement(loaded, [](bank_statement& s) { s.load_categorised(); }, "Binary statement has been loaded");
    });
}

void Tform_main::Saveasbinary1Click() {
    run_command(dialogs_, this, [&] {
        bank_statement* statement = workspace_.statement();
        if (!statement) {
            dialogs_.information(this, no_statement_message);
            return;
        }
        statement->save_categorised();
        unsaved_ = false;
        dialogs_.information(this, "Binary statement was saved");
    });
}

void Tform_main::About1Click() {
    run_command(dialogs_, this, [&] {
        const QString text = QStringLiteral("Lumvex++\n") + "Version " + QStringLiteral(LUMVEX_VERSION) + "\n\n" +
                             "Reads your bank statements, sorts your income and spending into categories, and "
                             "advises you on your budget, your savings and your investments.\n\n" +
                             "Qt version " + QString::fromLatin1(qVersion());
        dialogs_.about(this, "About Lumvex++", text);
    });
}

void Tform_main::Exit1Click() {
    run_command(dialogs_, this, [&] { close(); });
}

}  // namespace lumvex::ui
