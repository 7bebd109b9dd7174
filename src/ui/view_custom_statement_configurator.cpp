#include "ui/view_custom_statement_configurator.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>
#include <vector>

#include "platform/regional.h"
#include "statement/custom_statement.h"
#include "ui/editor_support.h"
#include "ui/header_strip.h"

namespace lumvex::ui {
namespace {

QLineEdit* make_box(QWidget* parent, const QString& name, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFixedWidth(width);
    return box;
}

}  // namespace

Tform_custom_statement_configurator::Tform_custom_statement_configurator(user_dialogs& dialogs, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName("form_custom_statement_configurator");
    setWindowTitle("Custom Statement Configurator");
    auto* layout = make_editor_frame(*this);

    header_ = new header_strip(
        QStringLiteral("Custom Statement Calibration"),
        QStringLiteral("Use this utility to calibrate the reading and interpretation of your bank statement"),
        QColor(0xF5, 0xEE, 0xB8), header_picture::calibration, this);
    layout->addWidget(header_);

    // The file row.
    auto* file_row = new QHBoxLayout;
    auto* file_label = new QLabel(QStringLiteral("File Name"), this);
    filename_ = make_box(this, "filename", 785);
    file_label->setBuddy(filename_);
    auto* btn_browse = make_button(this, "btn_browse", QStringLiteral("Browse..."));
    auto* btn_view = make_button(this, "btn_view", QStringLiteral("View"));
    file_row->addWidget(file_label);
    file_row->addWidget(filename_);
    file_row->addWidget(btn_browse);
    file_row->addWidget(btn_view);
    file_row->addStretch(1);
    layout->addLayout(file_row);

    // The sample table: its own headers are the fixed row 0 and column 0.
    statement_sample_ = new QTableWidget(0, 0, this);
    statement_sample_->setObjectName("statement_sample");
    statement_sample_->setSelectionBehavior(QAbstractItemView::SelectRows);
    statement_sample_->setSelectionMode(QAbstractItemView::SingleSelection);
    statement_sample_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    statement_sample_->setShowGrid(true);
    statement_sample_->setWordWrap(false);
    statement_sample_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    statement_sample_->horizontalHeader()->setDefaultSectionSize(110);
    statement_sample_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    statement_sample_->verticalHeader()->setDefaultSectionSize(20);
    statement_sample_->verticalHeader()->setMinimumWidth(64);
    statement_sample_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(statement_sample_, 1);

    // The calibration boxes.
    line_start_ = make_box(this, "line_start", 60);
    line_end_ = make_box(this, "line_end", 60);
    date_column_ = make_box(this, "date_column", 60);
    amount_column_ = make_box(this, "amount_column", 60);
    year_start_ = make_box(this, "year_start", 60);
    year_end_ = make_box(this, "year_end", 60);
    month_start_ = make_box(this, "month_start", 60);
    month_end_ = make_box(this, "month_end", 60);
    day_start_ = make_box(this, "day_start", 60);
    day_end_ = make_box(this, "day_end", 60);
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(10);
    boxes->setVerticalSpacing(6);
    const std::pair<const char*, QLineEdit*> pairs[][2] = {
        {{"Line Start", line_start_}, {"Line End", line_end_}},
        {{"Date Column", date_column_}, {"Amount Column", amount_column_}},
        {{"Year Start Index", year_start_}, {"Year End Index", year_end_}},
        {{"Month Start Index", month_start_}, {"Month End Index", month_end_}},
        {{"Day Start Index", day_start_}, {"Day End Index", day_end_}},
    };
    int r = 0;
    for (const auto& pair : pairs) {
        for (int side = 0; side < 2; ++side) {
            auto* label = new QLabel(QString::fromLatin1(pair[side].first), this);
            label->setBuddy(pair[side].second);
            boxes->addWidget(label, r, side * 2);
            boxes->addWidget(pair[side].second, r, side * 2 + 1);
        }
        ++r;
    }
    auto* description_label = new QLabel(QStringLiteral("Description Columns"), this);
    auto* description_row = new QHBoxLayout;
    for (int k = 0; k < 5; ++k) {
        description_[k] = make_box(this, QStringLiteral("description_%1").arg(k + 1), 40);
        description_[k]->setText(QStringLiteral("-1"));
        description_row->addWidget(description_[k]);
    }
    description_row->addStretch(1);
    description_label->setBuddy(description_[0]);
    boxes->addWidget(description_label, r, 0);
    boxes->addLayout(description_row, r, 1, 1, 3);
    boxes->setColumnMinimumWidth(2, 110);
    boxes->setColumnStretch(4, 1);

    // The samples.
    auto* samples = new QGroupBox(QStringLiteral(" Samples "), this);
    auto* sample_grid = new QGridLayout(samples);
    sample_grid->setHorizontalSpacing(10);
    const auto make_sample = [&](const char* name, const char* caption, int row, int col, int width) {
        auto* box = make_box(samples, QString::fromLatin1(name), width);
        box->setReadOnly(true);
        auto* label = new QLabel(QString::fromLatin1(caption), samples);
        label->setBuddy(box);
        sample_grid->addWidget(label, row, col * 2);
        sample_grid->addWidget(box, row, col * 2 + 1);
        return box;
    };
    amount_sample_ = make_sample("amount_sample", "Amount Sample", 0, 0, 110);
    date_sample_ = make_sample("date_sample", "Date Sample", 1, 0, 110);
    year_sample_ = make_sample("year_sample", "Year Sample", 0, 1, 70);
    month_sample_ = make_sample("month_sample", "Month Sample", 1, 1, 70);
    day_sample_ = make_sample("day_sample", "Day Sample", 2, 1, 70);
    description_sample_ = new QLineEdit(samples);
    description_sample_->setObjectName("description_sample");
    description_sample_->setReadOnly(true);
    auto* description_sample_label = new QLabel(QStringLiteral("Description Sample"), samples);
    description_sample_label->setBuddy(description_sample_);
    sample_grid->addWidget(description_sample_label, 3, 0);
    sample_grid->addWidget(description_sample_, 3, 1, 1, 3);
    sample_grid->setRowStretch(4, 1);
    sample_grid->setColumnStretch(4, 1);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(16);
    lower->addLayout(boxes);
    lower->addWidget(samples, 1);
    layout->addLayout(lower);

    const auto bar = add_ok_cancel_bar(*this, layout);
    setFixedSize(1036, 676);

    connect(btn_browse, &QPushButton::clicked, this, &Tform_custom_statement_configurator::btn_browseClick);
    connect(btn_view, &QPushButton::clicked, this, &Tform_custom_statement_configurator::btn_viewClick);
    connect(bar.ok, &QPushButton::clicked, this, &Tform_custom_statement_configurator::btn_okClick);
    connect(bar.cancel, &QPushButton::clicked, this, &QDialog::reject);
    using self = Tform_custom_statement_configurator;
    const std::pair<QLineEdit*, void (self::*)()> changes[] = {
        {line_start_, &self::line_startChange},   {line_end_, &self::line_endChange},
        {date_column_, &self::date_columnChange}, {amount_column_, &self::amount_columnChange},
        {year_start_, &self::year_startChange},   {year_end_, &self::year_startChange},
        {month_start_, &self::month_startChange}, {month_end_, &self::month_startChange},
        {day_start_, &self::day_startChange},     {day_end_, &self::day_startChange},
    };
    for (const auto& [box, handler] : changes) connect(box, &QLineEdit::textChanged, this, handler);
    for (auto* box : description_) connect(box, &QLineEdit::textChanged, this, &self::description_1Change);
}

int Tform_custom_statement_configurator::row_count() const { return statement_sample_->rowCount() + 1; }
int Tform_custom_statement_configurator::column_count() const { return statement_sample_->columnCount() + 1; }

QString Tform_custom_statement_configurator::cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= column_count() || row >= row_count()) return {};
    if (row == 0 && col == 0) return table_.lines.empty() ? QString() : QStringLiteral(" ");
    if (row == 0) {
        const auto* item = statement_sample_->horizontalHeaderItem(col - 1);
        return item ? item->text() : QString();
    }
    if (col == 0) {
        const auto* item = statement_sample_->verticalHeaderItem(row - 1);
        return item ? item->text() : QString();
    }
    const auto* item = statement_sample_->item(row - 1, col - 1);
    return item ? item->text() : QString();
}

void Tform_custom_statement_configurator::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        centre_on_desktop(*this);
        FormShow();
    }
    QDialog::showEvent(event);
}

void Tform_custom_statement_configurator::FormShow() {
    custom_statement stored{std::string()};
    run_command(dialogs_, this, [&] { stored.load_calibration(); });
    shown_ = stored.calibration();
    // Each box set runs update_samples through its change handler, in this order.
    const calibration_boxes b = boxes_of(shown_);
    line_start_->setText(to_qt(b.line_start));
    line_end_->setText(to_qt(b.line_end));
    amount_column_->setText(to_qt(b.amount_column));
    date_column_->setText(to_qt(b.date_column));
    year_start_->setText(to_qt(b.year_start));
    year_end_->setText(to_qt(b.year_end));
    month_start_->setText(to_qt(b.month_start));
    month_end_->setText(to_qt(b.month_end));
    day_start_->setText(to_qt(b.day_start));
    day_end_->setText(to_qt(b.day_end));
    for (int k = 0; k < 5; ++k) description_[k]->setText(to_qt(b.description[static_cast<std::size_t>(k)]));
}

void Tform_custom_statement_configurator::btn_browseClick() {
    const auto path = dialogs_.open_file(this, {QStringLiteral("Configure a custom statement"),
                                                QStringLiteral("Comma Seperated Values (*.csv)"), QStringLiteral("csv"),
                                                QString()});
    if (!path) return;
    filename_->setText(*path);
    btn_viewClick();
}

void Tform_custom_statement_configurator::btn_viewClick() {
    // The same reader as the statements: a long line is read whole, blank lines make no line.
    table_ = load_sample_table(from_qt(filename_->text()));
    const int widest = static_cast<int>(std::min<std::size_t>(table_.widest_line(), 1u << 20));
    auto* t = statement_sample_;
    t->setUpdatesEnabled(false);
    t->clearContents();
    t->setRowCount(static_cast<int>(table_.row_count()) - 1);
    // One column more than the widest line's fields beside the label column, so that every
    // field shows; the width only ever grows.
    t->setColumnCount(std::max(t->columnCount(), widest));
    for (int c = 0; c < t->columnCount(); ++c)
        t->setHorizontalHeaderItem(c, new QTableWidgetItem(c < widest ? QString::number(c) : QString()));
    for (std::size_t n = 0; n < table_.lines.size(); ++n) {
        const auto& fields = table_.lines[n];
        for (std::size_t c = 0; c < fields.size(); ++c)
            t->setItem(static_cast<int>(n), static_cast<int>(c), new QTableWidgetItem(to_qt(fields[c])));
    }
    // Columns fit their texts, within reason; the user can still widen them.
    if (!table_.lines.empty() && table_.lines.size() <= 5000) {
        t->resizeColumnsToContents();
        for (int c = 0; c < t->columnCount(); ++c)
            t->setColumnWidth(c, std::clamp(t->columnWidth(c) + 12, 60, 260));
    }
    t->setUpdatesEnabled(true);
    label_rows(-1);
    update_samples();
}

void Tform_custom_statement_configurator::set_row_label(int row, const QString& text) {
    auto* item = statement_sample_->verticalHeaderItem(row - 1);
    if (!item) {
        statement_sample_->setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
    } else if (item->text() != text) {
        item->setText(text);
    }
}

void Tform_custom_statement_configurator::label_rows(int k) {
    std::vector<std::string> labels(static_cast<std::size_t>(std::max(row_count() - 1, 0)));
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = from_qt(cell(0, static_cast<int>(i) + 1));
    lumvex::label_rows(labels, k);
    for (std::size_t i = 0; i < labels.size(); ++i) set_row_label(static_cast<int>(i) + 1, to_qt(labels[i]));
}

calibration_boxes Tform_custom_statement_configurator::box_texts() const {
    calibration_boxes b;
    b.line_start = from_qt(line_start_->text());
    b.line_end = from_qt(line_end_->text());
    b.date_column = from_qt(date_column_->text());
    b.amount_column = from_qt(amount_column_->text());
    b.year_start = from_qt(year_start_->text());
    b.year_end = from_qt(year_end_->text());
    b.month_start = from_qt(month_start_->text());
    b.month_end = from_qt(month_end_->text());
    b.day_start = from_qt(day_start_->text());
    b.day_end = from_qt(day_end_->text());
    for (int k = 0; k < 5; ++k) b.description[static_cast<std::size_t>(k)] = from_qt(description_[k]->text());
    return b;
}

calibration_samples Tform_custom_statement_configurator::sample_texts() const {
    return {from_qt(date_sample_->text()),   from_qt(year_sample_->text()),   from_qt(month_sample_->text()),
            from_qt(day_sample_->text()),    from_qt(amount_sample_->text()), from_qt(description_sample_->text())};
}

void Tform_custom_statement_configurator::update_samples() {
    const auto out = lumvex::update_samples(table_, box_texts(), sample_texts(), regional().decimal_separator);
    if (!out.computed) return;
    for (std::size_t i = 0; i < out.row_labels.size() && i + 1 < static_cast<std::size_t>(row_count()); ++i)
        set_row_label(static_cast<int>(i) + 1, to_qt(out.row_labels[i]));
    date_sample_->setText(to_qt(out.samples.date));
    year_sample_->setText(to_qt(out.samples.year));
    month_sample_->setText(to_qt(out.samples.month));
    day_sample_->setText(to_qt(out.samples.day));
    amount_sample_->setText(to_qt(out.samples.amount));
    description_sample_->setText(to_qt(out.samples.description));
}

void Tform_custom_statement_configurator::btn_okClick() {
    const auto made = calibration_from_boxes(box_texts(), shown_);
    if (const auto* refusal = std::get_if<std::string>(&made)) {
        // A box that holds no whole number would be stored as a value the user never typed.
        dialogs_.show_error(this, to_qt(*refusal));
        return;
    }
    custom_statement calibration{std::string()};
    calibration.set_calibration(std::get<lumvex::calibration>(made));
    // A refused save leaves the window open with its boxes.
    if (run_command(dialogs_, this, [&] { calibration.save_calibration(); })) accept();
}

void Tform_custom_statement_configurator::keyPressEvent(QKeyEvent* event) {
    // Enter in a box goes on to the next control; only Ok stores the calibration.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && qobject_cast<QLineEdit*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace lumvex::ui
