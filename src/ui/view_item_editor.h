#pragma once
// The "Statement Item Editor" window: one statement line written by hand. The main window puts a
// line into edited_line, shows the window and takes the line back after Ok.

#include <QDate>
#include <QDialog>

#include "statement/statement_line.h"
#include "ui/user_dialogs.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QShowEvent;

namespace lumvex {
class program_settings;
}

namespace lumvex::ui {

class header_strip;

class Tform_item_editor : public QDialog {
    Q_OBJECT
public:
    // The window shows the settings as they are held there and saves through them.
    Tform_item_editor(user_dialogs& dialogs, program_settings& settings, QWidget* parent = nullptr);

    statement_line edited_line;

public slots:
    // Fills the controls from edited_line and the category list.
    void FormShow();
    // Writes the controls into edited_line and closes with Ok; an amount that is no number
    // shows the error and keeps the window open, with date, description and category written.
    void btn_okClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    user_dialogs& dialogs_;
    program_settings& settings_;
    header_strip* header_ = nullptr;
    QDateEdit* date_ = nullptr;
    QLineEdit* description_ = nullptr;
    QComboBox* category_ = nullptr;
    QLineEdit* amount_ = nullptr;
    // What the picker showed at FormShow, and whether that was the line's own date: a date the
    // picker cannot show (before the year 100) is kept unless the user picks another day.
    QDate picker_date_;
    bool date_out_of_range_ = false;
};

}  // namespace lumvex::ui
