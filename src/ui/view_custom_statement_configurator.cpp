#include "ui/view_custom_statement_configurator.h"

namespace lumvex::ui {

Tform_custom_statement_configurator::Tform_custom_statement_configurator(user_dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName("form_custom_statement_configurator");
    setWindowTitle("Custom Statement Configurator");
}

}  // namespace lumvex::ui
