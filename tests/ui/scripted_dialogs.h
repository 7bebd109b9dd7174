#pragma once
// The user-dialogs service of the window tests: every box and dialog the program opens is
// recorded, and its answer comes from the queues a test fills beforehand. A call with no answer
// queued is recorded as unexpected and answered with No, Cancel or nothing.

#include <QDialog>
#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

#include "ui/user_dialogs.h"

namespace lumvex::ui::testing {

struct shown_box {
    // "message", "confirm", "yes_no_cancel", "input", "open", "save", "folder", "modal", "error", "about"
    QString kind;
    QString text;
    QString title;
    message_icon icon = message_icon::information;
    file_request request;  // for "open" and "save"
};

class scripted_dialogs : public user_dialogs {
public:
    void message(QWidget*, const QString& text, const QString& title, message_icon icon) override;
    bool confirm(QWidget*, const QString& text, const QString& title) override;
    answer ask_yes_no_cancel(QWidget*, const QString& text, const QString& title) override;
    std::optional<QString> input(QWidget*, const QString& caption, const QString& prompt,
                                 const QString& initial) override;
    std::optional<QString> open_file(QWidget*, const file_request& request) override;
    std::optional<QString> save_file(QWidget*, const file_request& request) override;
    int show_modal(QDialog& dialog) override;
    std::optional<QString> choose_folder(QWidget*, const QString& title, const QString& initial) override;
    void show_error(QWidget*, const QString& message) override;
    void about(QWidget*, const QString& title, const QString& text) override;

    // Answers, taken front first.
    std::deque<bool> confirms;
    std::deque<answer> yes_no_cancels;
    std::deque<std::optional<QString>> inputs;
    std::deque<std::optional<QString>> opens;
    std::deque<std::optional<QString>> saves;
    std::deque<std::optional<QString>> folders;
    // Each script acts on the shown window (sets controls, calls handlers) and returns its result;
    // use dialog.result() after calling an Ok handler to see whether the window accepted.
    std::deque<std::function<int(QDialog&)>> modals;

    QList<shown_box> shown;  // everything in the order it was opened
    // Called with each box as it opens, while the program waits for it (to look at the window
    // at that moment, say).
    std::function<void(const shown_box&)> on_show;
    QList<QString> unexpected;  // calls that found no answer queued

    // The last box of a kind, or an empty one.
    [[nodiscard]] shown_box last(const QString& kind) const;
    // The texts of every box of a kind, in order.
    [[nodiscard]] QStringList texts(const QString& kind) const;
    void reset();

private:
    void record(const shown_box& box);
};

// Runs the dialog's Ok path as the user's click would and returns the dialog's result: Accepted
// when the handler closed it with Ok, Rejected when it stayed open (a failed save, say).
int click_ok(QDialog& dialog, const char* button_name = "btn_ok");

}  // namespace lumvex::ui::testing
