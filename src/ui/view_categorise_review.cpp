#include "ui/view_categorise_review.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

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
        static_cast<QComboBox*>(editor)->setCurrentText(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    QStringList categories_;
};

}  // namespace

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

    table_ = new QTableWidget(0, 6, this);
    table_->setObjectName("proposals");
    table_->setHorizontalHeaderLabels(
        {tr("Apply"), tr("Date"), tr("Amount"), tr("Description"), tr("Category"), tr("Reason")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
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
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_) return;
        // A category picked by hand is meant: the row is checked with it.
        if (item->column() == col_category && !item->text().trimmed().isEmpty()) set_checked(item->row(), true);
        update_summary();
    });
}

void Tform_categorise_review::set_proposals(const std::vector<proposal>& proposals,
                                            std::span<const statement_line> lines,
                                            const std::vector<std::string>& categories) {
    filling_ = true;
    QStringList names;
    for (const auto& name : categories) names << to_qt(name);
    delete table_->itemDelegateForColumn(col_category);
    table_->setItemDelegateForColumn(col_category, new category_delegate(names, table_));
    table_->setRowCount(static_cast<int>(proposals.size()));
    lines_.clear();
    int row = 0;
    for (const proposal& p : proposals) {
        const statement_line& line = lines[static_cast<std::size_t>(p.line)];
        lines_.push_back(p.line);
        const auto fixed = [](const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            return item;
        };
        auto* apply = new QTableWidgetItem;
        apply->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        apply->setCheckState(p.checked ? Qt::Checked : Qt::Unchecked);
        table_->setItem(row, col_apply, apply);
        table_->setItem(row, col_date, fixed(to_qt(format_short_date(line.date()))));
        auto* amount = fixed(to_qt(format_fixed2(line.amount())));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, col_amount, amount);
        auto* description = fixed(to_qt(line.description()));
        description->setToolTip(description->text());
        table_->setItem(row, col_description, description);
        auto* category = new QTableWidgetItem(to_qt(p.category));
        category->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        table_->setItem(row, col_category, category);
        auto* reason = fixed(to_qt(p.reason));
        reason->setToolTip(reason->text());
        if (p.kind == proposal_kind::none) reason->setForeground(Qt::gray);
        table_->setItem(row, col_reason, reason);
        ++row;
    }
    table_->resizeColumnsToContents();
    table_->setColumnWidth(col_description, std::min(table_->columnWidth(col_description), 280));
    table_->setColumnWidth(col_category, std::max(table_->columnWidth(col_category), 140));
    filling_ = false;
    update_summary();
}

int Tform_categorise_review::row_count() const { return table_->rowCount(); }

bool Tform_categorise_review::is_checked(int row) const {
    return table_->item(row, col_apply)->checkState() == Qt::Checked;
}

void Tform_categorise_review::set_checked(int row, bool checked) {
    table_->item(row, col_apply)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void Tform_categorise_review::set_category(int row, const QString& category) {
    table_->item(row, col_category)->setText(category);
}

QString Tform_categorise_review::category(int row) const { return table_->item(row, col_category)->text(); }
QString Tform_categorise_review::reason(int row) const { return table_->item(row, col_reason)->text(); }
QString Tform_categorise_review::summary() const { return summary_->text(); }

std::vector<Tform_categorise_review::choice> Tform_categorise_review::chosen() const {
    std::vector<choice> out;
    for (int row = 0; row < row_count(); ++row) {
        // Category names keep only letters, digits and white space, as a line's category does.
        std::string name = filter_plain_text(from_qt(category(row).trimmed()));
        if (is_checked(row) && !name.empty()) out.push_back({lines_[static_cast<std::size_t>(row)], std::move(name)});
    }
    return out;
}

void Tform_categorise_review::update_summary() {
    int proposed = 0, checked = 0;
    for (int row = 0; row < row_count(); ++row) {
        proposed += !category(row).trimmed().isEmpty();
        checked += is_checked(row) && !category(row).trimmed().isEmpty();
    }
    const QString lines = row_count() == 1 ? tr("1 undefined line") : tr("%1 undefined lines").arg(row_count());
    summary_->setText(tr("%1, %2 with a category, %3 to apply").arg(lines).arg(proposed).arg(checked));
}

void Tform_categorise_review::btn_check_allClick() {
    for (int row = 0; row < row_count(); ++row)
        if (!category(row).trimmed().isEmpty()) set_checked(row, true);
}

void Tform_categorise_review::btn_uncheck_allClick() {
    for (int row = 0; row < row_count(); ++row) set_checked(row, false);
}

void Tform_categorise_review::btn_applyClick() { accept(); }

}  // namespace lumvex::ui
