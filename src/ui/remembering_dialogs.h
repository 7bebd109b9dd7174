/*
 * Declares a wrapper that stands wherever a user_dialogs is expected, so callers need not know
 * that folders are remembered. Only open_file() and save_file() do work of their own, through
 * with_folder() before the inner call and remember() after it; the folders themselves are kept in
 * the desktop_state and not in this class.
 */
#pragma once
// The user-dialogs service with a memory: each file dialog, known by its title, opens in the
// folder it last chose a file in. Everything else goes to the service it wraps unchanged.

#include "ui/desktop_state.h"
#include "ui/user_dialogs.h"

namespace lumvex::ui {

class remembering_dialogs : public user_dialogs {
public:
    remembering_dialogs(user_dialogs& inner, desktop_state& state) : inner_(inner), state_(state) {}

    void message(QWidget* parent, const QString& text, const QString& title, message_icon icon) override {
        inner_.message(parent, text, title, icon);
    }
    bool confirm(QWidget* parent, const QString& text, const QString& title) override {
        return inner_.confirm(parent, text, title);
    }
    answer ask_yes_no_cancel(QWidget* parent, const QString& text, const QString& title) override {
        return inner_.ask_yes_no_cancel(parent, text, title);
    }
    std::optional<QString> input(QWidget* parent, const QString& caption, const QString& prompt,
                                 const QString& initial) override {
        return inner_.input(parent, caption, prompt, initial);
    }
    std::optional<QString> open_file(QWidget* parent, const file_request& request) override;
    std::optional<QString> save_file(QWidget* parent, const file_request& request) override;
    int show_modal(QDialog& dialog) override { return inner_.show_modal(dialog); }
    // Choosing a folder neither reads nor updates the memory: the caller's initial folder is
    // passed on as it is.
    std::optional<QString> choose_folder(QWidget* parent, const QString& title, const QString& initial) override {
        return inner_.choose_folder(parent, title, initial);
    }
    void show_error(QWidget* parent, const QString& message) override { inner_.show_error(parent, message); }
    void about(QWidget* parent, const QString& title, const QString& text) override {
        inner_.about(parent, title, text);
    }

private:
    file_request with_folder(const file_request& request) const;
    void remember(const file_request& request, const std::optional<QString>& chosen);

    // Both are references to objects owned elsewhere, which must outlive this wrapper.
    user_dialogs& inner_;
    desktop_state& state_;
};

}  // namespace lumvex::ui
