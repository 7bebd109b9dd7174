#pragma once
// The "Category Editor" window. Shown modally by the main window; keeps its state between showings.

#include <QDialog>

#include "ui/user_dialogs.h"

namespace lumvex::ui {

class Tform_category_editor : public QDialog {
    Q_OBJECT
public:
    explicit Tform_category_editor(user_dialogs& dialogs, QWidget* parent = nullptr);

private:
    [[maybe_unused]] user_dialogs& dialogs_;
};

}  // namespace lumvex::ui
