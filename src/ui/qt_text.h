#pragma once
// Texts of the core are byte strings in UTF-8, the code page of this platform; these are the
// conversions at the Qt boundary, and the only ones.

#include <QString>
#include <string>
#include <string_view>

namespace lumvex::ui {

[[nodiscard]] inline QString to_qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
[[nodiscard]] inline std::string from_qt(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace lumvex::ui
