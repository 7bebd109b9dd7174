/*
 * Wraps the two file dialogs in a lookup before and a store after the call to the inner service.
 * Both steps use the title of the caller's request as the key, so dialogs with equal titles share
 * one folder.
 */
#include "ui/remembering_dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace lumvex::ui {

// A folder given by the caller wins over the remembered one.
file_request remembering_dialogs::with_folder(const file_request& request) const {
    file_request out = request;
    if (out.initial_folder.isEmpty()) {
        // A folder removed since is no place to open in: the dialog's default then applies.
        const QString folder = state_.folder_for(request.title);
        if (!folder.isEmpty() && QDir(folder).exists()) out.initial_folder = folder;
    }
    return out;
}

// A cancelled dialog leaves the remembered folder as it was.
void remembering_dialogs::remember(const file_request& request, const std::optional<QString>& chosen) {
    if (chosen && !chosen->isEmpty()) state_.set_folder_for(request.title, QFileInfo(*chosen).absolutePath());
}

std::optional<QString> remembering_dialogs::open_file(QWidget* parent, const file_request& request) {
    std::optional<QString> chosen = inner_.open_file(parent, with_folder(request));
    remember(request, chosen);
    return chosen;
}

std::optional<QString> remembering_dialogs::save_file(QWidget* parent, const file_request& request) {
    std::optional<QString> chosen = inner_.save_file(parent, with_folder(request));
    remember(request, chosen);
    return chosen;
}

}  // namespace lumvex::ui
