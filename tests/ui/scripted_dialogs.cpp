/*
 * Stands in for the user in window tests. Each call is recorded first, then a call that needs an
 * answer takes the front of its own queue. When that queue is empty, the call is noted in the
 * unexpected list and gets a refusing fallback, so a test keeps running and can check the list
 * afterwards.
 */
#include "scripted_dialogs.h"

#include <QAbstractButton>

#include "platform/errors.h"
#include "ui/qt_text.h"

namespace lumvex::ui::testing {
namespace {
// For the queues of optional strings the result is nested: an empty outer value means nothing was
// queued, while an empty inner one is a queued cancel, which callers return without noting it as
// unexpected.
template <class T>
std::optional<T> take(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    // Moved out before the pop, which destroys the front element.
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
}  // namespace

void scripted_dialogs::record(const shown_box& box) {
    // Appended before the callback runs, so on_show already finds the box in the list. No answer
    // has been taken yet, so the callback can still queue one.
    shown.append(box);
    if (on_show) on_show(box);
}

void scripted_dialogs::message(QWidget*, const QString& text, const QString& title, message_icon icon) {
    record({"message", text, title, icon, {}});
}

bool scripted_dialogs::confirm(QWidget*, const QString& text, const QString& title) {
    record({"confirm", text, title, message_icon::question, {}});
    auto a = take(confirms);
    if (!a) unexpected.append("confirm: " + text);
    return a.value_or(false);
}

answer scripted_dialogs::ask_yes_no_cancel(QWidget*, const QString& text, const QString& title) {
    record({"yes_no_cancel", text, title, message_icon::question, {}});
    auto a = take(yes_no_cancels);
    if (!a) unexpected.append("yes_no_cancel: " + text);
    return a.value_or(answer::cancel);
}

std::optional<QString> scripted_dialogs::input(QWidget*, const QString& caption, const QString& prompt,
                                               const QString& initial) {
    // Prompt and initial value share the text field: "Name" with "Giro" is recorded as
    // "Name|Giro".
    record({"input", prompt + "|" + initial, caption, message_icon::question, {}});
    auto a = take(inputs);
    if (!a) unexpected.append("input: " + prompt);
    return a.value_or(std::nullopt);
}

std::optional<QString> scripted_dialogs::open_file(QWidget*, const file_request& request) {
    record({"open", request.initial_name, request.title, message_icon::question, request});
    auto a = take(opens);
    if (!a) unexpected.append("open: " + request.title);
    return a.value_or(std::nullopt);
}

std::optional<QString> scripted_dialogs::choose_folder(QWidget*, const QString& title, const QString& initial) {
    record({"folder", initial, title, message_icon::question, {}});
    auto a = take(folders);
    if (!a) unexpected.append("folder: " + title);
    return a.value_or(std::nullopt);
}

std::optional<QString> scripted_dialogs::save_file(QWidget*, const file_request& request) {
    record({"save", request.initial_name, request.title, message_icon::question, request});
    auto a = take(saves);
    if (!a) unexpected.append("save: " + request.title);
    return a.value_or(std::nullopt);
}

int scripted_dialogs::show_modal(QDialog& dialog) {
    record({"modal", dialog.objectName(), dialog.windowTitle(), message_icon::information, {}});
    // The script leaves the queue before it runs, so a dialog opened from inside it takes the next
    // one.
    auto script = take(modals);
    if (!script) {
        unexpected.append("modal: " + dialog.windowTitle());
        return QDialog::Rejected;
    }
    // The window gets its show event as it would when shown modally, then the script acts.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    const int result = (*script)(dialog);
    dialog.hide();
    return result;
}

void scripted_dialogs::show_error(QWidget*, const QString& message) {
    // Recorded as error_box_text renders it, so expected texts must pass through the same
    // function.
    record({"error", to_qt(error_box_text(from_qt(message))), "Lumvex++", message_icon::error, {}});
}

void scripted_dialogs::about(QWidget*, const QString& title, const QString& text) {
    record({"about", text, title, message_icon::information, {}});
}

shown_box scripted_dialogs::last(const QString& kind) const {
    for (auto it = shown.crbegin(); it != shown.crend(); ++it)
        if (it->kind == kind) return *it;
    return {};
}

QStringList scripted_dialogs::texts(const QString& kind) const {
    QStringList out;
    for (const auto& b : shown)
        if (b.kind == kind) out << b.text;
    return out;
}

// Drops unused answers too, so none can answer a later question. The on_show callback stays set.
void scripted_dialogs::reset() {
    confirms.clear();
    yes_no_cancels.clear();
    inputs.clear();
    opens.clear();
    saves.clear();
    folders.clear();
    modals.clear();
    shown.clear();
    unexpected.clear();
}

int click_ok(QDialog& dialog, const char* button_name) {
    // Clears the result of an earlier click, so an Accepted left from before can't pass for this
    // one. A missing or disabled button also gives Rejected.
    dialog.setResult(QDialog::Rejected);
    if (auto* button = dialog.findChild<QAbstractButton*>(button_name)) button->click();
    return dialog.result();
}

}  // namespace lumvex::ui::testing
