#include "ui/view_category_editor.h"

namespace lumvex::ui {

Tform_category_editor::Tform_category_editor(user_dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName("form_category_editor");
    setWindowTitle("Category Editor");
}

}  // namespace lumvex::ui
