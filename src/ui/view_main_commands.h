#pragma once
// What the main window's command files share: the texts they show.

#include <QString>
#include <string>

#include "platform/errors.h"
#include "ui/qt_text.h"

namespace lumvex::ui::main_commands {

inline QString confirm_title() { return to_qt(texts::confirm_title()); }
inline QString no_statement_message() { return to_qt(texts::no_statement()); }

}  // namespace lumvex::ui::main_commands
