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
        if (lines.empty() || !item) return;
        show_change(session_->set_category(lines, from_qt(menu_item_caption(*item))));
        select_lines(lines);
    });
}

void Tform_main::exclude_itemClick(QAction* item) {
    run_command(dialogs_, this, [&] {
        if (!session_->can_exclude() || !item) return;
        const std::string category = from_qt(menu_item_hint(*item));
        session_->set_excluded(category, !session_->is_excluded(category));
        item->setChecked(session_->is_excluded(category));
        session_->refresh();
        flush_outputs();
    });
}

void Tform_main::make_commentClick() {
    run_command(dialogs_, this, [&] {
        if (selected_line_indices().empty()) return;
        // The box opens with the comment the selected lines share, so that Ok on it erases nothing.
        const std::optional<QString> text =
            dialogs_.input(this, to_qt(texts::comment_caption()), to_qt(texts::comment_prompt()),
                           to_qt(session_->shared_comment(selected_line_indices())));
        if (!text) return;
        // The input box is modal, but the selection is looked up again all the same.
        const std::vector<int> lines = selected_line_indices();
        show_change(session_->set_comment(lines, from_qt(*text)));
        select_lines(lines);
    });
}

void Tform_main::select_next_undefined_linkClick() {
    run_command(dialogs_, this, [&] {
        const std::optional<std::pair<int, int>> undefined =
            statement_session::first_undefined(session_->workspace().tree(), searching() ? &search_view_ : nullptr);
        const QModelIndex category = undefined ? model_->node(undefined->first, undefined->second) : QModelIndex();
        if (!category.isValid()) {
            dialogs_.information(this, to_qt(texts::no_more_undefined()));
            return;
        }
        // Its first line comes into view too, and the keys go to the tree, so that the line can be
        // categorised at once.
        tree_->setCurrentIndex(category);
        const QModelIndex first_line = model_->index(0, 0, category);
        if (first_line.isValid()) tree_->scrollTo(first_line);
        tree_->scrollTo(category);
        tree_->setFocus(Qt::OtherFocusReason);
    });
}

void Tform_main::save_advice_linkClick() {
    run_command(dialogs_, this, [&] {
        const std::optional<QString> chosen =
            dialogs_.save_file(this, {to_qt(texts::save_advice_caption()), to_qt(texts::text_filter()), "txt",
                                      to_qt(statement_session::advice_file_name())});
        if (!chosen) return;
        dialogs_.information(this, to_qt(session_->save_advice(from_qt(*chosen))));
    });
}

void Tform_main::Remove1Click() {
    run_command(dialogs_, this, [&] {
        const std::vector<int> lines = selected_line_indices();
        if (lines.empty()) return;
        const auto count = static_cast<long long>(lines.size());
        const bool several = lines.size() > 1;
        if (!dialogs_.confirm(
                this, several ? to_qt(texts::remove_lines_question(count)) : to_qt(texts::remove_line_question()),
                confirm_title()))
            return;
        show_change(session_->remove_lines(lines));
        dialogs_.information(this, several ? to_qt(texts::lines_removed(count)) : to_qt(texts::line_removed()));
    });
}

void Tform_main::Clear1Click() {
    run_command(dialogs_, this, [&] {
        if (!session_->loaded()) {
            dialogs_.information(this, no_statement_message());
            return;
        }
        if (!may_discard(to_qt(texts::save_before_clearing_question()))) return;
        if (!dialogs_.confirm(this, to_qt(texts::clear_statement_question()), confirm_title())) return;
        session_->clear();
        update_views();
        dialogs_.information(this, to_qt(texts::statement_cleared()));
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
