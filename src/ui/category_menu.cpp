#include "ui/category_menu.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QMenu>

namespace lumvex::ui {
namespace {
constexpr qsizetype longest_caption = 40;
}

void fill_category_menu(QMenu& menu, const std::vector<std::string>& names) {
    menu.clear();
    for (const std::string& name : names) {
        const QString caption = to_qt(name);
        // A long name is cut short, so that the menu stays narrow; its hint and tooltip keep it whole.
        QString shown = caption.size() > longest_caption ? caption.left(longest_caption - 1) + QChar(0x2026) : caption;
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* item = new QAction(shown, &menu);
        item->setData(caption);
        item->setStatusTip(caption);
        item->setToolTip(caption);
        menu.addAction(item);
    }
}

QString menu_item_caption(const QAction& item) { return item.data().toString(); }
QString menu_item_hint(const QAction& item) { return item.statusTip(); }

}  // namespace lumvex::ui
