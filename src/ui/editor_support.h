#pragma once
// Small pieces the editor windows share (with the text conversion of ui/qt_text.h): day numbers and
// dates, the fixed dialog frame, the white panel, buttons, and labelled rows.

#include <QDate>
#include <QString>
#include <string>
#include <string_view>

#include "ui/qt_text.h"

class QDateEdit;
class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace lumvex::ui {

// Day numbers count from 30 December 1899 (day 0); the whole-day part is taken.
[[nodiscard]] QDate date_of_day(double day_number);
[[nodiscard]] double day_of_date(const QDate& date);

// A fixed-size dialog frame with a close box only, on a white panel, with a 10-pixel margin;
// returns the panel's layout.
QVBoxLayout* make_editor_frame(QDialog& dialog);

// Puts the window in the middle of its screen's available area.
void centre_on_desktop(QWidget& window);

// A push button with its object name. Enter presses it while it has the focus; the one made
// default answers Enter where no other button has the focus.
QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, bool is_default = false);

// A date picker with a drop-down calendar in the given display form, with English day and month
// names whatever the system's language.
void set_up_date_picker(QDateEdit* picker, const QString& display_format);

// The bottom bar with Cancel and Ok.
struct ok_cancel_bar {
    QPushButton* cancel;
    QPushButton* ok;
};
ok_cancel_bar add_ok_cancel_bar(QDialog& dialog, QVBoxLayout* layout);

}  // namespace lumvex::ui
