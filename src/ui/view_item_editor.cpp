/*
 * Edits one statement line held in edited_line, which the caller must set before showing the
 * window. FormShow loads the line into the controls each time the program shows the window, and
 * btn_okClick writes the controls back. Values the controls cannot represent, such as an early
 * date or a category missing from the settings, are carried through so that a plain Ok does not
 * change them. Errors in the description's length or the amount keep the window open.
 */
#include "ui/view_item_editor.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "analysis/program_settings.h"
#include "platform/convert.h"
#include "platform/regional.h"
#include "ui/editor_support.h"
#include "ui/header_strip.h"

namespace lumvex::ui {

Tform_item_editor::Tform_item_editor(user_dialogs& dialogs, program_settings& settings, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), settings_(settings) {
    setObjectName("form_item_editor");
    setWindowTitle(to_qt(texts::item_editor_caption()));
    auto* layout = make_editor_frame(*this);

    header_ = new header_strip(
        tr("Item Editor"),
        tr("Edit your statement directly or create a new statement line to create a custom expenditure list"),
        QColor(0xF3, 0xEA, 0xA9), header_picture::editor, this);
    layout->addWidget(header_);

    date_ = new QDateEdit(this);
    date_->setObjectName("date");
    set_up_date_picker(date_, QStringLiteral("dd MMMM yyyy"));
    date_->setFixedWidth(185);
    description_ = new QLineEdit(this);
    description_->setObjectName("description");
    description_->setFixedWidth(609);
    category_ = new QComboBox(this);
    category_->setObjectName("category");
    category_->setEditable(false);
    category_->setFixedWidth(185);
    amount_ = new QLineEdit(this);
    amount_->setObjectName("amount");
    amount_->setFixedWidth(73);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // QT_TR_NOOP marks the captions for the translation tools; the translation itself happens in
    // the loop, through tr().
    const std::pair<const char*, QWidget*> rows[] = {{QT_TR_NOOP("Date"), date_},
                                                     {QT_TR_NOOP("Description"), description_},
                                                     {QT_TR_NOOP("Category"), category_},
                                                     {QT_TR_NOOP("Amount"), amount_}};
    int r = 0;
    for (const auto& [caption, control] : rows) {
        auto* label = new QLabel(tr(caption), this);
        label->setBuddy(control);
        grid->addWidget(label, r, 0);
        grid->addWidget(control, r, 1, Qt::AlignLeft);
        ++r;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);

    const auto bar = add_ok_cancel_bar(*this, layout);
    setFixedSize(765, 315);
    connect(bar.ok, &QPushButton::clicked, this, &Tform_item_editor::btn_okClick);
    // Cancel does not restore edited_line: an Ok that failed earlier has already written some
    // fields, so callers should take the line back after Ok alone.
    connect(bar.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tform_item_editor::showEvent(QShowEvent* event) {
    // Events from the window system, such as a restore after minimising, must not reload the
    // controls over what the user has typed.
    if (!event->spontaneous()) {
        centre_on_desktop(*this);
        FormShow();
        date_->setFocus(Qt::OtherFocusReason);  // the first box, whatever had the focus last
    }
    QDialog::showEvent(event);
}

void Tform_item_editor::FormShow() {
    // "undefined" is offered first, so that a line can be set back to it.
    category_->clear();
    category_->addItem(QString::fromLatin1(undefined_category));
    for (const auto& name : settings_.categories())
        if (to_qt(name).compare(QLatin1String(undefined_category), Qt::CaseInsensitive) != 0)
            category_->addItem(to_qt(name));

    const QDate line_date = date_of_day(edited_line.date());
    date_->setDate(line_date);
    // Read back rather than copied from line_date, because the picker may not accept that date. A
    // difference marks the line's date as one it cannot show.
    picker_date_ = date_->date();
    date_out_of_range_ = picker_date_ != line_date;
    description_->setText(to_qt(edited_line.description()));

    const QString name = to_qt(edited_line.line_category().name());
    int match = -1;
    for (int i = 0; i < category_->count(); ++i) {
        // Case is ignored, so a line with "FOOD" selects "Food", and Ok then stores the list's
        // spelling.
        if (category_->itemText(i).compare(name, Qt::CaseInsensitive) == 0) {
            match = i;
            break;
        }
    }
    // A name no longer in the list is offered as it is, so Ok keeps it unless another is picked.
    if (match < 0 && !name.isEmpty()) {
        category_->addItem(name);
        match = category_->count() - 1;
    }
    // With an empty name that matches no entry this is -1: the box shows no choice, and Ok writes
    // "undefined".
    category_->setCurrentIndex(match);

    // Shown with the separator Ok reads it with, so an unchanged amount reads back.
    std::string amount = format_fixed2(edited_line.amount());
    // format_fixed2 writes a point; with a comma as separator, "12.50" becomes "12,50".
    for (char& c : amount)
        if (c == '.') c = regional().decimal_separator;
    amount_->setText(to_qt(amount));
}

// For a line dated in the year 50 the picker shows another day. Left alone, it still equals
// picker_date_ and the line keeps its date; any other day picked is written.
void Tform_item_editor::btn_okClick() {
    // Opening and confirming a line never moves a date the picker cannot show.
    if (!date_out_of_range_ || date_->date() != picker_date_) edited_line.set_date(day_of_date(date_->date()));
    edited_line.set_description(from_qt(description_->text()));
    // Nothing chosen (a new line) is "undefined", never the empty name that stands for all lines.
    edited_line.line_category().set_name(category_->currentIndex() >= 0 ? from_qt(category_->currentText())
                                                                        : std::string(undefined_category));
    const std::string amount = from_qt(amount_->text());
    if (run_command(dialogs_, this, [&] {
            // Measured on the text as the line holds it, and checked inside run_command so that
            // the throw becomes a message. It comes before the amount, so a too long description
            // is reported first.
            if (edited_line.description().size() > max_description_size)
                throw description_too_long_error(max_description_size);
            // A parse failure throws before set_amount runs, so the line keeps its former amount
            // and accept() is not reached.
            edited_line.set_amount(parse_float(amount, regional().decimal_separator));
        }))
        accept();
}

}  // namespace lumvex::ui
