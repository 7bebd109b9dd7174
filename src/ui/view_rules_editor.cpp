/*
 * Edits an ordered list of categorising rules and previews which statement lines the rule in the
 * boxes matches. Showing the window loads the rules into rules_; the buttons change that copy
 * alone, and ok saves it. A change in the boxes leads to refresh_matches, which places the rule in
 * a copy of the list and hands it to live_; the result comes back to show_matches, which reads it
 * against the live_ fields kept from the request. filling_ stops changes made by code from
 * starting matches of their own. The statement lines are only viewed, so their owner must keep
 * them alive while the window uses them.
 */
#include "ui/view_rules_editor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/program_settings.h"
#include "platform/convert.h"
#include "platform/regional.h"
#include "statement/statement_line.h"
#include "ui/editor_support.h"
#include "ui/header_strip.h"
#include "ui/view_rules_editor_matching.h"

namespace lumvex::ui {
namespace {

// The order is part of the meaning: show_rule and rule_from_boxes cast between the box index and
// the match_kind value, so a caption moved here would select another kind.
QStringList kind_captions() {
    return {Tform_rules_editor::tr("contains"), Tform_rules_editor::tr("starts with"),
            Tform_rules_editor::tr("whole word"), Tform_rules_editor::tr("regular expression")};
}
// As with the kinds, the index in this list is cast to and from amount_sign.
QStringList line_captions() {
    return {Tform_rules_editor::tr("income and expense"), Tform_rules_editor::tr("income only"),
            Tform_rules_editor::tr("expense only")};
}

// A missing limit gives an empty box, which rule_from_boxes reads back as no limit. Both
// directions use the regional decimal separator.
QString amount_text(const std::optional<double>& amount) {
    if (!amount) return {};
    return to_qt(format_general(*amount, regional().decimal_separator));
}

QString rule_caption(int number, const categorise_rule& rule) {
    return QString::number(number) + ". " + to_qt(describe_rule(rule)) + QStringLiteral(" \u2192 ") +
           to_qt(rule.category);
}

// The colour of a rule whose category is not in the category list.
const QColor missing_category_colour(0xB0, 0x30, 0x00);

// The live list matches a rule without a category as well, under this name, which no category
// holds (a category name is plain text).
constexpr char category_to_come[] = "\x01";

QString line_caption(const statement_line& line) {
    return to_qt(format_short_date(line.date())) + "  " + to_qt(format_fixed2(line.amount())) + "  " +
           to_qt(line.description());
}

}  // namespace

Tform_rules_editor::Tform_rules_editor(user_dialogs& dialogs, program_settings& settings, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), settings_(settings) {
    setObjectName("form_rules_editor");
    setWindowTitle(to_qt(texts::rules_editor_caption()));
    auto* layout = make_editor_frame(*this);
    layout->addWidget(
        new header_strip(tr("Categorising Rules"),
                         tr("The first rule that matches a line proposes its category. Click the ok button to save"),
                         QColor(0xA8, 0xD8, 0xE8), header_picture::settings, this));

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(8);
    match_kind_ = new QComboBox(this);
    match_kind_->setObjectName("match_kind");
    match_kind_->addItems(kind_captions());
    match_text_ = new QLineEdit(this);
    match_text_->setObjectName("match_text");
    line_kind_ = new QComboBox(this);
    line_kind_->setObjectName("line_kind");
    line_kind_->addItems(line_captions());
    min_amount_ = new QLineEdit(this);
    min_amount_->setObjectName("min_amount");
    min_amount_->setPlaceholderText(tr("any"));
    max_amount_ = new QLineEdit(this);
    max_amount_->setObjectName("max_amount");
    max_amount_->setPlaceholderText(tr("any"));
    rule_category_ = new QComboBox(this);
    rule_category_->setObjectName("rule_category");
    rule_category_->setEditable(true);
    // A category typed by hand stays in the edit field and does not join the list, which holds
    // just the categories of the settings.
    rule_category_->setInsertPolicy(QComboBox::NoInsert);

    // The buddy receives the focus when the label's shortcut key is pressed.
    const auto label = [&](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    fields->addWidget(label(tr("&Description"), match_kind_), 0, 0);
    fields->addWidget(match_kind_, 0, 1);
    fields->addWidget(match_text_, 0, 2, 1, 3);
    fields->addWidget(label(tr("&Lines"), line_kind_), 1, 0);
    fields->addWidget(line_kind_, 1, 1);
    fields->addWidget(label(tr("Amount &from"), min_amount_), 1, 2);
    auto* range = new QHBoxLayout;
    range->addWidget(min_amount_);
    range->addWidget(label(tr("&to"), max_amount_));
    range->addWidget(max_amount_);
    fields->addLayout(range, 1, 3, 1, 2);
    fields->addWidget(label(tr("&Category"), rule_category_), 2, 0);
    fields->addWidget(rule_category_, 2, 1, 1, 4);
    fields->setColumnStretch(2, 1);
    layout->addLayout(fields);

    auto* body = new QHBoxLayout;
    rules_list_ = new QListWidget(this);
    rules_list_->setObjectName("rules");
    rules_list_->setSelectionMode(QAbstractItemView::SingleSelection);
    rules_list_->setMinimumSize(420, 180);
    body->addWidget(rules_list_, 1);
    auto* buttons = new QVBoxLayout;
    auto* btn_add = make_button(this, "btn_add", tr("Add"));
    auto* btn_update = make_button(this, "btn_update", tr("Update"));
    auto* btn_remove = make_button(this, "btn_remove", tr("Remove"));
    auto* btn_up = make_button(this, "btn_up", tr("Up"));
    auto* btn_down = make_button(this, "btn_down", tr("Down"));
    for (auto* b : {btn_add, btn_update, btn_remove}) buttons->addWidget(b);
    buttons->addSpacing(12);
    buttons->addWidget(btn_up);
    buttons->addWidget(btn_down);
    buttons->addStretch(1);
    body->addLayout(buttons);
    layout->addLayout(body);

    summary_ = new QLabel(this);
    summary_->setObjectName("match_summary");
    summary_->setWordWrap(true);
    layout->addWidget(summary_);
    matches_ = new QListWidget(this);
    matches_->setObjectName("matched_lines");
    matches_->setMinimumHeight(160);
    matches_->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(matches_, 1);

    const auto bar = add_ok_cancel_bar(*this, layout);
    resize(640, 600);

    connect(btn_add, &QPushButton::clicked, this, &Tform_rules_editor::btn_addClick);
    connect(btn_update, &QPushButton::clicked, this, &Tform_rules_editor::btn_updateClick);
    connect(btn_remove, &QPushButton::clicked, this, &Tform_rules_editor::btn_removeClick);
    connect(btn_up, &QPushButton::clicked, this, &Tform_rules_editor::btn_upClick);
    connect(btn_down, &QPushButton::clicked, this, &Tform_rules_editor::btn_downClick);
    connect(bar.ok, &QPushButton::clicked, this, &Tform_rules_editor::btn_okClick);
    connect(bar.cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A click on the row that is already current raises no currentRowChanged, yet it should bring
    // the rule back into the boxes after they were edited.
    connect(rules_list_, &QListWidget::itemClicked, this, &Tform_rules_editor::rulesClick);
    // This covers the keyboard. fill_list sets filling_ while it rebuilds the list, so that the
    // boxes are not overwritten.
    connect(rules_list_, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_) rulesClick();
    });
    for (auto* edit : {match_text_, min_amount_, max_amount_})
        connect(edit, &QLineEdit::textChanged, this, &Tform_rules_editor::refresh_matches);
    for (auto* box : {match_kind_, line_kind_})
        connect(box, &QComboBox::currentIndexChanged, this, &Tform_rules_editor::refresh_matches);
    connect(rule_category_, &QComboBox::currentTextChanged, this, &Tform_rules_editor::refresh_matches);

    live_ = new rules_live_match(this);
    connect(live_, &rules_live_match::finished, this,
            [this](const std::shared_ptr<const rule_matches>& found) { show_matches(*found); });
    // The waiting message appears only when a match still runs after 200 ms, so that quick ones do
    // not make the summary flicker.
    slow_ = new QTimer(this);
    slow_->setSingleShot(true);
    slow_->setInterval(200);
    connect(slow_, &QTimer::timeout, this, [this] {
        if (live_->busy()) summary_->setText(tr("Matching the lines of the statement..."));
    });
}

// Starts no match itself; the new lines are used from the next refresh_matches on, such as the one
// made when the window is shown.
void Tform_rules_editor::set_lines(std::span<const statement_line> lines) {
    // What runs reads the lines given before.
    live_->cancel_and_wait();
    slow_->stop();
    lines_ = lines;
}

void Tform_rules_editor::wait_for_matches() { live_->wait(); }

bool Tform_rules_editor::listed(const std::string& category) const {
    const auto& names = settings_.categories();
    return std::find(names.begin(), names.end(), category) != names.end();
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. Loading the rules again then would throw away changes not yet saved.
void Tform_rules_editor::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

// Each opening starts from the saved rules, so changes left by a cancelled session are gone. The
// description, kind and amount boxes are not touched, which lets a rule from prefill survive.
void Tform_rules_editor::FormShow() {
    filling_ = true;
    rules_.clear();
    rules_list_->clear();
    // Refilling the box would lose its text or replace it with the first category. The text is put
    // back afterwards, even when empty, so that no category looks chosen.
    const QString typed = rule_category_->currentText();
    rule_category_->clear();
    for (const auto& name : settings_.categories()) rule_category_->addItem(to_qt(name));
    rules_ = settings_.rules();
    if (!settings_.rule_problems().empty()) {
        QStringList problems;
        for (const auto& p : settings_.rule_problems()) problems << to_qt(p);
        dialogs_.warning(this, problems.join('\n'));
    }
    rule_category_->setCurrentText(typed);
    filling_ = false;
    // With no row selected, the rule in the boxes is tried as a new one after the last.
    fill_list(-1);
    refresh_matches();
}

// Dropping the selection makes the rule a new one, so that Add appends it and Update does nothing.
// The resulting signal reaches rulesClick, which finds no row and leaves the boxes as they are.
void Tform_rules_editor::prefill(const categorise_rule& rule) {
    show_rule(rule);
    rules_list_->setCurrentRow(-1);
}

// A current item that is not selected counts as no selection. The result is -1 or a valid index
// into rules_, so callers need no check of the upper end.
int Tform_rules_editor::selected_row() const {
    const auto* item = rules_list_->currentItem();
    const int row = item && item->isSelected() ? rules_list_->currentRow() : -1;
    return row < static_cast<int>(rules_.size()) ? row : -1;
}

void Tform_rules_editor::select_row(int row) {
    rules_list_->setCurrentRow(row);
    // Setting the row that is already current raises no signal, so the boxes are filled here
    // explicitly.
    if (row >= 0) rulesClick();
}

// Row i of the list stands for rules_[i], and its caption counts from 1. The selection is set
// under filling_, so the boxes keep their contents; callers run refresh_matches afterwards to
// bring the preview up to date.
void Tform_rules_editor::fill_list(int select) {
    filling_ = true;
    rules_list_->clear();
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        const categorise_rule& rule = rules_[i];
        if (listed(rule.category)) {
            rules_list_->addItem(rule_caption(static_cast<int>(i) + 1, rule));
            continue;
        }
        // Its lines would get a category that the lists, the budget and the charts do not offer.
        auto* item =
            new QListWidgetItem(rule_caption(static_cast<int>(i) + 1, rule) + tr("   (not in the category list)"));
        item->setForeground(missing_category_colour);
        item->setToolTip(to_qt(rule_category_missing(rule.category)));
        rules_list_->addItem(item);
    }
    rules_list_->setCurrentRow(select);
    filling_ = false;
}

QStringList Tform_rules_editor::rule_captions() const {
    QStringList out;
    for (int i = 0; i < rules_list_->count(); ++i) out << rules_list_->item(i)->text();
    return out;
}

// The boxes are set under filling_, so that the whole rule starts one match instead of one for
// each box that changes, with half of the old rule still in place.
void Tform_rules_editor::show_rule(const categorise_rule& rule) {
    filling_ = true;
    match_kind_->setCurrentIndex(static_cast<int>(rule.kind));
    match_text_->setText(to_qt(rule.pattern));
    line_kind_->setCurrentIndex(static_cast<int>(rule.sign));
    min_amount_->setText(amount_text(rule.min_amount));
    max_amount_->setText(amount_text(rule.max_amount));
    rule_category_->setCurrentText(to_qt(rule.category));
    filling_ = false;
    refresh_matches();
}

void Tform_rules_editor::rulesClick() {
    const int row = selected_row();
    if (row >= 0) show_rule(rules_[static_cast<std::size_t>(row)]);
}

// The strict reading, used before a rule enters the list: a category is required.
std::optional<categorise_rule> Tform_rules_editor::rule_in_boxes(std::string* problem) const {
    return rule_from_boxes(problem, true);
}

// Returns nothing when the boxes do not form a valid rule, and then puts the reason in problem
// unless that is null. Without category_needed, an empty category is replaced by the placeholder
// before rule_problem judges the rule.
std::optional<categorise_rule> Tform_rules_editor::rule_from_boxes(std::string* problem, bool category_needed) const {
    categorise_rule rule;
    // An index of -1, when nothing is chosen, becomes the first kind.
    rule.kind = static_cast<lumvex::match_kind>(std::max(0, match_kind_->currentIndex()));
    rule.pattern = from_qt(match_text_->text());
    rule.sign = static_cast<amount_sign>(std::max(0, line_kind_->currentIndex()));
    rule.category = filter_plain_text(from_qt(rule_category_->currentText().trimmed()));
    const auto amount = [&](QLineEdit* box, std::optional<double>& into) {
        const std::string text = from_qt(box->text().trimmed());
        // A blank box is valid and leaves the limit unset. "abc" and "-5" are both refused, as
        // limits are zero or more and the choice between income and expense has its own box.
        if (text.empty()) return true;
        into = try_parse_float(text, regional().decimal_separator);
        if (into && *into >= 0) return true;
        if (problem) *problem = from_qt(tr("'%1' is not an amount of money").arg(to_qt(text)));
        return false;
    };
    // The first bad box ends the check, so the message is about the lower limit when both are
    // wrong.
    if (!amount(min_amount_, rule.min_amount) || !amount(max_amount_, rule.max_amount)) return std::nullopt;
    if (!category_needed && rule.category.empty()) rule.category = category_to_come;
    if (auto why = rule_problem(rule)) {
        if (problem) *problem = *why;
        return std::nullopt;
    }
    return rule;
}

void Tform_rules_editor::refresh_matches() {
    if (filling_) return;
    std::string problem;
    // Before a category is chosen the rule matches as it will; only adding it needs one.
    const auto rule = rule_from_boxes(&problem, false);
    const bool without_category = rule && rule->category == category_to_come;
    if (!rule) {
        // Nothing to match: what runs stops and does not report.
        live_->cancel();
        slow_->stop();
        matches_->clear();
        // The reason appears in the summary, not in a message box, because half-typed input passes
        // through here on the way to a valid rule.
        summary_->setText(to_qt(problem));
        return;
    }
    // The rule in the boxes stands where the selected rule stands, or after the last one.
    std::vector<categorise_rule> ordered = rules_;
    // With 5 rules and row 2 selected, the copy has the new rule at index 2; with no selection it
    // is added at index 5. rules_ itself changes only through the buttons.
    const int row = selected_row();
    const int at = row >= 0 ? row : static_cast<int>(ordered.size());
    if (row >= 0)
        ordered[static_cast<std::size_t>(row)] = *rule;
    else
        ordered.push_back(*rule);
    // The result refers to rules by index, and the selection or rules_ may have changed by the
    // time it arrives. The list is therefore kept as it was requested, and copied before the
    // original is moved away.
    live_rules_ = ordered;
    live_index_ = at;
    live_without_category_ = without_category;
    // The next keystroke cancels this request; the list shows the latest one's lines.
    live_->start(std::move(ordered), at, lines_);
    // Starting a running timer restarts it, so the 200 ms count from the latest change.
    slow_->start();
}

// found.lines holds indexes into lines_, and taken_by holds, at the same position, the index of
// the rule that takes the line. Both are meaningful only with the lines_ and live_rules_ of the
// request.
void Tform_rules_editor::show_matches(const rule_matches& found) {
    slow_->stop();
    // Repainting is held back so that the list is drawn once and not after each added row.
    matches_->setUpdatesEnabled(false);
    matches_->clear();
    const int matched = static_cast<int>(found.lines.size());
    // Only the list is cut at max_listed_lines; the summary still counts all matches.
    const int shown = std::min(matched, max_listed_lines);
    for (int i = 0; i < shown; ++i) {
        const statement_line& line = lines_[static_cast<std::size_t>(found.lines[static_cast<std::size_t>(i)])];
        // An index into live_rules_, shown counting from 1 like the captions: 2 reads as "rule 3".
        const int by = found.taken_by[static_cast<std::size_t>(i)];
        QString text = line_caption(line);
        // Which rule takes the line: this one, or an earlier one and its category.
        if (by == live_index_)
            text += tr("   (this rule)");
        else
            text += tr("   (rule %1: %2)").arg(by + 1).arg(to_qt(live_rules_[static_cast<std::size_t>(by)].category));
        matches_->addItem(text);
    }
    matches_->setUpdatesEnabled(true);
    QString summary =
        matched == 1 ? tr("Matches 1 line of the statement") : tr("Matches %1 lines of the statement").arg(matched);
    // With 12 matches, 3 of them taken, the text reads "Matches 12 lines of the statement; 3 are
    // taken by earlier rules".
    if (found.taken_earlier > 0)
        summary += found.taken_earlier == 1 ? tr("; 1 is taken by an earlier rule")
                                            : tr("; %1 are taken by earlier rules").arg(found.taken_earlier);
    if (shown < matched) summary += tr(" (the first %1 are listed)").arg(shown);
    const std::string& category = live_rules_[static_cast<std::size_t>(live_index_)].category;
    // Checked first because the category then holds the placeholder, which must not be reported as
    // a name missing from the list.
    if (live_without_category_)
        summary += tr("; it needs a category before it is added");
    else if (!listed(category))
        summary += "; " + to_qt(rule_category_missing(category));
    summary_->setText(summary);
}

QStringList Tform_rules_editor::matched_lines() const {
    QStringList out;
    for (int i = 0; i < matches_->count(); ++i) out << matches_->item(i)->text();
    return out;
}

QString Tform_rules_editor::match_summary() const { return summary_->text(); }

// Returns true when the caller has to stop; the user has then already been told why.
bool Tform_rules_editor::refuse_problem() {
    std::string problem;
    if (rule_in_boxes(&problem)) return false;
    dialogs_.warning(this, to_qt(problem));
    return true;
}

void Tform_rules_editor::btn_addClick() {
    if (refuse_problem()) return;
    // refuse_problem has just accepted the same boxes, so this second reading is used without a
    // check. Keep the two together.
    rules_.push_back(*rule_in_boxes());
    // The new rule is the selected one: the live list shows it in its place, each line with the
    // rule that takes it.
    fill_list(static_cast<int>(rules_.size()) - 1);
    refresh_matches();
}

void Tform_rules_editor::btn_updateClick() {
    const int row = selected_row();
    // The row is tested first, so without a selection the button does nothing and no message about
    // the boxes appears.
    if (row < 0 || refuse_problem()) return;
    rules_[static_cast<std::size_t>(row)] = *rule_in_boxes();
    fill_list(row);
    refresh_matches();
}

void Tform_rules_editor::btn_removeClick() {
    const int row = selected_row();
    if (row < 0) return;
    rules_.erase(rules_.begin() + row);
    // The boxes keep the removed rule, which is now previewed as a new one after the last and can
    // be put back with Add.
    fill_list(-1);
    refresh_matches();
}

void Tform_rules_editor::btn_upClick() {
    const int row = selected_row();
    // Covers both no selection and the first row, which has nothing above it.
    if (row <= 0) return;
    std::swap(rules_[static_cast<std::size_t>(row)], rules_[static_cast<std::size_t>(row - 1)]);
    // The selection moves with the rule, so repeated clicks carry it further up. Its position
    // matters because the first matching rule proposes the category.
    fill_list(row - 1);
    refresh_matches();
}

void Tform_rules_editor::btn_downClick() {
    const int row = selected_row();
    // With 5 rules, row 4 stays where it is, as row + 1 would lie past the end.
    if (row < 0 || row + 1 >= static_cast<int>(rules_.size())) return;
    std::swap(rules_[static_cast<std::size_t>(row)], rules_[static_cast<std::size_t>(row + 1)]);
    fill_list(row + 1);
    refresh_matches();
}

// Saves the whole of rules_. Text in the boxes that was not taken over by Add or Update is not
// part of it.
void Tform_rules_editor::btn_okClick() {
    // A refused save leaves the window open with its rules, so the user can retry or cancel.
    if (run_command(dialogs_, this, [&] { settings_.save_rules(rules_); })) accept();
}

}  // namespace lumvex::ui
