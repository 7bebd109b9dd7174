/*
 * Shows the stored currency in one box and writes the box's text back when Ok is pressed. Each
 * showing by the program reads the settings again, so text left from a cancelled showing is
 * replaced. The window closes as accepted only after the save has succeeded.
 */
#include "ui/view_currency_selector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "analysis/program_settings.h"
#include "platform/errors.h"
#include "ui/editor_support.h"
#include "ui/header_strip.h"

namespace lumvex::ui {

Tform_currency_selector::Tform_currency_selector(user_dialogs& dialogs, program_settings& settings, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), settings_(settings) {
    setObjectName("form_currency_selector");
    setWindowTitle(to_qt(texts::currency_selector_caption()));
    auto* layout = make_editor_frame(*this);

    header_ = new header_strip(tr("Currency Selector"), tr("Use this screen to personalise your currency"),
                               QColor(0x82, 0xA5, 0xF7), header_picture::settings, this);
    header_->setMinimumWidth(380);
    layout->addWidget(header_);

    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Currency"), this);
    currency_ = new QLineEdit(this);
    currency_->setObjectName("currency");
    label->setBuddy(currency_);
    row->addWidget(label);
    row->addWidget(currency_, 1);
    layout->addLayout(row);
    layout->addStretch(1);

    const auto bar = add_ok_cancel_bar(*this, layout);
    // Taken after the widgets are in the layout, since the size hint is computed from them.
    setFixedSize(sizeHint());
    connect(bar.ok, &QPushButton::clicked, this, &Tform_currency_selector::btn_okClick);
    connect(bar.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tform_currency_selector::showEvent(QShowEvent* event) {
    // Show events sent by the window system, as on restoring from minimised, are passed over so
    // that text being typed is not replaced.
    if (!event->spontaneous()) {
        centre_on_desktop(*this);
        FormShow();
        currency_->setFocus(Qt::OtherFocusReason);  // the first box, whatever had the focus last
    }
    QDialog::showEvent(event);
}

void Tform_currency_selector::FormShow() { currency_->setText(to_qt(settings_.currency())); }

void Tform_currency_selector::btn_okClick() {
    // The text goes to the file as typed, without trimming; an empty one would stand for no
    // currency at all and is refused.
    const std::string text = from_qt(currency_->text());
    // run_command tells whether the command went through, so a refused text or a failed save
    // leaves the window open with what was typed.
    if (run_command(dialogs_, this, [&] {
            if (text.empty()) throw empty_currency_error();
            settings_.save_currency(text);
        }))
        accept();
}

}  // namespace lumvex::ui
