#include "ui/editor_support.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/dates.h"

namespace lumvex::ui {
namespace {
const QDate day_zero(1899, 12, 30);

// Typing into a date box: Qt's own takes a typed day and year but not a month shown by its name,
// and with a weekday in the box it takes no typed day at all (the weekday no longer matches).
// This reads the keys itself, section by section, as a calendar's box does: digits set the day
// (moving on once no further digit could follow), a month's number or the first letters of its
// English name set the month ("Ju" June, "Jul" July), four digits set the year; a separator or a
// blank moves to the next section, except right after the box moved on by itself.
class date_typing : public QObject {
public:
    explicit date_typing(QDateEdit* picker) : QObject(picker), picker_(picker) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != picker_) return false;
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::MouseButtonPress) {
            typed_.clear();
            moved_on_ = false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const QDateTimeEdit::Section section = picker_->currentSection();
        const bool typed_section = section == QDateTimeEdit::DaySection || section == QDateTimeEdit::MonthSection ||
                                   section == QDateTimeEdit::YearSection;
        if (!typed_section || text.size() != 1 || !text.front().isPrint() ||
            (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
            typed_.clear();
            moved_on_ = false;
            return false;
        }
        if (!text.front().isLetterOrNumber()) {
            if (!moved_on_) move_on();
            moved_on_ = false;
            return true;
        }
        moved_on_ = false;
        QString next = typed_ + text;
        if (!take(section, next)) {
            next = text;
            if (!take(section, next)) return true;  // nothing begins so: the key is dropped
        }
        typed_ = next;
        if (complete(section, typed_)) {
            move_on();
            moved_on_ = true;
        }
        return true;
    }

private:
    // Sets the section from what was typed into it; false when nothing could begin so.
    bool take(QDateTimeEdit::Section section, const QString& typed) {
        const QDate date = picker_->date();
        bool digits = false;
        const int number = typed.toInt(&digits);
        int year = date.year();
        int month = date.month();
        int day = date.day();
        if (section == QDateTimeEdit::DaySection) {
            if (!digits || number > 31 || typed.size() > 2) return false;
            if (number == 0) return true;  // a leading 0: the next digit gives the day
            day = number;
        } else if (section == QDateTimeEdit::MonthSection) {
            if (digits) {
                if (number > 12 || typed.size() > 2) return false;
                if (number == 0) return true;
                month = number;
            } else {
                month = month_named(typed);
                if (month == 0) return false;
            }
        } else {
            if (!digits || typed.size() > 4) return false;
            if (typed.size() < 4) return true;  // the year is set once it has four digits
            year = number;
        }
        const QDate first(year, month, 1);
        if (!first.isValid()) return false;
        const QDate wanted(year, month, std::min(day, first.daysInMonth()));
        if (wanted < picker_->minimumDate() || wanted > picker_->maximumDate()) return false;
        picker_->setDate(wanted);
        return true;
    }

    // Whether no further key could change the section.
    static bool complete(QDateTimeEdit::Section section, const QString& typed) {
        bool digits = false;
        const int number = typed.toInt(&digits);
        if (section == QDateTimeEdit::DaySection) return typed.size() == 2 || number > 3;
        if (section == QDateTimeEdit::MonthSection) return digits && (typed.size() == 2 || number > 1);
        return typed.size() == 4;
    }

    static int month_named(const QString& typed) {
        const QLocale english = QLocale::c();
        for (int m = 1; m <= 12; ++m)
            if (english.monthName(m, QLocale::LongFormat).startsWith(typed, Qt::CaseInsensitive)) return m;
        return 0;
    }

    // Moves to the next section the way the box's own Tab does; the year, last in every form
    // these boxes show, has no next.
    void move_on() {
        typed_.clear();
        if (picker_->currentSection() == QDateTimeEdit::YearSection) return;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(picker_, &tab);
    }

    QDateEdit* picker_;
    QString typed_;
    bool moved_on_ = false;  // the last key filled its section and moved to the next
};

}  // namespace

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
    // Enter presses the button that has the focus; the default one answers it elsewhere.
    button->setAutoDefault(true);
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
    picker->installEventFilter(new date_typing(picker));
}

ok_cancel_bar add_ok_cancel_bar(QDialog& dialog, QVBoxLayout* layout) {
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    ok_cancel_bar buttons{make_button(&dialog, "btn_cancel", QCoreApplication::translate("Editor", "Cancel")),
                          make_button(&dialog, "btn_ok", QCoreApplication::translate("Editor", "Ok"), true)};
    bar->addWidget(buttons.cancel);
    bar->addWidget(buttons.ok);
    layout->addLayout(bar);
    return buttons;
}

}  // namespace lumvex::ui
