#pragma once
// Helpers of the editor window tests: controls found by object name, the settings file's
// sections, and a write failure that refuses every save while it lives.

#include <QDialog>
#include <QListWidget>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "analysis/program_settings.h"
#include "platform/locations.h"
#include "scripted_dialogs.h"
#include "settings/settings_file_helpers.h"
#include "support/test_support.h"

namespace lumvex::ui::testing {

// The control of that object name; the test stops when the window has none.
template <class T>
T* control(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control named %s", name);
    return found;
}

// What an editor window under test stands on, made afresh for each test function: a temporary
// settings folder, scripted dialogs, and the settings read from there as the program reads them.
class editor_test : public QObject {
protected:
    template <class Editor>
    void make(std::unique_ptr<Editor>& editor) {
        dir = std::make_unique<lumvex::testing::temp_dir>();
        dialogs = std::make_unique<scripted_dialogs>();
        settings = std::make_unique<program_settings>();
        settings->load();
        editor = std::make_unique<Editor>(*dialogs, *settings);
    }
    template <class Editor>
    void unmake(std::unique_ptr<Editor>& editor) {
        editor.reset();
        settings.reset();
        dialogs.reset();
        dir.reset();
    }
    // Shows the editor as a modal showing does (its show event runs FormShow).
    static void show_as_modal(QDialog& editor) {
        editor.setResult(QDialog::Rejected);
        editor.show();
    }

    std::unique_ptr<lumvex::testing::temp_dir> dir;
    std::unique_ptr<scripted_dialogs> dialogs;
    std::unique_ptr<program_settings> settings;
};

inline QStringList list_texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// A settings file as another program writes it (a hand, an older version): the file, then read
// again as the main window's watcher reads it after a change. Everything else a test sets, it sets
// through the settings object, as an editor saves.
inline void write_settings_file(program_settings& settings, const std::string& path, std::string_view text) {
    lumvex::testing::write_file(path, text);
    settings.reload();
}

inline std::string settings_text() { return lumvex::testing::read_file(settings_path()); }

// The lines of one section of the settings file, or none when it is missing.
inline std::vector<std::string> section_lines(const std::string& section) {
    for (const auto& block : lumvex::testing::section_blocks(settings_text()))
        if (block.name == section) return block.lines;
    return {};
}

inline bool has_section(const std::string& section) {
    for (const auto& block : lumvex::testing::section_blocks(settings_text()))
        if (block.name == section) return true;
    return false;
}

inline QStringList to_list(const std::vector<std::string>& lines) {
    QStringList out;
    for (const auto& line : lines) out << QString::fromStdString(line);
    return out;
}

}  // namespace lumvex::ui::testing
