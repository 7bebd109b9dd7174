/*
 * Puts the dialog service on Qt's modal boxes and turns their results into plain values. A call
 * blocks in a nested event loop until the user answers; a cancelled input or file dialog gives
 * nullopt. The simple boxes are built by make_message_box() and make_error_box() apart from being
 * run, so a box can be had without showing it, and opening and saving share run_file_dialog().
 */
#include "ui/user_dialogs.h"

#include "ui/dialog_boxes.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/errors.h"
#include "ui/qt_text.h"

namespace lumvex::ui {
namespace {

QMessageBox::Icon to_qt(message_icon icon) {
    switch (icon) {
    case message_icon::information: return QMessageBox::Information;
    case message_icon::warning: return QMessageBox::Warning;
    case message_icon::error: return QMessageBox::Critical;
    case message_icon::question: return QMessageBox::Question;
    }
    // Reached by a value outside the enumerators; with no default case the compiler can warn when
    // a new icon is not handled.
    return QMessageBox::NoIcon;
}

std::optional<QString> run_file_dialog(QWidget* parent, const file_request& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(mode);
    // Opening needs a file that exists; saving must also take a name that does not exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.filter.isEmpty()) dialog.setNameFilter(request.filter);
    // Added to a name typed without a suffix: "sales" with "csv" gives "sales.csv".
    dialog.setDefaultSuffix(request.default_extension);
    // The folder is set before the name, so that a bare file name is selected in that folder.
    if (!request.initial_folder.isEmpty()) dialog.setDirectory(request.initial_folder);
    if (!request.initial_name.isEmpty()) dialog.selectFile(request.initial_name);
    // The save dialog asks before it overwrites: QFileDialog does so unless told otherwise.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return files.front();
}

}  // namespace

std::unique_ptr<QMessageBox> make_message_box(QWidget* parent, const QString& text, const QString& title,
                                              message_icon icon) {
    // The box belongs to the returned pointer and is also a child of parent, so it must be
    // released before parent is destroyed.
    auto box = std::make_unique<QMessageBox>(to_qt(icon), title, text, QMessageBox::Ok, parent);
    // Plain text, so that a message with angle brackets in it shows them as they are.
    box->setTextFormat(Qt::PlainText);
    return box;
}

std::unique_ptr<QMessageBox> make_error_box(QWidget* parent, const QString& message) {
    const std::string text = error_box_text(from_qt(message));
    return make_message_box(parent, to_qt(text), to_qt(texts::program_caption()), message_icon::error);
}

void qt_user_dialogs::message(QWidget* parent, const QString& text, const QString& title, message_icon icon) {
    make_message_box(parent, text, title, icon)->exec();
}

bool qt_user_dialogs::confirm(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box without an answer counts as No, as does any result but Yes.
    return box.exec() == QMessageBox::Yes;
}

answer qt_user_dialogs::ask_yes_no_cancel(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Pressing Escape or closing the window gives Cancel, so no decision is taken for the user.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes: return answer::yes;
    case QMessageBox::No: return answer::no;
    default: return answer::cancel;
    }
}

std::optional<QString> qt_user_dialogs::input(QWidget* parent, const QString& caption, const QString& prompt,
                                              const QString& initial) {
    bool ok = false;
    QString text = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, initial, &ok);
    // ok tells a cancelled box from an empty text that was accepted; the latter is returned as an
    // empty string.
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QString> qt_user_dialogs::open_file(QWidget* parent, const file_request& request) {
    return run_file_dialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> qt_user_dialogs::save_file(QWidget* parent, const file_request& request) {
    return run_file_dialog(parent, request, QFileDialog::AcceptSave);
}

int qt_user_dialogs::show_modal(QDialog& dialog) { return dialog.exec(); }

std::optional<QString> qt_user_dialogs::choose_folder(QWidget* parent, const QString& title, const QString& initial) {
    const QString chosen = QFileDialog::getExistingDirectory(parent, title, initial);
    // Qt gives an empty string when the dialog is cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

void qt_user_dialogs::show_error(QWidget* parent, const QString& message) { make_error_box(parent, message)->exec(); }

void qt_user_dialogs::about(QWidget* parent, const QString& title, const QString& text) {
    // A message box rather than QMessageBox::about, so that the text is never taken for markup.
    make_message_box(parent, text, title, message_icon::information)->exec();
}

}  // namespace lumvex::ui
