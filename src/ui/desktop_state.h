#pragma once
// What the program remembers between runs that is not a setting: the recent statements, the
// folder each file dialog last used, and the main window's size, position and splitters. It lives
// in a small file of its own in the user's state folder, never in config.ini; a missing or damaged
// file gives the defaults. Every change is written at once; a write that fails is let go, since
// nothing of the user's work is in it.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include "ui/command_line.h"

namespace lumvex::ui {

class desktop_state {
public:
    static constexpr int recent_limit = 8;

    // Kept in memory only.
    desktop_state() = default;
    // Read from file, and written back to it on every change.
    explicit desktop_state(QString file);

    // $XDG_STATE_HOME/lumvex/state.json, or ~/.local/state/lumvex/state.json.
    [[nodiscard]] static QString default_file();
    [[nodiscard]] const QString& file() const { return file_; }

    // The most recent first; each with the kind it was loaded as.
    [[nodiscard]] const QList<statement_request>& recent() const { return recent_; }
    // Puts the statement first (moving it when it is there already) and keeps the last eight.
    void add_recent(const statement_request& request);
    void remove_recent(const statement_request& request);
    void clear_recent();
    // Drops every statement whose file is gone; true when one was dropped.
    bool drop_missing();

    // The folder a file dialog, known by its title, last chose a file in; empty when none.
    [[nodiscard]] QString folder_for(const QString& dialog) const { return folders_.value(dialog); }
    void set_folder_for(const QString& dialog, const QString& folder);

    // The language chosen under Preferences ("af", "de", "en"); empty for the system's.
    [[nodiscard]] const QString& language() const { return language_; }
    void set_language(const QString& language);

    [[nodiscard]] const QByteArray& window_geometry() const { return geometry_; }
    [[nodiscard]] const QList<QByteArray>& splitter_states() const { return splitters_; }
    void set_window_layout(const QByteArray& geometry, const QList<QByteArray>& splitters);

    // The state as the file holds it, and read back from such text (damaged parts are defaults).
    [[nodiscard]] QByteArray to_json() const;
    void read_json(const QByteArray& text);

private:
    void changed();

    QString file_;
    QList<statement_request> recent_;
    QMap<QString, QString> folders_;
    QByteArray geometry_;
    QList<QByteArray> splitters_;
    QString language_;
};

}  // namespace lumvex::ui
