// The main window's commands on the loaded statement: categorising, commenting, finding the next
// undefined line, saving the advice, removing a line, clearing the statement, and taking an edit
// back or doing it again.

#include <QAction>

#include "platform/errors.h"
#include "ui/category_menu.h"
#include "ui/statement_tree_model.h"
#include "ui/statement_tree_view.h"
#include "ui/view_main.h"
#include "ui/view_main_commands.h"

namespace lumvex::ui {
using namespace main_commands;

void Tform_main::category_itemClick(QAction* item) {
    run_command(dialogs_, this, [&] {
        const std::vector<int> lines = selected_line_indices();
        if (lines.size() > 1 && item) {
            statement_change change;
            {
                // Several selected lines are one edit: one Undo takes them all back.
                statement_session::compound_edit edit(*session_, std::string(texts::categorise_edit));
                for (const int line : lines) session_->set_category(line, from_qt(menu_item_caption(*item)));
                change = edit.change();
            }
            show_change(change);
            select_lines(lines);
            return;
        }
        const std::optional<int> line = selected_line_index();
        if (!line || !item) return;
        show_change(session_->set_category(*line, from_qt(menu_item_caption(*item))));
    });
}

void Tform_main::exclude_itemClick(QAction* item) {
    run_command(dialogs_, this, [&] {
        if (!session_->can_exclude() || !item) return;
        item->setChecked(!item->isChecked());
        session_->set_excluded(from_qt(menu_item_hint(*item)), item->isChecked());
        session_->refresh();
        flush_outputs();
    });
}

void Tform_main::make_commentClick() {
    run_command(dialogs_, this, [&] {
        const statement_line* selected = selected_line();
        if (!selected) return;
        // The box opens with the comment the line has (all the selected lines, when they share
        // it), so that Ok on it erases nothing.
        std::string present = selected->comment();
        for (const int line : selected_line_indices())
            if (session_->statement()->line_at(line).comment() != present) {
                present.clear();
                break;
            }
        const std::optional<QString> text =
            dialogs_.input(this, to_qt(texts::comment_caption), to_qt(texts::comment_prompt), to_qt(present));
        if (!text) return;
        if (const std::vector<int> lines = selected_line_indices(); lines.size() > 1) {
            statement_change change;
            {
                statement_session::compound_edit edit(*session_, std::string(texts::comment_edit));
                for (const int line : lines) session_->set_comment(line, from_qt(*text));
                change = edit.change();
            }
            show_change(change);
            select_lines(lines);
            return;
        }
        // The input box is modal, but the line is looked up again all the same.
        const std::optional<int> line = selected_line_index();
        if (!line) return;
        show_change(session_->set_comment(*line, from_qt(*text)));
    });
}

void Tform_main::select_next_undefined_linkClick() {
    run_command(dialogs_, this, [&] {
        for (int r = 0; r < model_->root_count(); ++r) {
            const QModelIndex root = model_->node(r);
            for (int c = 0; c < model_->rowCount(root); ++c) {
                const QModelIndex category = model_->index(c, 0, root);
                if (model_->text(category) ==
                    QLatin1String(bank_statement::undefined_name.data(),
                                  static_cast<qsizetype>(bank_statement::undefined_name.size()))) {
                    // Its first line comes into view too, and the keys go to the tree, so that the
                    // line can be categorised at once.
                    tree_->setCurrentIndex(category);
                    const QModelIndex first_line = model_->index(0, 0, category);
                    if (first_line.isValid()) tree_->scrollTo(first_line);
                    tree_->scrollTo(category);
                    tree_->setFocus(Qt::OtherFocusReason);
                    return;
                }
            }
        }
        dialogs_.information(this, to_qt(std::string(texts::no_more_undefined)));
    });
}

void Tform_main::save_advice_linkClick() {
    run_command(dialogs_, this, [&] {
        const std::optional<QString> chosen = dialogs_.save_file(
            this, {"Save Advice", "Text File (*.txt)", "txt", to_qt(statement_session::advice_file_name())});
        if (!chosen) return;
        dialogs_.information(this, to_qt(session_->save_advice(from_qt(*chosen))));
    });
}

void Tform_main::Remove1Click() {
    run_command(dialogs_, this, [&] {
        if (!selected_line()) return;
        if (const std::vector<int> lines = selected_line_indices(); lines.size() > 1) {
            const QString count = QString::number(lines.size());
            if (!dialogs_.confirm(this, "Are you sure you want to remove these " + count + " lines", confirm_title))
                return;
            {
                // From the last, so that every index still names its line.
                statement_session::compound_edit edit(*session_, std::string(texts::remove_edit));
                for (auto at = lines.rbegin(); at != lines.rend(); ++at) session_->remove_line(*at);
            }
            update_views();
            dialogs_.information(this, count + " lines were removed");
            return;
        }
        if (!dialogs_.confirm(this, to_qt(texts::remove_line_question), confirm_title)) return;
        const std::optional<int> line = selected_line_index();
        if (!line) return;
        show_change(session_->remove_line(*line));
        dialogs_.information(this, to_qt(std::string(texts::line_removed)));
    });
}

void Tform_main::Clear1Click() {
    run_command(dialogs_, this, [&] {
        if (!session_->loaded()) {
            dialogs_.information(this, no_statement_message);
            return;
        }
        if (!may_discard("Save the categorised statement before clearing it?")) return;
        if (!dialogs_.confirm(this, to_qt(texts::clear_statement_question), confirm_title)) return;
        session_->clear();
        update_views();
        dialogs_.information(this, to_qt(std::string(texts::statement_cleared)));
    });
}

void Tform_main::Undo1Click() {
    run_command(dialogs_, this, [&] {
        if (session_->can_undo()) show_change(session_->undo());
    });
}

void Tform_main::Redo1Click() {
    run_command(dialogs_, this, [&] {
        if (session_->can_redo()) show_change(session_->redo());
    });
}

}  // namespace lumvex::ui
