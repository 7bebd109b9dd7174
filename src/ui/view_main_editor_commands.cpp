// The main window's commands that open an editor window: the configurator, the category editor,
// the financial vehicles, the currency selector, and the item editor for adding and editing lines.

#include "statement/bank_statement.h"
#include "ui/view_category_editor.h"
#include "ui/view_currency_selector.h"
#include "ui/view_custom_statement_configurator.h"
#include "ui/view_financial_vehicles.h"
#include "ui/view_item_editor.h"
#include "platform/errors.h"
#include "ui/view_main.h"
#include "ui/view_main_commands.h"

namespace lumvex::ui {
using namespace main_commands;

void Tform_main::Customstatementconfigurator1Click() {
    run_command(dialogs_, this, [&] {
        if (!editors_.configurator) return;
        const held_settings_changes held(*this);
        if (dialogs_.show_modal(*editors_.configurator) == QDialog::Accepted)
            dialogs_.information(this, to_qt(texts::calibration_set()));
        else
            dialogs_.information(this, to_qt(texts::calibration_cancelled()));
    });
}

void Tform_main::Categoryeditor1Click() {
    run_command(dialogs_, this, [&] {
        if (!editors_.category_editor) return;
        held_settings_changes held(*this);
        if (dialogs_.show_modal(*editors_.category_editor) == QDialog::Accepted) {
            // The menus are built again with no item marked, and the budget shows the new list.
            session_->clear_exclusions();
            held.show();
            follow_renames(editors_.category_editor->renames());
            dialogs_.information(this, to_qt(texts::categories_saved()));
        } else {
            dialogs_.warning(this, to_qt(texts::category_editing_cancelled()));
        }
    });
}

void Tform_main::follow_renames(const std::vector<category_rename>& renames) {
    if (!session_->loaded()) return;
    std::vector<statement_session::renamed_category> used;
    QString names;
    for (const category_rename& rename : renames) {
        if (!session_->carries_category(rename.from)) continue;
        used.push_back({rename.from, rename.to});
        if (!names.isEmpty()) names += QStringLiteral(", ");
        names += to_qt(texts::category_rename_pair(rename.from, rename.to));
    }
    if (used.empty()) return;
    if (!dialogs_.confirm(this, to_qt(texts::follow_rename_question(from_qt(names))), confirm_title())) return;
    session_->rename_categories(used);
    // The lines may be anywhere in the tree: it is built again.
    update_views();
}

void Tform_main::Financialvehicles1Click() {
    run_command(dialogs_, this, [&] {
        if (!editors_.financial_vehicles) return;
        // The advice follows the saved vehicles after the message.
        const held_settings_changes held(*this);
        if (dialogs_.show_modal(*editors_.financial_vehicles) == QDialog::Accepted) {
            dialogs_.information(this, to_qt(texts::vehicles_saved()));
        } else {
            dialogs_.warning(this, to_qt(texts::vehicle_editing_cancelled()));
        }
    });
}

void Tform_main::Currencyselector1Click() {
    run_command(dialogs_, this, [&] {
        if (!editors_.currency_selector) return;
        held_settings_changes held(*this);
        if (dialogs_.show_modal(*editors_.currency_selector) == QDialog::Accepted) {
            // The tree's labels and the advice show the new currency before the message.
            held.show();
            dialogs_.information(this, to_qt(texts::currency_updated()));
        } else
            dialogs_.information(this, to_qt(texts::currency_unchanged()));
    });
}

void Tform_main::Add1Click() {
    run_command(dialogs_, this, [&] {
        if (!session_->loaded()) {
            dialogs_.information(this, no_statement_message());
            return;
        }
        if (!editors_.item_editor) return;
        Tform_item_editor& editor = *editors_.item_editor;
        editor.edited_line.reset();
        // A new line starts at the date of the statement's last line, not at day 0.
        const bank_statement& statement = *session_->statement();
        if (statement.line_count() > 0) editor.edited_line.set_date(statement.lines().back().date());
        if (dialogs_.show_modal(editor) == QDialog::Accepted) {
            show_change(session_->add_line(editor.edited_line));
        } else {
            dialogs_.information(this, to_qt(texts::adding_cancelled()));
        }
    });
}

void Tform_main::Edit1Click() {
    run_command(dialogs_, this, [&] {
        const std::optional<int> line = selected_line_index();
        if (!line || !editors_.item_editor) return;
        Tform_item_editor& editor = *editors_.item_editor;
        editor.edited_line = session_->statement()->line_at(*line);
        if (dialogs_.show_modal(editor) == QDialog::Accepted) {
            // The line keeps its place; it is found by its index, which the modal window left alone.
            show_change(session_->replace_line(*line, editor.edited_line));
        } else {
            dialogs_.information(this, to_qt(texts::editing_cancelled()));
        }
    });
}

}  // namespace lumvex::ui
