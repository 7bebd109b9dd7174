// The captions the window system receives: exactly the windows' own, with nothing appended.

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "main_window_support.h"
#include "ui/app_identity.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

class test_window_titles : public QObject {
    Q_OBJECT

private slots:
    // Qt appends the application's display name, when one is set, to every caption it gives the
    // window system ("Tivolan — Lumvex++"). A display name that follows the application's name is
    // one that was never set: then the window system gets the captions as they are.
    void the_program_sets_no_display_name() {
        set_application_identity();
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("a name of its own"));
        const QString display = QGuiApplication::applicationDisplayName();
        QCoreApplication::setApplicationName(name);
        QCOMPARE(display, QStringLiteral("a name of its own"));
    }

    void every_window_has_its_own_caption() {
        set_application_identity();
        main_fixture f;
        QCOMPARE(f.window->windowTitle(), QString("Tivolan"));
        const std::pair<QDialog*, const char*> editors[] = {
            {f.category_editor, "Category Editor"},
            {f.financial_vehicles, "Financial Vehicles"},
            {f.configurator, "Custom Statement Configurator"},
            {f.currency_selector, "Currency Selector"},
            {f.item_editor, "Statement Item Editor"},
        };
        for (const auto& [window, caption] : editors) QCOMPARE(window->windowTitle(), QString(caption));
    }

    // The program itself under a virtual X server: the main window's name on the server is
    // "Tivolan" and nothing more.
    void under_x11_the_main_window_is_named_tivolan() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
        if (xvfb.isEmpty() || xwininfo.isEmpty()) QSKIP("no Xvfb or xwininfo here");
        QTemporaryDir home;
        QProcess server;
        server.setProcessChannelMode(QProcess::SeparateChannels);
        // -displayfd 1: the server writes the display number it chose to standard output.
        server.start(xvfb,
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server.waitForStarted(5000)) QSKIP("Xvfb does not start here");
        QByteArray number;
        for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
            server.waitForReadyRead(100);
            number += server.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            server.kill();
            server.waitForFinished();
            QSKIP("Xvfb gave no display");
        }
        const QString display = ":" + QString::fromLatin1(number.trimmed());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        // The X keyboard library hands strndup a bounded text without a zero byte, which is correct
        // but what a sanitizer's strict string checks report; the program's own code is still checked.
        if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
            environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                                                   QStringLiteral(":strict_string_checks=0"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(LUMVEX_PROGRAM), {});
        QVERIFY(program.waitForStarted(5000));
        QString tree;
        // A sanitizer build on a busy machine may take many seconds to show its window.
        QElapsedTimer waited;
        waited.start();
        while (!tree.contains(QStringLiteral("Tivolan")) && waited.elapsed() < 120000 &&
               program.state() == QProcess::Running) {
            QTest::qWait(100);
            QProcess info;
            info.setProcessEnvironment(environment);
            info.start(xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
            info.waitForFinished(5000);
            tree = QString::fromUtf8(info.readAllStandardOutput());
        }
        const bool exited = program.state() != QProcess::Running;
        program.kill();
        program.waitForFinished();
        const QString said = QString::fromUtf8(program.readAllStandardError());
        server.kill();
        server.waitForFinished();
        // xwininfo writes a named window as: 0x1200007 "Tivolan": ("lumvex" "lumvex") ...
        QVERIFY2(tree.contains(QStringLiteral("\"Tivolan\": (")),
                 qPrintable((exited ? QStringLiteral("the program ended early: ") + said.left(2000) : QString()) +
                            tree.left(2000)));
        QVERIFY(!tree.contains(QStringLiteral("Tivolan \u2014")));
    }
};

QTEST_MAIN(test_window_titles)
#include "test_window_titles.moc"
