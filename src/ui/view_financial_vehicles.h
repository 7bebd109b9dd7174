#pragma once
// The "Financial Vehicles" window: the user's investments, edited in the window's own register
// and saved with Ok. Shown modally by the main window.

#include <QDialog>
#include <memory>

#include "ui/user_dialogs.h"
#include "vehicles/Investment_manager.h"

class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QShowEvent;

namespace lumvex {
class program_settings;
}

namespace lumvex::ui {

class header_strip;

class Tform_financial_vehicles : public QDialog {
    Q_OBJECT
public:
    // The window shows the settings as they are held there and saves through them.
    Tform_financial_vehicles(user_dialogs& dialogs, program_settings& settings, QWidget* parent = nullptr);

    // The window's own register; row n of the list and position n name the same vehicle.
    [[nodiscard]] investment_manager& vehicle_register() { return register_; }
    // The selected row, or -1.
    [[nodiscard]] int selected_row() const;

    // Empty name, type "Property", every number box "0", today's date.
    void reset_fields();
    // Shows a vehicle in the boxes.
    void show_vehicle(const investment& vehicle);
    // A new vehicle from the boxes; fails with "'%s' is not a valid floating point value" at the
    // first box that holds no number.
    [[nodiscard]] std::unique_ptr<investment> build_vehicle() const;

public slots:
    void FormShow();
    void vehiclesClick();
    void btn_addClick();
    void btn_updateClick();
    void btn_removeClick();
    void btn_okClick();
    void btn_cancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape is Cancel (which empties the register); the close box only closes.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* add_box(const char* name);

    user_dialogs& dialogs_;
    program_settings& settings_;
    investment_manager register_;
    header_strip* header_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* type_ = nullptr;
    QLineEdit* original_cost_ = nullptr;
    QLineEdit* current_value_ = nullptr;
    QDateEdit* purchase_date_ = nullptr;
    QLabel* date_note_ = nullptr;  // "date_unreadable": shown for a date the file holds unreadably
    QLineEdit* contribution_ = nullptr;
    QLineEdit* dividends_ = nullptr;
    QLineEdit* units_ = nullptr;
    QLineEdit* dividend_yield_ = nullptr;  // "Edit1"
    QLineEdit* interest_ = nullptr;
    QListWidget* vehicles_ = nullptr;
    bool filling_ = false;  // the list is being changed by the program, not clicked
};

}  // namespace lumvex::ui
