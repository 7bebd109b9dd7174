#pragma once
// What the main window's command files share: the texts they show, and text conversion.

#include <QString>
#include <string>

namespace lumvex::ui::main_commands {

inline const QString confirm_title = QStringLiteral("Confirm");
inline const QString no_statement_message = QStringLiteral("No statement has been loaded");

inline std::string to_std(const QString& text) { return text.toUtf8().toStdString(); }
inline QString to_q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace lumvex::ui::main_commands
