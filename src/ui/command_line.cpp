/*
 * Turns the argument list into a command_line value, and makes the help and version texts. Each
 * call builds a fresh parser_options, so parsing and the help text describe the same options.
 * Parsing neither prints nor exits: a mistake comes back as text in error, with the statement left
 * unset. It can run twice, first with before_qt while QApplication's own options are still among
 * the arguments, then on what QApplication has left.
 */
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/errors.h"
#include "ui/qt_text.h"

namespace lumvex::ui {
namespace {

// The parser has to stay the first member: members are initialised in the order they are declared,
// and help and version come from calls on it.
struct parser_options {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption custom;
    QCommandLineOption settings;

    parser_options()
        : help(parser.addHelpOption()), version(parser.addVersionOption()),
          custom(QStringList{QStringLiteral("custom")},
                 QCoreApplication::translate(
                     "Command line", "Start with FILE loaded as a custom statement, under the stored calibration."),
                 QStringLiteral("FILE")),
          settings(QStringList{QStringLiteral("settings")},
                   QCoreApplication::translate("Command line",
                                               "Use the settings file PATH, of any name, or the config.ini of the "
                                               "folder PATH, instead of the usual one; the learned categories live "
                                               "beside it."),
                   QStringLiteral("PATH")) {
        // Qt's own options are words after one dash (-platform, -style), so no option is a bundle
        // of letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QCoreApplication::translate(
            "Command line", "Lumvex++: personal cash-flow analysis of a month's bank statement."));
        parser.addOption(custom);
        parser.addOption(settings);
        // This only describes the file for the help text. The parser accepts any number of
        // positional arguments, so parse_command_line counts them itself.
        parser.addPositionalArgument(
            QStringLiteral("file"),
            QCoreApplication::translate("Command line",
                                        "Start with this statement loaded: a .tvln file as a categorised statement, "
                                        "any other file as a Standard Bank statement."),
            QStringLiteral("[file]"));
    }
};

// The options QApplication takes out of the command line itself.
bool is_qt_option(const QString& name) {
    // Written without dashes, as unknownOptionNames() gives them.
    static const QStringList names = {
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("reverse"),
        QStringLiteral("session"),
        QStringLiteral("display"),
        QStringLiteral("geometry"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("widgetcount"),
        QStringLiteral("name"),
        QStringLiteral("title"),
        QStringLiteral("visual"),
        QStringLiteral("nograb"),
        QStringLiteral("dograb"),
        QStringLiteral("sync"),
        QStringLiteral("qmljsdebugger"),
    };
    return names.contains(name);
}

}  // namespace

// Goes by the name alone and does not open the file: "June.TVLN" is categorised, "june.csv"
// standard.
statement_kind kind_of_file(const QString& path) {
    return path.endsWith(QStringLiteral(".tvln"), Qt::CaseInsensitive) ? statement_kind::categorised
                                                                       : statement_kind::standard;
}

command_line parse_command_line(const QStringList& arguments, bool before_qt) {
    parser_options o;
    command_line result;
    const bool parsed = o.parser.parse(arguments);
    // addHelpOption() also defines --help-all, which the returned option does not cover, so it is
    // asked for by name.
    result.help = o.parser.isSet(o.help) || o.parser.isSet(QStringLiteral("help-all"));
    result.version = o.parser.isSet(o.version);
    // Help and version win over any mistake elsewhere on the line, so this comes before the check
    // of parsed.
    if (result.help || result.version) return result;
    if (!parsed) {
        // Before QApplication has taken out its own options, they and their values are left for
        // the second reading; any other unknown option is an error at once.
        const QStringList unknown = o.parser.unknownOptionNames();
        // Parsing also fails when an option lacks its value, as with a final --custom. No option
        // is unknown then, and all_of is true for an empty list, so the emptiness test is what
        // makes that an error in the first reading too.
        const bool only_qt = !unknown.isEmpty() && std::all_of(unknown.begin(), unknown.end(), is_qt_option);
        if (!before_qt || !only_qt) result.error = o.parser.errorText();
        // Nothing more is read here, because in "-platform xcb june.csv" the parser takes both xcb
        // and june.csv for files, which would look like two statements.
        return result;
    }
    const QStringList files = o.parser.positionalArguments();
    const bool custom = o.parser.isSet(o.custom);
    // --custom counts as a file, so two plain files are refused, and so is one plain file together
    // with --custom.
    if (files.size() + (custom ? 1 : 0) > 1) {
        result.error = QCoreApplication::translate("Command line", "Give one statement file, or --custom FILE.");
        return result;
    }
    if (o.parser.isSet(o.settings)) {
        const QString path = o.parser.value(o.settings);
        const QString file = QFileInfo(path).isDir() ? QDir(path).filePath(QStringLiteral("config.ini")) : path;
        if (!QFileInfo(file).isFile()) {
            result.error = to_qt(open_error(file.toStdString()).what());
            return result;
        }
        // Made absolute, so that it still names the same file if the working folder changes later.
        result.settings = QFileInfo(file).absoluteFilePath();
    }
    // --custom fixes the kind, while a plain file is marked told, its kind being only the guess
    // from the name. Whether the statement exists is not checked here.
    if (custom)
        result.statement = statement_request{o.parser.value(o.custom), statement_kind::custom};
    else if (!files.isEmpty())
        result.statement = statement_request{files.front(), kind_of_file(files.front()), true};
    return result;
}

QString help_text() {
    parser_options o;
    QString text = o.parser.helpText();
    // The parser names the program after its file, which it does not know before QApplication.
    const qsizetype start = text.indexOf(QLatin1Char(' ')) + 1;
    const qsizetype end = text.indexOf(QStringLiteral(" [options]"));
    // In "Usage: prog [options] [file]" start is 7 and end is 11, so "prog" gives way to "lumvex".
    // If either mark is not found, as may happen in a translated text, the text stays as it is.
    if (start > 0 && end > start) text.replace(start, end - start, QStringLiteral("lumvex"));
    return text;
}

// Takes both values from QCoreApplication, so set_application_identity() has to run first.
QString version_text() {
    return QCoreApplication::applicationName() + QStringLiteral(" (Lumvex++) ") +
           QCoreApplication::applicationVersion() + QLatin1Char('\n');
}

}  // namespace lumvex::ui
