// The main window's commands for categorising many lines: the review of every undefined line's
// proposal, the rules window, a rule made from a line, and the suggestion in the Categories pop-up.

#include <QAction>
#include <algorithm>
#include <QFont>
#include <QMenu>

#include "analysis/categorise_rules.h"
#include "analysis/description_normaliser.h"
#include "analysis/proposals.h"
#include "platform/locations.h"
#include "statement/bank_statement.h"
#include "statement/statement_line.h"
#include "ui/view_categorise_review.h"
#include "ui/view_main.h"
#include "ui/view_main_commands.h"
#include "ui/view_rules_editor.h"

namespace lumvex::ui {
using namespace main_commands;
namespace {

// The rules as the settings hold them; those that could not be read are reported here.
rule_set current_rules(const program_settings& settings, user_dialogs& dialogs, QWidget* parent, bool report) {
    // Only Categoriseundefined1Click passes report as true. The rule and suggestion commands pass
    // false, so opening the Categories pop-up doesn't raise a warning box about unreadable rules
    // each time.
    if (report && !settings.rule_problems().empty()) {
        QStringList problems;
        for (const auto& p : settings.rule_problems()) problems << to_qt(p);
        dialogs.warning(parent, problems.join('\n'));
    }
    return rule_set(settings.rules());
}

}  // namespace

// Built at first use and then kept, with the window as its parent. Later calls return the same
// editor, which make_ruleClick relies on when it prefills the editor and then has Rules1Click show
// it.
Tform_rules_editor& Tform_main::rules_editor() {
    if (!rules_editor_) rules_editor_ = new Tform_rules_editor(dialogs_, settings(), this);
    return *rules_editor_;
}

Tform_categorise_review& Tform_main::categorise_review() {
    if (!categorise_review_) categorise_review_ = new Tform_categorise_review(dialogs_, this);
    return *categorise_review_;
}

// The reference is to the index that learned_ hands out, so callers use it at once rather than
// store it. A message from the cache is shown as a warning, and the index is still returned.
const learned_index& Tform_main::learned() {
    std::optional<std::string> message;
    const learned_index& index = learned_.get(learned_file_path(settings_path()), message);
    if (message) dialogs_.warning(this, to_qt(*message));
    return index;
}

// Uses the same path as learned(), so that what is prepared here is what learned() asks for later.
void Tform_main::prepare_learned() { learned_.prepare(learned_file_path(settings_path())); }

void Tform_main::Categoriseundefined1Click() {
    run_command(dialogs_, this, [&] {
        if (!session_->loaded()) {
            dialogs_.information(this, no_statement_message());
            return;
        }
        const rule_set rules = current_rules(settings(), dialogs_, this, true);
        const bank_statement& statement = *session_->statement();
        std::vector<proposal> proposals = propose_undefined(statement.lines(), rules, learned(), settings().currency());
        if (proposals.empty()) {
            dialogs_.information(this, to_qt(texts::no_more_undefined()));
            return;
        }
        Tform_categorise_review& review = categorise_review();
        review.set_proposals(std::move(proposals), statement.lines(), settings().categories());
        if (dialogs_.show_modal(review) != QDialog::Accepted) return;
        const auto chosen = review.chosen();
        // Accepting with nothing chosen ends here, before the session is asked to change anything
        // or the views are redrawn.
        if (chosen.empty()) return;
        session_->categorise_chosen(chosen);  // one step for Undo, however many lines
        update_views();
    });
}

void Tform_main::Rules1Click() {
    run_command(dialogs_, this, [&] {
        Tform_rules_editor& editor = rules_editor();
        if (const bank_statement* statement = session_->statement())
            editor.set_lines(statement->lines());
        else
            editor.set_lines({});
        const int result = dialogs_.show_modal(editor);
        // The editor outlives this showing, while the statement may be replaced or cleared before
        // the next one, so its lines are taken back once the dialog closes.
        editor.set_lines({});
        if (result == QDialog::Accepted)
            dialogs_.information(this, to_qt(texts::rules_saved()));
        else
            dialogs_.warning(this, to_qt(texts::rule_editing_cancelled()));
    });
}

void Tform_main::make_ruleClick() {
    run_command(dialogs_, this, [&] {
        const statement_line* line = selected_line();
        if (!line) return;
        categorise_rule rule;
        rule.kind = match_kind::contains;
        rule.pattern = normalise_description(line->description());
        // Normalising can leave nothing of a description; the raw text then serves as the pattern.
        if (rule.pattern.empty()) rule.pattern = std::string(line->description());
        // A line that already has a category passes it on to the rule; an undefined one takes the
        // category proposed for it.
        if (!is_undefined(*line)) {
            rule.category = std::string(line->line_category().name());
        } else {
            const proposal p =
                propose_line(*line, current_rules(settings(), dialogs_, this, false), learned(), settings().currency());
            rule.category = p.category;
        }
        // Must come before Rules1Click, which shows this same editor modally and returns only when
        // it is closed.
        rules_editor().prefill(rule);
        Rules1Click();
    });
}

QAction* Tform_main::suggested_item() const { return suggested_item_.data(); }

void Tform_main::mark_suggestion() {
    // Deleting an action also takes it out of the menu, and the QPointers then turn null, so every
    // early return below leaves no old suggestion behind. It also keeps the old item from being
    // taken as the first action further down.
    delete suggested_item_.data();
    delete suggested_separator_.data();
    run_command(dialogs_, this, [&] {
        const std::optional<int> index = selected_line_index();
        // A suggestion is for one line; with several selected the menu applies to all of them.
        if (!index || selected_line_indices().size() > 1) return;
        const statement_line& line = session_->statement()->line_at(*index);
        if (!is_undefined(line)) return;
        const proposal p =
            propose_line(line, current_rules(settings(), dialogs_, this, false), learned(), settings().currency());
        if (p.kind == proposal_kind::none) return;
        // Null for an empty menu, in which case insertAction and insertSeparator append at the
        // end.
        QAction* first = categories_menu_->actions().isEmpty() ? nullptr : categories_menu_->actions().first();
        auto* item = new QAction(tr("%1 (suggested)").arg(to_qt(p.category)), categories_menu_);
        item->setObjectName("suggested_category");
        item->setToolTip(to_qt(p.reason));
        item->setStatusTip(to_qt(p.reason));
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        const std::string category = p.category;
        // The category is captured by value because p is gone when the item is clicked. The line
        // is looked up again at the click, so the category goes to the line selected then.
        connect(item, &QAction::triggered, this, [this, category] {
            run_command(dialogs_, this, [&] {
                const std::optional<int> at = selected_line_index();
                if (!at) return;
                session_->set_category(*at, category);
                update_views();
            });
        });
        // Both inserts go before the same action, so their order sets the layout: a menu of A, B
        // becomes suggestion, separator, A, B.
        categories_menu_->insertAction(first, item);
        suggested_separator_ = categories_menu_->insertSeparator(first);
        suggested_item_ = item;
    });
}

}  // namespace lumvex::ui
