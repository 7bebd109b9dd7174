#pragma once
// The program's command line: --help, --version, a statement to start with (a .tvln file as a
// categorised statement, any other file as a Standard Bank statement) or --custom FILE for the
// calibrated layout, and --settings PATH as lumvex-report takes it.

#include <QString>
#include <QStringList>
#include <optional>

#include "analysis/statement_session.h"

namespace lumvex::ui {

// How a statement file is loaded, as the three load commands do.
using lumvex::statement_kind;

struct statement_request {
    QString path;
    statement_kind kind = statement_kind::standard;
    // The kind is told from the content, as Open statement... does (the command line, a drop);
    // kind is then only what the name alone would say.
    bool told = false;

    friend bool operator==(const statement_request&, const statement_request&) = default;
};

// The kind a file is loaded as when nothing says otherwise (the command line, a dropped file).
[[nodiscard]] statement_kind kind_of_file(const QString& path);

struct command_line {
    bool help = false;
    bool version = false;
    QString error;  // a bad command line: what is wrong, for standard error
    std::optional<statement_request> statement;
    // --settings PATH: the settings file to use instead of the usual one (another household's, a
    // test's); a folder stands for its config.ini. The file exists.
    std::optional<QString> settings;
};

// arguments as QCoreApplication::arguments() gives them, the program's name first. before_qt: the
// arguments may still hold QApplication's own options (-platform, -style), which are then no
// error; the reading after QApplication decides about the rest.
[[nodiscard]] command_line parse_command_line(const QStringList& arguments, bool before_qt = false);

[[nodiscard]] QString help_text();
[[nodiscard]] QString version_text();

}  // namespace lumvex::ui
