#pragma once
// The category submenus of the main window: one item per category name.

#include <QString>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace lumvex::ui {

// Removes every item of the menu, then appends one item per name in list order, with the name as
// its caption and as its hint (status tip). A name of more than 40 characters is shown cut to 40
// with an ellipsis (the caption and the hint stay whole). Attaches no click handling.
void fill_category_menu(QMenu& menu, const std::vector<std::string>& names);

// The item's caption as the category name it stands for. Qt takes '&' in an action's text as the
// mark of an access key, so the text shown doubles it; the caption stays the plain name.
[[nodiscard]] QString menu_item_caption(const QAction& item);
// The item's hint: the category name.
[[nodiscard]] QString menu_item_hint(const QAction& item);

}  // namespace lumvex::ui
