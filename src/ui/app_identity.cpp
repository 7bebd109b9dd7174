#include "ui/app_identity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include "platform/texts.h"
#include "platform/version.h"
#include "ui/qt_text.h"

namespace lumvex::ui {

void set_application_identity() {
    QCoreApplication::setApplicationName(QString::fromLatin1(user_folder_name));
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMVEX_VERSION));
    // No display name: Qt would append it to every caption it hands the window system
    // ("Tivolan — Lumvex++"), and the captions are the windows' own. The boxes name the program
    // in their titles themselves.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(application_id));
}

settings_locations program_settings_locations() {
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return resolve_settings_locations(from_qt(QCoreApplication::applicationDirPath()), from_qt(QDir::currentPath()),
                                      from_qt(user));
}

QIcon application_icon() {
    const QString id = QString::fromLatin1(application_id);
    QIcon icon = QIcon::fromTheme(id);
    if (!icon.isNull()) return icon;
    const QString share = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/icons/hicolor/");
    for (const char* size : {"48x48", "256x256"}) {
        const QString file = share + QString::fromLatin1(size) + QStringLiteral("/apps/") + id + QStringLiteral(".png");
        if (QFileInfo::exists(file)) icon.addFile(file);
    }
    return icon;
}

QString settings_file_description() {
    const settings_locations& at = current_settings_locations();
    if (at.beside_program()) return to_qt(texts::settings_beside_program(at.settings_file));
    return to_qt(texts::settings_in_configuration_folder(at.settings_file));
}

}  // namespace lumvex::ui
