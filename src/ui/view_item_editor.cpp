#include "ui/view_item_editor.h"

namespace lumvex::ui {

Tform_item_editor::Tform_item_editor(user_dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName("form_item_editor");
    setWindowTitle("Statement Item Editor");
}

}  // namespace lumvex::ui
