#pragma once
// Every modal interaction of the program goes through one service: message boxes, questions,
// the input box, the file dialogs, the error box and showing an editor window modally. The
// program uses the real one; tests use a scripted one.

#include <QString>
#include <optional>
#include "platform/texts.h"
#include "ui/qt_text.h"

class QDialog;
class QWidget;

namespace lumvex::ui {

enum class message_icon { information, warning, error, question };
enum class answer { yes, no, cancel };

struct file_request {
    QString title;
    QString filter;             // in Qt's form, e.g. "Comma Seperated File (*.csv)"
    QString default_extension;  // without the full stop, e.g. "csv"
    QString initial_name;
    QString initial_folder = {};  // empty: the dialog's default
};

class user_dialogs {
public:
    virtual ~user_dialogs() = default;
    // A modal box with one Ok button.
    virtual void message(QWidget* parent, const QString& text, const QString& title, message_icon icon) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool confirm(QWidget* parent, const QString& text, const QString& title) = 0;
    // A question with Yes, No and Cancel.
    virtual answer ask_yes_no_cancel(QWidget* parent, const QString& text, const QString& title) = 0;
    // The input box; none when cancelled.
    virtual std::optional<QString> input(QWidget* parent, const QString& caption, const QString& prompt,
                                         const QString& initial) = 0;
    virtual std::optional<QString> open_file(QWidget* parent, const file_request& request) = 0;
    // The save dialog asks before it overwrites an existing file.
    virtual std::optional<QString> save_file(QWidget* parent, const file_request& request) = 0;
    // Shows the window modally and returns its result (QDialog::Accepted for Ok).
    virtual int show_modal(QDialog& dialog) = 0;
    // The folder dialog, opened at initial; none when cancelled (and from a service without one).
    virtual std::optional<QString> choose_folder(QWidget*, const QString& /*title*/, const QString& /*initial*/) {
        return std::nullopt;
    }
    // The standard error box: title "Lumvex++", error icon, the message with the full-stop rule.
    virtual void show_error(QWidget* parent, const QString& message) = 0;
    // The about box.
    virtual void about(QWidget* parent, const QString& title, const QString& text) = 0;

    void information(QWidget* parent, const QString& text) {
        message(parent, text, to_qt(texts::information_title()), message_icon::information);
    }
    void warning(QWidget* parent, const QString& text) {
        message(parent, text, to_qt(texts::warning_title()), message_icon::warning);
    }
};

// The real service on QMessageBox, QInputDialog, QFileDialog and QDialog::exec.
class qt_user_dialogs : public user_dialogs {
public:
    void message(QWidget* parent, const QString& text, const QString& title, message_icon icon) override;
    bool confirm(QWidget* parent, const QString& text, const QString& title) override;
    answer ask_yes_no_cancel(QWidget* parent, const QString& text, const QString& title) override;
    std::optional<QString> input(QWidget* parent, const QString& caption, const QString& prompt,
                                 const QString& initial) override;
    std::optional<QString> open_file(QWidget* parent, const file_request& request) override;
    std::optional<QString> save_file(QWidget* parent, const file_request& request) override;
    int show_modal(QDialog& dialog) override;
    std::optional<QString> choose_folder(QWidget* parent, const QString& title, const QString& initial) override;
    void show_error(QWidget* parent, const QString& message) override;
    void about(QWidget* parent, const QString& title, const QString& text) override;
};

// Runs a command; an error it raises is shown in the standard error box and the program goes on.
// Returns false when the command failed.
template <class Command>
bool run_command(user_dialogs& dialogs, QWidget* parent, Command&& command);

}  // namespace lumvex::ui

#include <exception>
#include <new>
#include "platform/errors.h"
#include "ui/qt_text.h"

template <class Command>
bool lumvex::ui::run_command(user_dialogs& dialogs, QWidget* parent, Command&& command) {
    try {
        command();
        return true;
    } catch (const std::bad_alloc&) {
        // Saves replace their file only when whole, so a command that runs out of memory has
        // changed no file: the user gets the program's own words for it.
        dialogs.show_error(parent, to_qt(out_of_memory_message()));
    } catch (const std::exception& e) {
        dialogs.show_error(parent, to_qt(e.what()));
    } catch (...) {
        dialogs.show_error(parent, QString());
    }
    return false;
}
