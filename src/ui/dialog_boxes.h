#pragma once
// The boxes of the real user-dialogs service, built but not yet shown, so that what they show can
// be checked without showing them.

#include <QString>
#include <memory>

#include "ui/user_dialogs.h"

class QMessageBox;
class QWidget;

namespace lumvex::ui {

// A box with one Ok button; the text is plain text, never markup.
[[nodiscard]] std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, const QString& text, const QString& title,
                                                            message_icon icon);
// The standard error box: title "Lumvex++", error icon, the message with the full-stop rule.
[[nodiscard]] std::unique_ptr<QMessageBox> make_error_box(QWidget* parent, const QString& message);

}  // namespace lumvex::ui
