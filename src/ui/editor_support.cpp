#include "ui/editor_support.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "platform/dates.h"

namespace lumvex::ui {
namespace {
const QDate day_zero(1899, 12, 30);
}

QDate date_of_day(double day_number) {
    const civil_date d = decode_date(day_number);
    return QDate(d.year, d.month, d.day);
}

double day_of_date(const QDate& date) { return static_cast<double>(day_zero.daysTo(date)); }

QVBoxLayout* make_editor_frame(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    dialog.setSizeGripEnabled(false);
    dialog.setAutoFillBackground(true);
    QPalette pal = dialog.palette();
    pal.setColor(QPalette::Window, Qt::white);
    dialog.setPalette(pal);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    return layout;
}

void centre_on_desktop(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        const QSize frame = window.frameGeometry().size();
        window.move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
    }
}

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, bool is_default) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setDefault(is_default);
    button->setMinimumWidth(75);
    return button;
}

void set_up_date_picker(QDateEdit* picker, const QString& display_format) {
    picker->setCalendarPopup(true);
    picker->setLocale(QLocale::c());
    picker->calendarWidget()->setLocale(QLocale::c());
    picker->setMinimumDate(QDate(100, 1, 1));
    picker->setMaximumDate(QDate(9999, 12, 31));
    picker->setDisplayFormat(display_format);
}

ok_cancel_bar add_ok_cancel_bar(QDialog& dialog, QVBoxLayout* layout) {
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    ok_cancel_bar buttons{make_button(&dialog, "btn_cancel", QStringLiteral("Cancel")),
                          make_button(&dialog, "btn_ok", QStringLiteral("Ok"), true)};
    bar->addWidget(buttons.cancel);
    bar->addWidget(buttons.ok);
    layout->addLayout(bar);
    return buttons;
}

}  // namespace lumvex::ui
