#include "ui/system_regional.h"
#include "ui/qt_text.h"

#include <QLocale>
#include <QString>

namespace lumvex::ui {

regional_settings system_regional_settings() {
    const QLocale locale = QLocale::system();
    regional_settings settings;
    const QString point = locale.decimalPoint();
    // The core works on bytes; a separator outside ASCII falls back to the point.
    if (!point.isEmpty() && point.front().unicode() < 128)
        settings.decimal_separator = static_cast<char>(point.front().unicode());
    // Qt's short date format uses the same d, M and y tokens as the core.
    settings.short_date_format = from_qt(locale.dateFormat(QLocale::ShortFormat));
    return settings;
}

}  // namespace lumvex::ui
