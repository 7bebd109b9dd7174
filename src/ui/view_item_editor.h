#pragma once
// The "Statement Item Editor" window: one statement line written by hand. The main window puts a
// line into edited_line, shows the window and takes the line back after Ok.

#include <QDialog>

#include "statement/statement_line.h"
#include "ui/user_dialogs.h"

namespace lumvex::ui {

class Tform_item_editor : public QDialog {
    Q_OBJECT
public:
    explicit Tform_item_editor(user_dialogs& dialogs, QWidget* parent = nullptr);

    statement_line edited_line;

private:
    [[maybe_unused]] user_dialogs& dialogs_;
};

}  // namespace lumvex::ui
