#include "ui/view_currency_selector.h"

namespace lumvex::ui {

Tform_currency_selector::Tform_currency_selector(user_dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName("form_currency_selector");
    setWindowTitle("Currency Selector");
}

}  // namespace lumvex::ui
