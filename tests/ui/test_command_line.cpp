// The program's command line, and the identity it gives itself: Qt's configuration folder for it
// is the one the core (and lumvex-report) computes without Qt.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <optional>

#include "platform/locations.h"
#include "platform/version.h"
#include "ui/app_identity.h"
#include "ui/command_line.h"

using namespace lumvex;
using namespace lumvex::ui;

// The test tables keep their cells as QVariant, and this declares the enum for that use. The macro
// has to stand outside every namespace.
Q_DECLARE_METATYPE(lumvex::ui::statement_kind)

namespace {

// Sets or unsets an environment variable for the lifetime of the guard.
class env_guard {
public:
    // The old value is read before the new one is set. An empty saved_ means that the variable did
    // not exist, which is not the same as existing with an empty value.
    env_guard(const char* name, const std::optional<QByteArray>& value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) saved_ = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // A variable that did not exist before is removed again and not left behind empty.
    ~env_guard() {
        if (saved_)
            qputenv(name_, *saved_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the callers pass string
    // literals.
    const char* name_;
    std::optional<QByteArray> saved_;
};

}  // namespace

class test_command_line : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this before the first test. The configuration folder Qt reports depends on the
    // application's names, so they must be set before it is asked for.
    void initTestCase() { set_application_identity(); }

    void a_statement_to_start_with_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("path");
        QTest::addColumn<statement_kind>("kind");
        QTest::newRow("csv") << QStringList{"may.csv"} << "may.csv" << statement_kind::standard;
        QTest::newRow("no extension") << QStringList{"/tmp/export"} << "/tmp/export" << statement_kind::standard;
        QTest::newRow("categorised") << QStringList{"may.csv.tvln"} << "may.csv.tvln" << statement_kind::categorised;
        // The extension is compared without regard to case.
        QTest::newRow("categorised, capitals") << QStringList{"MAY.TVLN"} << "MAY.TVLN" << statement_kind::categorised;
        QTest::newRow("custom") << QStringList{"--custom", "bank.csv"} << "bank.csv" << statement_kind::custom;
        // The option decides the kind here: the same extension without --custom would make the
        // file a categorised statement.
        QTest::newRow("custom=") << QStringList{"--custom=bank.tvln"} << "bank.tvln" << statement_kind::custom;
        // After a bare "--" a leading dash no longer marks an option, so "--odd.csv" is a file
        // name.
        QTest::newRow("after --") << QStringList{"--", "--odd.csv"} << "--odd.csv" << statement_kind::standard;
    }
    void a_statement_to_start_with() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, path);
        QFETCH(statement_kind, kind);
        arguments.prepend("lumvex");
        // The parser is called both for the stage before QApplication exists and for the one after
        // it. For these arguments the two must agree.
        for (const bool before_qt : {true, false}) {
            const command_line line = parse_command_line(arguments, before_qt);
            QVERIFY2(line.error.isEmpty(), qPrintable(line.error));
            QVERIFY(!line.help && !line.version);
            // The statement is optional, so its presence is checked before it is read below.
            QVERIFY(line.statement.has_value());
            QCOMPARE(line.statement->path, path);
            QCOMPARE(line.statement->kind, kind);
        }
    }

    void nothing_to_start_with() {
        const command_line line = parse_command_line({"lumvex"});
        QVERIFY(line.error.isEmpty());
        QVERIFY(!line.statement && !line.help && !line.version);
    }

    void help_and_version_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::newRow("--help") << QStringList{"--help"} << true;
        QTest::newRow("-h") << QStringList{"-h"} << true;
        QTest::newRow("--help-all") << QStringList{"--help-all"} << true;
        QTest::newRow("--version") << QStringList{"--version"} << false;
        QTest::newRow("-v") << QStringList{"-v"} << false;
        // They win over everything else, so that they never open a window.
        QTest::newRow("with a file") << QStringList{"may.csv", "--version"} << false;
        // The unknown option alone would be an error, but the request for help goes first.
        QTest::newRow("with a bad option") << QStringList{"--frobnicate", "--help"} << true;
        QTest::newRow("with Qt's options") << QStringList{"-platform", "offscreen", "--version"} << false;
    }
    void help_and_version() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        arguments.prepend("lumvex");
        const command_line line = parse_command_line(arguments, true);
        QCOMPARE(line.help, help);
        // Each case asks for one of the two, so the other must be off. A file named beside it is
        // dropped as well.
        QCOMPARE(line.version, !help);
        QVERIFY(!line.statement);
    }

    void texts() {
        QCOMPARE(version_text(), QStringLiteral("lumvex (Lumvex++) " LUMVEX_VERSION "\n"));
        const QString help = help_text();
        QVERIFY2(help.startsWith("Usage: lumvex [options] [file]\n"), qPrintable(help));
        for (const char* option : {"--help", "--version", "--custom <FILE>", "--settings <PATH>", ".tvln"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }

    void bad_command_lines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown") << QStringList{"--frobnicate"} << "Unknown option 'frobnicate'.";
        QTest::newRow("two files") << QStringList{"a.csv", "b.csv"} << "Give one statement file, or --custom FILE.";
        QTest::newRow("custom and a file")
            << QStringList{"--custom", "a.csv", "b.csv"} << "Give one statement file, or --custom FILE.";
        // The option stands last, so there is nothing left for it to take as its file.
        QTest::newRow("custom without file") << QStringList{"--custom"} << "Missing value after '--custom'.";
    }
    void bad_command_lines() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        arguments.prepend("lumvex");
        // Known at once, before QApplication would need a display.
        QCOMPARE(parse_command_line(arguments, true).error, error);
        QCOMPARE(parse_command_line(arguments, false).error, error);
    }

    void settings_of_another_household_data() {
        QTest::addColumn<QString>("argument");  // below the test's folder
        QTest::addColumn<QString>("file");      // what is used; empty: refused
        QTest::newRow("a file of any name") << "house.ini"
                                            << "house.ini";
        QTest::newRow("a folder's config.ini") << "other"
                                               << "other/config.ini";
        // The folder exists but holds no config.ini, and it is refused like a file that isn't
        // there.
        QTest::newRow("a folder without one") << "empty"
                                              << "";
        QTest::newRow("no such file") << "missing.ini"
                                      << "";
    }
    void settings_of_another_household() {
        QFETCH(QString, argument);
        QFETCH(QString, file);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("other");
        QDir(dir.path()).mkdir("empty");
        // Opening for writing creates each file, and it is closed at the end of the round. Both
        // stay empty, so an empty settings file is accepted. The folder "empty" gets no
        // config.ini, and missing.ini is not created.
        for (const char* name : {"house.ini", "other/config.ini"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        for (const bool before_qt : {true, false}) {
            const command_line line =
                parse_command_line({"lumvex", "--settings", dir.filePath(argument), "may.csv"}, before_qt);
            if (file.isEmpty()) {
                QVERIFY(!line.settings);
                QVERIFY2(line.error.startsWith("Unable to open " + dir.filePath(argument)), qPrintable(line.error));
                // A refused path has no settings to compare, but the other stage still has to be
                // tried, so this goes on with the loop and doesn't return.
                continue;
            }
            QVERIFY2(line.error.isEmpty(), qPrintable(line.error));
            // A folder is completed to the config.ini inside it, while a file is used under its
            // own name.
            QCOMPARE(line.settings, std::optional(dir.filePath(file)));
            QVERIFY(line.statement.has_value());
        }
    }

    void qt_options_wait_for_qapplication() {
        const QStringList arguments{"lumvex", "-style", "fusion", "may.csv"};
        // QApplication takes its own options, such as -style, out of the arguments. Before it has
        // run, an option like this may still be Qt's and must not be refused; afterwards it is an
        // error.
        QVERIFY(parse_command_line(arguments, true).error.isEmpty());
        QVERIFY(!parse_command_line(arguments, false).error.isEmpty());
        // The patience covers Qt's options only: "--bogus" is refused at once, even beside a valid
        // one.
        QVERIFY(!parse_command_line({"lumvex", "-style", "fusion", "--bogus"}, true).error.isEmpty());
    }

    void qts_configuration_folder_is_the_cores_data() {
        QTest::addColumn<QByteArray>("config_home");
        QTest::addColumn<bool>("config_home_set");
        QTest::addColumn<QByteArray>("home");
        QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/tmp/lumvex-cfg") << true << QByteArray("/home/u");
        // A variable that is set but empty must count as unset, so that the folder comes from
        // HOME, as in the next case. It has a row of its own because code that only tests whether
        // the variable exists would get it wrong.
        QTest::newRow("XDG_CONFIG_HOME empty") << QByteArray("") << true << QByteArray("/home/u");
        QTest::newRow("XDG_CONFIG_HOME unset") << QByteArray() << false << QByteArray("/home/u");
    }
    void qts_configuration_folder_is_the_cores() {
        QFETCH(QByteArray, config_home);
        QFETCH(bool, config_home_set);
        QFETCH(QByteArray, home);
        // Both guards must be in place before either folder is computed. They go at the end of
        // each row, so no row sees the variables of the one before.
        env_guard config("XDG_CONFIG_HOME", config_home_set ? std::optional(config_home) : std::nullopt);
        env_guard user_home("HOME", home);
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                 QString::fromStdString(user_config_folder()));
    }
};

// Runs the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(test_command_line)
#include "test_command_line.moc"
