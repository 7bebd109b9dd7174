#include "ui/view_financial_vehicles.h"

namespace lumvex::ui {

Tform_financial_vehicles::Tform_financial_vehicles(user_dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName("form_financial_vehicles");
    setWindowTitle("Financial Vehicles");
}

}  // namespace lumvex::ui
