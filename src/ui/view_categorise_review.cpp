/*
 * Shows proposed categories for undefined statement lines in a table, lets the user tick and
 * change them, and hands back the accepted ones. set_proposals() fills review_model, which packs
 * each proposal into a small row: the index of its line, a number into a shared list of names, and
 * a stretch of one long reason text. Edits arrive at setData(), which asks the window's reach()
 * which rows to change and keeps two running counts for the summary. The statement lines are
 * viewed, not copied, so they must outlive their use here.
 */
#include "ui/view_categorise_review.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <unordered_map>

#include "platform/convert.h"
#include "platform/regional.h"
#include "statement/statement_line.h"
#include "ui/editor_support.h"
#include "ui/header_strip.h"

namespace lumvex::ui {
namespace {

// The category cell edits in a drop-down of the category list that takes other names too.
class category_delegate : public QStyledItemDelegate {
public:
    category_delegate(QStringList categories, QObject* parent)
        : QStyledItemDelegate(parent), categories_(std::move(categories)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->addItems(categories_);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // In an editable box this sets the text even when the name is not in the list, so a name
        // from a rule is not lost on opening the editor.
        static_cast<QComboBox*>(editor)->setCurrentText(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // setData() defaults to the edit role, so this reaches review_model::setData() and may
        // change the other selected rows too.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    QStringList categories_;
};

// Tells a real name from an empty one or one of spaces and tabs: "" and "  " give false, " x"
// gives true. name_number() keeps the result, so it is worked out once for each name.
bool holds_more_than_blanks(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) { return c != ' ' && c != '\t'; });
}

}  // namespace

// ---------------------------------------------------------------- the model

void review_model::assign(std::vector<proposal> proposals, std::span<const statement_line> lines,
                          const std::vector<std::string>& categories) {
    beginResetModel();
    lines_ = lines;
    rows_.clear();
    // Needed before the loop below, as name_number() looks each new name up in it.
    list_ = categories;
    // Number 0 is the empty name: not a name to apply, yet not marked as missing either.
    names_.assign(1, std::string());
    named_.assign(1, false);
    listed_.assign(1, true);
    reasons_.clear();
    with_category_ = to_apply_ = 0;
    rows_.reserve(proposals.size());
    std::size_t reason_bytes = 0;
    for (const proposal& p : proposals) reason_bytes += p.reason.size();
    reasons_.reserve(reason_bytes);
    for (proposal& p : proposals) {
        // A reason is kept as its offset and size, so the offset is read before the text is
        // appended: reasons of 5 and 7 bytes get offsets 0 and 5.
        row r{p.line,
              name_number(p.category),
              static_cast<std::uint32_t>(reasons_.size()),
              static_cast<std::uint32_t>(p.reason.size()),
              p.checked,
              p.kind != proposal_kind::none};
        reasons_ += p.reason;
        count(r, 1);
        rows_.push_back(r);
        // What is kept is in the rows now; the proposal's own texts go at once.
        p = proposal();
    }
    endResetModel();
    emit counts_changed();
}

// Gives the number that stands for a name, adding the name when it is new: with "" and "Food"
// known, "Food" gives 1 and "Rent" becomes 2. Numbers hold until the next assign(), since names
// are otherwise just appended; names_, named_ and listed_ grow together and share them.
int review_model::name_number(const std::string& name) {
    // Few names, many rows: the last one met is the likeliest.
    for (std::size_t i = names_.size(); i-- > 0;)
        if (names_[i] == name) return static_cast<int>(i);
    names_.push_back(name);
    named_.push_back(holds_more_than_blanks(name));
    // A blank name counts as listed, so that a row still without a category is not coloured as one
    // with an unknown category.
    listed_.push_back(!named_.back() || std::find(list_.begin(), list_.end(), name) != list_.end());
    return static_cast<int>(names_.size()) - 1;
}

// Adds a row to the two counts or takes it out, with by as 1 or -1. A row must be taken out before
// its tick or category changes and put back after, or the counts drift. A row without a real name
// counts in neither, even when ticked.
void review_model::count(const row& r, int by) {
    if (!named(r)) return;
    with_category_ += by;
    if (r.checked) to_apply_ += by;
}

bool review_model::category_missing(int row) const {
    return !listed_[static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)].category)];
}

// The reference points into names_, so it holds until name_number() adds a name or assign() clears
// the list.
const std::string& review_model::category_of(int row) const {
    return names_[static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)].category)];
}

QString review_model::reason_of(int row) const {
    const auto& r = rows_[static_cast<std::size_t>(row)];
    return to_qt(std::string_view(reasons_).substr(r.reason, r.reason_size));
}

void review_model::rows_changed(const std::vector<int>& rows, int column) {
    if (rows.empty()) return;
    // One range from the lowest to the highest row is reported, whatever the order of rows: {9, 2}
    // gives 2 to 9, the rows between included. The early return matters, as an empty list has no
    // lowest row to read.
    const auto [low, high] = std::minmax_element(rows.begin(), rows.end());
    emit dataChanged(index(*low, column), index(*high, column));
    emit counts_changed();
}

void review_model::set_checked(const std::vector<int>& rows, bool checked) {
    for (const int at : rows) {
        row& r = rows_[static_cast<std::size_t>(at)];
        count(r, -1);
        r.checked = checked;
        count(r, 1);
    }
    rows_changed(rows, col_apply);
}

void review_model::set_category(const std::vector<int>& rows, const std::string& category) {
    const int number = name_number(category);
    for (const int at : rows) {
        row& r = rows_[static_cast<std::size_t>(at)];
        count(r, -1);
        r.category = number;
        // Giving a row a real name also ticks it; a blank name leaves the tick as it was. For an
        // unticked row without a category, "Food" raises both counts by one.
        if (named(r)) r.checked = true;
        count(r, 1);
    }
    if (rows.empty()) return;
    const auto [low, high] = std::minmax_element(rows.begin(), rows.end());
    // The range starts at the tick column, since the tick may have changed along with the
    // category.
    emit dataChanged(index(*low, col_apply), index(*high, col_category));
    emit counts_changed();
}

void review_model::set_all_checked(bool checked) {
    for (row& r : rows_) {
        // Checking passes over rows without a category, which have nothing to apply; unchecking
        // takes every row.
        if (checked && !named(r)) continue;
        count(r, -1);
        r.checked = checked;
        count(r, 1);
    }
    if (!rows_.empty()) emit dataChanged(index(0, col_apply), index(rowCount() - 1, col_apply));
    emit counts_changed();
}

int review_model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int review_model::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : column_count; }

QVariant review_model::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const row& r = rows_[static_cast<std::size_t>(index.row())];
    // The row's own line index is used, not the row number, since the proposals may cover just
    // some of the lines.
    const statement_line& line = lines_[static_cast<std::size_t>(r.line)];
    switch (index.column()) {
    case col_apply:
        if (role == Qt::CheckStateRole) return r.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case col_date:
        if (role == Qt::DisplayRole) return to_qt(format_short_date(line.date()));
        return {};
    case col_amount:
        if (role == Qt::DisplayRole) return to_qt(format_fixed2(line.amount()));
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case col_description:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return to_qt(line.description());
        return {};
    case col_category:
        if (role == Qt::DisplayRole || role == Qt::EditRole) return to_qt(category_of(index.row()));
        // A rule, or the user, may name a category that the lists, the budget and the charts do
        // not offer: it stands out, and says why.
        if (role == Qt::ForegroundRole && category_missing(index.row())) return QColor(0xB0, 0x30, 0x00);
        if (role == Qt::ToolTipRole && category_missing(index.row()))
            return to_qt(rule_category_missing(category_of(index.row())));
        return {};
    case col_reason:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return reason_of(index.row());
        if (role == Qt::ForegroundRole && !r.proposed) return QColor(Qt::gray);
        return {};
    default: return {};
    }
}

QVariant review_model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case col_apply: return Tform_categorise_review::tr("Apply");
    case col_date: return Tform_categorise_review::tr("Date");
    case col_amount: return Tform_categorise_review::tr("Amount");
    case col_description: return Tform_categorise_review::tr("Description");
    case col_category: return Tform_categorise_review::tr("Category");
    case col_reason: return Tform_categorise_review::tr("Reason");
    default: return {};
    }
}

Qt::ItemFlags review_model::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == col_apply) flags |= Qt::ItemIsUserCheckable;
    if (index.column() == col_category) flags |= Qt::ItemIsEditable;
    return flags;
}

bool review_model::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount()) return false;
    // Without a reach function just the edited row changes.
    const std::vector<int> rows = reach_ ? reach_(index.row()) : std::vector<int>{index.row()};
    if (index.column() == col_apply && role == Qt::CheckStateRole) {
        set_checked(rows, value.value<Qt::CheckState>() == Qt::Checked);
        return true;
    }
    if (index.column() == col_category && role == Qt::EditRole) {
        set_category(rows, from_qt(value.toString()));
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- the window

Tform_categorise_review::Tform_categorise_review(user_dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName("form_categorise_review");
    setWindowTitle(to_qt(texts::categorise_review_caption()));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    layout->addWidget(new header_strip(
        tr("Categorise Undefined Lines"),
        tr("Check the proposals you accept and change any category; nothing changes until you click Apply"),
        QColor(0x98, 0xF0, 0x88), header_picture::statement, this));

    model_ = new review_model(this);
    // Ties the model to the selection: a tick or category set on one selected row goes to them
    // all.
    model_->set_reach([this](int row) { return reach(row); });
    table_ = new QTableView(this);
    table_->setObjectName("proposals");
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    // Rows of one height, so that the view lays out the rows on the screen only.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // Column widths are taken from the first rows, not from every row.
    table_->horizontalHeader()->setResizeContentsPrecision(200);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    layout->addWidget(table_, 1);

    auto* bar = new QHBoxLayout;
    summary_ = new QLabel(this);
    summary_->setObjectName("review_summary");
    auto* check_all = make_button(this, "btn_check_all", tr("Check all"));
    auto* uncheck_all = make_button(this, "btn_uncheck_all", tr("Uncheck all"));
    auto* cancel = make_button(this, "btn_cancel", tr("Cancel"));
    auto* apply = make_button(this, "btn_apply", tr("Apply"), true);
    bar->addWidget(summary_, 1);
    bar->addWidget(check_all);
    bar->addWidget(uncheck_all);
    bar->addSpacing(16);
    bar->addWidget(cancel);
    bar->addWidget(apply);
    layout->addLayout(bar);
    resize(1160, 560);

    connect(check_all, &QPushButton::clicked, this, &Tform_categorise_review::btn_check_allClick);
    connect(uncheck_all, &QPushButton::clicked, this, &Tform_categorise_review::btn_uncheck_allClick);
    connect(apply, &QPushButton::clicked, this, &Tform_categorise_review::btn_applyClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(model_, &review_model::counts_changed, this, [this] { update_summary(); });
}

void Tform_categorise_review::set_proposals(std::vector<proposal> proposals, std::span<const statement_line> lines,
                                            const std::vector<std::string>& categories) {
    QStringList names;
    for (const auto& name : categories) names << to_qt(name);
    // A view does not own its delegates, so the old one is deleted here; on the first call it is
    // null, which delete accepts. A new one is needed because the delegate holds the list of
    // names.
    delete table_->itemDelegateForColumn(col_category);
    table_->setItemDelegateForColumn(col_category, new category_delegate(names, table_));
    model_->assign(std::move(proposals), lines, categories);
    // Comes after assign(), since the widths are measured from the new rows. The description is
    // then held to 280 at most and the category to 140 at least: 500 becomes 280, 90 becomes 140.
    table_->resizeColumnsToContents();
    table_->setColumnWidth(col_description, std::min(table_->columnWidth(col_description), 280));
    table_->setColumnWidth(col_category, std::max(table_->columnWidth(col_category), 140));
}

// Gives the rows that a change at row applies to: with 3, 4 and 5 selected, row 4 gives all three
// and row 7 just itself. An edit outside the selection thus leaves the selected rows alone.
std::vector<int> Tform_categorise_review::reach(int row) const {
    const QItemSelectionModel* selection = table_->selectionModel();
    if (!selection || !selection->isRowSelected(row, {})) return {row};
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selection->selection())
        for (int r = range.top(); r <= range.bottom(); ++r) rows.push_back(r);
    std::sort(rows.begin(), rows.end());
    // unique() drops neighbouring repeats only, so the sort must come first.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void Tform_categorise_review::select_rows(const std::vector<int>& rows) {
    QItemSelection selection;
    // Each range runs across to the reason column, as reach() looks for whole rows.
    for (const int row : rows) selection.select(model_->index(row, 0), model_->index(row, col_reason));
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

int Tform_categorise_review::row_count() const { return model_->rowCount(); }

bool Tform_categorise_review::is_checked(int row) const { return model_->is_checked(row); }

// Goes through setData() as a click does, so a row within the selection changes the other selected
// rows with it.
void Tform_categorise_review::set_checked(int row, bool checked) {
    model_->setData(model_->index(row, col_apply), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void Tform_categorise_review::set_category(int row, const QString& category) {
    model_->setData(model_->index(row, col_category), category, Qt::EditRole);
}

QString Tform_categorise_review::category(int row) const { return to_qt(model_->category_of(row)); }
QString Tform_categorise_review::reason(int row) const { return model_->reason_of(row); }
QString Tform_categorise_review::summary() const { return summary_->text(); }

std::vector<Tform_categorise_review::choice> Tform_categorise_review::chosen() const {
    std::vector<choice> out;
    // Category names keep only letters, digits and white space, as a line's category does; each
    // name is filtered once.
    std::unordered_map<std::string, std::string> filtered;
    // A row is left out when it is unticked or when nothing remains of its name after trimming and
    // filtering, such as a ticked row with a blank category.
    for (int row = 0; row < row_count(); ++row) {
        if (!model_->is_checked(row)) continue;
        const std::string& given = model_->category_of(row);
        auto [at, added] = filtered.try_emplace(given);
        if (added) at->second = filter_plain_text(from_qt(to_qt(given).trimmed()));
        if (!at->second.empty()) out.push_back({model_->line_of(row), at->second});
    }
    return out;
}

void Tform_categorise_review::update_summary() {
    const int rows = row_count();
    const QString lines = rows == 1 ? tr("1 undefined line") : tr("%1 undefined lines").arg(rows);
    // With 3 rows, 2 of them named and 1 of those ticked, this reads "3 undefined lines, 2 with a
    // category, 1 to apply".
    summary_->setText(
        tr("%1, %2 with a category, %3 to apply").arg(lines).arg(model_->with_category()).arg(model_->to_apply()));
}

void Tform_categorise_review::btn_check_allClick() { model_->set_all_checked(true); }

void Tform_categorise_review::btn_uncheck_allClick() { model_->set_all_checked(false); }

// Changes no statement line: accept() closes the window with the accepted result, and chosen()
// tells what was ticked.
void Tform_categorise_review::btn_applyClick() { accept(); }

}  // namespace lumvex::ui
