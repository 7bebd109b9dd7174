// The main window's commands on the loaded statement: categorising, commenting, finding the next
// undefined line, saving the advice, removing a line and clearing the statement.

#include <QAction>
#include <QTreeView>

#include "analysis/projector.h"
#include "platform/dates.h"
#include "platform/safe_file.h"
#include "platform/today.h"
#include "statement/statement_line.h"
#include "ui/category_menu.h"
#include "ui/statement_tree_model.h"
#include "ui/view_main.h"
#include "ui/view_main_commands.h"

namespace lumvex::ui {
using namespace main_commands;

void Tform_main::category_itemClick(QAction* item) {
    run_command(dialogs_, this, [&] {
        statement_line* line = selected_line();
        if (!line || !item) return;
        line->line_category().set_name(to_std(menu_item_caption(*item)));
        unsaved_ = true;
        update_views();
    });
}

void Tform_main::exclude_itemClick(QAction* item) {
    run_command(dialogs_, this, [&] {
        if (workspace_.utility_count() < 2 || !item) return;
        item->setChecked(!item->isChecked());
        const std::string hint = to_std(menu_item_hint(*item));
        if (item->isChecked())
            workspace_.the_projector().add_exclusion(hint);
        else
            workspace_.the_projector().remove_exclusion(hint);
        workspace_.refresh();
        flush_outputs();
    });
}

void Tform_main::make_commentClick() {
    run_command(dialogs_, this, [&] {
        if (!selected_line()) return;
        const std::optional<QString> text =
            dialogs_.input(this, "Comment item", "What comment would you like to add to this item?", QString());
        if (!text) return;
        // The input box is modal, but the line is looked up again all the same.
        statement_line* line = selected_line();
        if (!line) return;
        line->set_comment(to_std(*text));
        unsaved_ = true;
        update_views();
    });
}

void Tform_main::select_next_undefined_linkClick() {
    run_command(dialogs_, this, [&] {
        for (int r = 0; r < model_->root_count(); ++r) {
            const QModelIndex root = model_->node(r);
            for (int c = 0; c < model_->rowCount(root); ++c) {
                const QModelIndex category = model_->index(c, 0, root);
                if (model_->text(category) == QLatin1String("undefined")) {
                    tree_->setCurrentIndex(category);
                    tree_->scrollTo(category);
                    return;
                }
            }
        }
        dialogs_.information(this, "No more undefined categories were found");
    });
}

void Tform_main::save_advice_linkClick() {
    run_command(dialogs_, this, [&] {
        const civil_date d = decode_date(today());
        const QString proposed = QString::asprintf("%d%d%d_advice.txt", d.year, d.month, d.day);
        const std::optional<QString> chosen =
            dialogs_.save_file(this, {"Save Advice", "Text File (*.txt)", "txt", proposed});
        if (!chosen) return;
        std::string content;
        for (const std::string& line : advice_port_->lines()) {
            content += line;
            content += "\r\n";
        }
        replace_file(to_std(*chosen), content);
        dialogs_.information(this, "Your advice has been saved to " + *chosen);
    });
}

void Tform_main::Remove1Click() {
    run_command(dialogs_, this, [&] {
        if (!selected_line()) return;
        if (!dialogs_.confirm(this, "Are you sure you want to remove this line", confirm_title)) return;
        statement_line* line = selected_line();
        if (!line) return;
        workspace_.statement()->remove_line(*line);
        unsaved_ = true;
        update_views();
        dialogs_.information(this, "Line was removed");
    });
}

void Tform_main::Clear1Click() {
    run_command(dialogs_, this, [&] {
        bank_statement* statement = workspace_.statement();
        if (!statement) {
            dialogs_.information(this, no_statement_message);
            return;
        }
        if (!dialogs_.confirm(this, "Are you sure you want to clear this statement", confirm_title)) return;
        statement->clear_lines();
        unsaved_ = true;
        update_views();
        dialogs_.information(this, "Statement has been cleared");
        const civil_date d = decode_date(today());
        statement->set_file_name(QString::asprintf("custom_%d%d%d", d.day, d.month, d.year).toStdString());
    });
}

}  // namespace lumvex::ui
