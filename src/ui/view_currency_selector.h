#pragma once
// The "Currency Selector" window. Shown modally by the main window; keeps its state between showings.

#include <QDialog>

#include "ui/user_dialogs.h"

namespace lumvex::ui {

class Tform_currency_selector : public QDialog {
    Q_OBJECT
public:
    explicit Tform_currency_selector(user_dialogs& dialogs, QWidget* parent = nullptr);

private:
    [[maybe_unused]] user_dialogs& dialogs_;
};

}  // namespace lumvex::ui
