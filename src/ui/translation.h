#pragma once
// The program's language: its translations of the windows and of the core's texts, and Qt's own
// for its standard dialogs. The language is the user's choice, else the first of the system's
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the program has; English is the source language.
// Shared by the window program and lumvex-report, so it needs Qt's core only.

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <span>

namespace lumvex::ui {

// The languages the program ships beside English, by code ("af", "de"), and each one's own name.
struct shipped_language {
    const char* code;
    const char* name;  // in the language itself, as a language menu shows it
};
[[nodiscard]] std::span<const shipped_language> shipped_languages();

// Where the .qm files are: share/lumvex/translations beside the program's folder (the build
// folder and an install both put them there), else the folder the install names.
[[nodiscard]] QString translations_folder(const QString& program_folder);

// The language to show for a choice: the code given when it is shipped (or "en"), else the first
// of the system's languages that is English or shipped; "en" when none is.
[[nodiscard]] QString resolve_language(const QString& chosen, const QStringList& system_languages);

// The program's and Qt's translators for one language; empty for English.
class program_translation {
public:
    // Loads the translations of language from folder ("en" loads none); false when its file is
    // missing, and then the texts stay English.
    bool load(const QString& language, const QString& folder);
    [[nodiscard]] const QString& language() const { return language_; }
    [[nodiscard]] bool translates() const { return !language_.isEmpty() && language_ != QLatin1String("en"); }

    // The window program: both translators on the application, and the core's texts through it.
    void install_on_application();
    // lumvex-report: the core's messages through this translation, and its output (the advice,
    // the charts' labels) too when output is true; else the output stays English.
    void install_for_report(bool output);

    // The text for source in context: its translation, or source itself.
    [[nodiscard]] QString translate(const char* context, const char* source) const;

private:
    QString language_;
    QTranslator program_;
    QTranslator qt_;
};

// Takes the core's texts back to English (tests and the end of the program).
void remove_core_translation();

}  // namespace lumvex::ui
