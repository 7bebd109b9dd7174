// The main window's File commands: loading and saving statements, the about box, and leaving.

#include <QCoreApplication>
#include <QFileInfo>
#include <QtGlobal>

#include "platform/version.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "statement/bank_statement.h"
#include "statement/calibration.h"
#include "statement/custom_statement.h"
#include "platform/errors.h"
#include "ui/app_identity.h"
#include "ui/load_progress.h"
#include "ui/view_main.h"
#include "ui/view_main_commands.h"

namespace lumvex::ui {
using namespace main_commands;
namespace {}  // namespace

void Tform_main::load_statement(statement_kind kind, const file_request& request) {
    const std::optional<QString> chosen = dialogs_.open_file(this, request);
    if (!chosen) return;
    load_path(kind, from_qt(*chosen));
}

void Tform_main::load_path(statement_kind kind, const std::string& path) {
    // Work not yet saved is not replaced without a question, even by a load that then fails.
    if (!may_discard(to_qt(texts::save_before_loading_question()))) return;
    // A custom statement whose heading line is another saved profile's is read with that one if
    // the user says so.
    std::optional<calibration> profile;
    if (kind == statement_kind::custom) {
        if (!run_command(dialogs_, this, [&] { profile = offered_profile(path); })) return;
    }
    const bank_statement* before = session_->statement();
    std::string success;
    load_progress progress(this, QFileInfo(to_qt(path)).fileName());
    progress.step(0, 3, to_qt(texts::reading_statement()));
    const bool filled = run_command(dialogs_, this, [&] {
        success = profile ? session_->load_custom(path, *profile) : session_->load(kind, path);
    });
    // After a failed read too: the views show what was read and let go of the old statement.
    if (filled || session_->statement() != before) update_views(&progress);
    // The message waits for the user with no box or wait cursor in the way, over the loaded tree
    // and charts, drawn first.
    progress.pause();
    if (filled) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        dialogs_.information(this, to_qt(success));
    }
    progress.resume();
    if (filled) {
        remember_statement(kind == statement_kind::categorised ? session_->statement()->categorised_path() : path,
                           kind);
        read_months();
    }
}

std::optional<calibration> Tform_main::offered_profile(const std::string& path) {
    custom_statement active{std::string()};
    active.load_calibration();
    const ini_file ini = ini_file::open(calibration_path());
    const std::vector<named_calibration> profiles = load_profiles(ini);
    const named_calibration* other =
        profile_offered_for(path, active.calibration(), active_profile_name(ini), profiles);
    if (!other) return std::nullopt;
    if (!dialogs_.confirm(this, to_qt(texts::use_matching_profile_question(other->name)),
                          main_commands::confirm_title()))
        return std::nullopt;
    return other->value;
}

void Tform_main::Loadoriginalstatement1Click() {
    run_command(dialogs_, this, [&] {
        load_statement(statement_kind::standard,
                       {to_qt(texts::load_standard_caption()), to_qt(texts::csv_filter()), "csv", QString()});
    });
}

void Tform_main::Loadcustomstatement1Click() {
    run_command(dialogs_, this, [&] {
        load_statement(statement_kind::custom,
                       {to_qt(texts::load_custom_caption()), to_qt(texts::csv_filter()), "csv", QString()});
    });
}

void Tform_main::Loadbinarystatement1Click() {
    run_command(dialogs_, this, [&] {
        load_statement(statement_kind::categorised, {to_qt(texts::load_categorised_caption()),
                                                     to_qt(texts::categorised_filter()), "tvln", QString()});
    });
}

void Tform_main::Saveasbinary1Click() {
    run_command(dialogs_, this, [&] {
        const statement_session::save_result saved = session_->save_categorised();
        update_status();
        if (session_->loaded())
            remember_statement(session_->statement()->categorised_path(), statement_kind::categorised);
        dialogs_.information(this, to_qt(saved.message));
        show_warnings(saved.warnings);
    });
}

void Tform_main::About1Click() {
    run_command(dialogs_, this, [&] {
        const QString text = to_qt(texts::program_caption()) + "\n" + to_qt(texts::about_version(LUMVEX_VERSION)) +
                             "\n\n" + to_qt(texts::about_purpose()) + "\n\n" +
                             to_qt(texts::about_qt_version(qVersion())) + "\n\n" + settings_file_description();
        dialogs_.about(this, to_qt(texts::about_caption()), text);
    });
}

void Tform_main::Exit1Click() {
    run_command(dialogs_, this, [&] { close(); });
}

}  // namespace lumvex::ui
