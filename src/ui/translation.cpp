/*
 * Chooses the language the program shows and routes its texts through the translators loaded for
 * it. A requested or system locale name is cut to a language code and matched with the shipped
 * ones; load() then reads the files for it, and an install method puts them to use, so load() must
 * come first. The report's translation is kept as a global pointer and must stay alive until
 * remove_core_translation().
 */
#include "ui/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <atomic>

#include "platform/texts.h"
#include "ui/report_translation.h"

namespace lumvex::ui {
namespace {

// The translation the core's texts go through, and whether its output texts do too.
std::atomic<const program_translation*> core_translation{nullptr};
std::atomic<bool> core_output{false};

std::string through_application(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

std::string through_report(const char* context, const char* source) {
    const program_translation* translation = core_translation.load();
    if (!translation || (!core_output.load() && std::string_view(context) == output_context)) return source;
    return translation->translate(context, source).toStdString();
}

bool is_shipped(const QString& code) {
    for (const shipped_language& language : shipped_languages())
        if (code == QLatin1String(language.code)) return true;
    return false;
}

// "de-DE" or "de_DE.UTF-8" as the language code "de".
QString language_code(const QString& name) {
    // Encoding and modifier go first, then the hyphen becomes an underscore so that one cut serves
    // both forms: "de-DE@euro" gives "de_DE", then "de". An empty name gives an empty code.
    QString code = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    return code.section(QLatin1Char('_'), 0, 0).toLower();
}

}  // namespace

std::span<const shipped_language> shipped_languages() {
    // Static, so the returned span stays valid after the call.
    static constexpr shipped_language languages[] = {{"af", "Afrikaans"}, {"de", "Deutsch"}};
    return languages;
}

QString translations_folder(const QString& program_folder) {
    const QString beside = program_folder + QStringLiteral("/../share/lumvex/translations");
    if (QFileInfo(beside).isDir()) return QDir::cleanPath(beside);
    return QStringLiteral(LUMVEX_TRANSLATIONS_DIR);
}

QString resolve_language(const QString& chosen, const QStringList& system_languages) {
    const QString wanted = language_code(chosen);
    // An empty choice, or one not shipped such as "fr", falls through to the system's list:
    // {"fr-FR", "de-DE", "en"} gives "de".
    if (wanted == QLatin1String("en") || is_shipped(wanted)) return wanted;
    for (const QString& name : system_languages) {
        const QString code = language_code(name);
        if (code == QLatin1String("en") || code == QLatin1String("c") || code == QLatin1String("posix"))
            return QStringLiteral("en");
        if (is_shipped(code)) return code;
    }
    return QStringLiteral("en");
}

bool program_translation::load(const QString& language, const QString& folder) {
    // Set before translates() is asked, since that reads it. A failed load turns it back to "en",
    // so that the install methods do not put these translators to use.
    language_ = language;
    if (!translates()) return true;
    const bool loaded = program_.load(QStringLiteral("lumvex_") + language, folder);
    // Qt's own dialogs in the same language, where the system has them.
    (void)qt_.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!loaded) language_ = QStringLiteral("en");
    return loaded;
}

void program_translation::install_on_application() {
    if (!translates()) return;
    // Qt searches the translator installed last first, so the program's own texts win over Qt's
    // where both have one.
    QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&program_);
    install_translator(&through_application);
}

void program_translation::install_for_report(bool output) {
    if (!translates()) {
        remove_core_translation();
        return;
    }
    // The pointer and the flag are stored before through_report is installed, so that it finds
    // them at its first call.
    core_translation.store(this);
    core_output.store(output);
    install_translator(&through_report);
}

QString program_translation::translate(const char* context, const char* source) const {
    const QString text = program_.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

void translate_report(const std::string& program_folder, const std::optional<std::string>& language) {
    // Static because install_for_report() keeps its address after this function returns.
    static program_translation translation;
    const QString folder = translations_folder(QString::fromStdString(program_folder));
    translation.load(
        resolve_language(language ? QString::fromStdString(*language) : QString(), QLocale::system().uiLanguages()),
        folder);
    translation.install_for_report(language.has_value());
}

void remove_core_translation() {
    install_translator(nullptr);
    core_translation.store(nullptr);
}

}  // namespace lumvex::ui
