#pragma once
// What the main window's command files share: the texts they show.

#include <QString>
#include <string>

#include "ui/qt_text.h"

namespace lumvex::ui::main_commands {

inline const QString confirm_title = QStringLiteral("Confirm");
inline const QString no_statement_message = QStringLiteral("No statement has been loaded");


}  // namespace lumvex::ui::main_commands
