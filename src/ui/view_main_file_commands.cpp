// The main window's File commands: loading and saving statements, the about box, and leaving.

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QtGlobal>

#include "platform/version.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "statement/bank_statement.h"
#include "statement/calibration.h"
#include "statement/custom_statement.h"
#include "statement/exchange_statement.h"
#include "statement/layout_detection.h"
#include "statement/qif_statement.h"
#include "statement/statement_kinds.h"
#include "platform/read_file.h"
#include "ui/view_custom_statement_configurator.h"
#include "platform/errors.h"
#include "ui/app_identity.h"
#include "ui/load_progress.h"
#include "ui/view_main.h"
#include "ui/view_main_commands.h"

namespace lumvex::ui {
using namespace main_commands;
namespace {}  // namespace

// Carries out the File menu's commands on the session's statement. Loads started by kind, by
// detection in open_path or by the configurator all meet in load_path, which asks about unsaved
// work, reads through the session, refreshes the views and then reports. Refused files travel as
// exceptions up to the run_command around each step, and its result tells load_path whether the
// read succeeded. Helpers that throw, such as open_path and load_exchange, therefore have to be
// called from inside a run_command.
void Tform_main::load_statement(statement_kind kind, const file_request& request) {
    const std::optional<QString> chosen = dialogs_.open_file(this, request);
    if (!chosen) return;
    load_path(kind, from_qt(*chosen));
}

// A calibration passed in as given outranks kind and sends the file to load_custom. Without one,
// kind picks the reader.
void Tform_main::load_path(statement_kind kind, const std::string& path, std::optional<calibration> given) {
    // Work not yet saved is not replaced without a question, even by a load that then fails.
    if (!may_discard(to_qt(texts::save_before_loading_question()))) return;
    // A custom statement whose heading line is another saved profile's is read with that one if
    // the user says so.
    std::optional<calibration> profile = std::move(given);
    // open_path passes the profile it detected, so the question is put only to callers that
    // brought none. If the user declines the offer, profile stays empty and session_->load reads
    // the file as custom.
    if (kind == statement_kind::custom && !profile) {
        if (!run_command(dialogs_, this, [&] { profile = offered_profile(path); })) return;
    }
    // Kept only to compare addresses after the load. It must not be dereferenced then, since the
    // load may have replaced the statement.
    const bank_statement* before = session_->statement();
    std::string success;
    load_progress progress(this, QFileInfo(to_qt(path)).fileName());
    progress.step(0, 3, to_qt(texts::reading_statement()));
    const bool filled = run_command(dialogs_, this, [&] {
        // These three formats can stop on a question for the user, which load_exchange asks. The
        // other kinds go straight to the session.
        const bool exchange =
            kind == statement_kind::ofx || kind == statement_kind::qif || kind == statement_kind::camt;
        success = profile    ? session_->load_custom(path, *profile)
                  : exchange ? load_exchange(kind, path)
                             : session_->load(kind, path);
    });
    // Rows dated 31/12/9999 for want of a readable date are named with the success.
    if (filled && !session_->load_note().empty()) success += "\n\n" + session_->load_note();
    // A load that failed changed nothing: the statement shown before stays with its views.
    if (filled || session_->statement() != before) update_views(&progress);
    // The message waits for the user with no box or wait cursor in the way, over the loaded tree
    // and charts, drawn first.
    progress.pause();
    // The loaded tree and charts get painted here, while clicks and keys stay queued, so that no
    // other command starts in the middle of this one.
    if (filled) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        dialogs_.information(this, to_qt(success));
    }
    progress.resume();
    if (filled) {
        remember_statement(kind == statement_kind::categorised ? session_->statement()->categorised_path() : path,
                           kind);
        // Once the loaded statement is on the screen.
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop after load_path has returned, so it may use members but
            // none of load_path's locals. With the window as the timer's context, the call is
            // dropped if the window is destroyed first.
            read_months();
            prepare_learned();
        });
    }
}

// Loads with an empty choice and lets each failure fill in one field before trying again. A file
// that needs both answers is read three times: once to learn of the accounts, once to learn of the
// date order, and once with both set. More than three passes cannot happen, because a question
// already answered throws.
std::string Tform_main::load_exchange(statement_kind kind, const std::string& path) {
    exchange_choice choice;
    const std::string name = from_qt(QFileInfo(to_qt(path)).fileName());
    // Each question is asked once; a file that still fails says why.
    for (;;) {
        try {
            return session_->load(kind, path, choice);
        } catch (const several_accounts_error& e) {
            if (choice.account) throw;
            std::string listed;
            // The comma goes before every account but the first, so A and B are listed as "A, B".
            for (const std::string& account : e.accounts()) listed += (listed.empty() ? "" : ", ") + account;
            const std::optional<QString> picked =
                dialogs_.input(this, to_qt(texts::choose_account_caption()),
                               to_qt(texts::choose_account_prompt(name, listed)), to_qt(e.accounts().front()));
            // Cancelling passes on the original error, so load_path sees a failed load and leaves
            // out the success message and the recent list.
            if (!picked) throw;
            choice.account = from_qt(picked->trimmed());
        } catch (const date_order_error&) {
            if (choice.date_order) throw;
            // Both answers settle the order: 03/04 is 3 April with day_first and 4 March with
            // month_first.
            choice.date_order =
                dialogs_.confirm(this, to_qt(texts::date_order_question(name)), main_commands::confirm_title())
                    ? day_month_order::day_first
                    : day_month_order::month_first;
        }
    }
}

void Tform_main::Openstatement1Click() {
    run_command(dialogs_, this, [&] {
        const std::optional<QString> chosen = dialogs_.open_file(
            this, {to_qt(texts::open_statement_caption()), to_qt(texts::statement_filter()), "csv", QString()});
        if (!chosen) return;
        open_path(from_qt(*chosen));
    });
}

// Detects the format first and then hands the path to load_path, which has the file read again by
// the matching reader. Nothing is loaded before the format is known.
void Tform_main::open_path(const std::string& path) {
    check_readable(path);
    if (!QFileInfo(to_qt(path)).isFile()) throw open_error(path);
    const told_format told = session_->tell_format(path);
    switch (told.format) {
    case file_format::categorised: load_path(statement_kind::categorised, path); break;
    case file_format::standard: load_path(statement_kind::standard, path); break;
    case file_format::profile: load_path(statement_kind::custom, path, told.profile); break;
    case file_format::ofx: load_path(statement_kind::ofx, path); break;
    case file_format::qif: load_path(statement_kind::qif, path); break;
    case file_format::camt: load_path(statement_kind::camt, path); break;
    case file_format::unknown: propose_calibration(path); break;
    }
}

// Starts the configurator from a layout guessed from the file's bytes and loads the file only if
// the user accepts. The load is given no calibration, so load_path may still offer a matching
// saved profile.
void Tform_main::propose_calibration(const std::string& path) {
    if (!editors_.configurator) return;
    byte_buffer data;
    if (!read_whole_file(path, data)) throw open_error(path);
    // The view borrows the buffer's bytes, so data has to stay alive and unchanged during the
    // call.
    const layout_proposal proposal = propose_layout(std::string_view(data.data(), data.size()));
    editors_.configurator->propose_calibration(to_qt(path), proposal.value);
    if (dialogs_.show_modal(*editors_.configurator) != QDialog::Accepted) {
        dialogs_.information(this, to_qt(texts::calibration_cancelled()));
        return;
    }
    // Read under the calibration just stored.
    load_path(statement_kind::custom, path);
}

// No matching profile and a declined one both come back empty, and load_path treats them alike.
std::optional<calibration> Tform_main::offered_profile(const std::string& path) {
    const std::optional<named_calibration> other = session_->offered_profile(path);
    if (!other) return std::nullopt;
    if (!dialogs_.confirm(this, to_qt(texts::use_matching_profile_question(other->name)),
                          main_commands::confirm_title()))
        return std::nullopt;
    return other->value;
}

// Here and in the two commands below the menu item fixes the kind, with no detection as in
// open_path.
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
        // What was learned gets its index off this thread, ready for the next review.
        prepare_learned();
        // The statement pointer is followed only when one is loaded.
        if (session_->loaded())
            remember_statement(session_->statement()->categorised_path(), statement_kind::categorised);
        dialogs_.information(this, to_qt(saved.message));
        show_warnings(saved.warnings);
    });
}

void Tform_main::About1Click() {
    run_command(dialogs_, this, [&] {
        // qVersion() gives the version of the Qt library in use at run time, which can differ from
        // the one the program was built with.
        const QString text = to_qt(texts::program_caption()) + "\n" + to_qt(texts::about_version(LUMVEX_VERSION)) +
                             "\n\n" + to_qt(texts::about_purpose()) + "\n\n" +
                             to_qt(texts::about_qt_version(qVersion())) + "\n\n" + settings_file_description();
        dialogs_.about(this, to_qt(texts::about_caption()), text);
    });
}

// Closing the window, not quitting the application, sends this through the same close event as the
// window's own close button.
void Tform_main::Exit1Click() {
    run_command(dialogs_, this, [&] { close(); });
}

}  // namespace lumvex::ui
