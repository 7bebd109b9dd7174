#pragma once
// The "Currency Selector" window: the default currency, saved unchanged with Ok. Shown modally by
// the main window.

#include <QDialog>

#include "ui/user_dialogs.h"

class QLineEdit;
class QShowEvent;

namespace lumvex {
class program_settings;
}

namespace lumvex::ui {

class header_strip;

class Tform_currency_selector : public QDialog {
    Q_OBJECT
public:
    // The window shows the settings as they are held there and saves through them.
    Tform_currency_selector(user_dialogs& dialogs, program_settings& settings, QWidget* parent = nullptr);

public slots:
    void FormShow();
    void btn_okClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    user_dialogs& dialogs_;
    program_settings& settings_;
    header_strip* header_ = nullptr;
    QLineEdit* currency_ = nullptr;
};

}  // namespace lumvex::ui
