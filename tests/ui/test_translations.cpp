// The windows in the user's language: the language picked from the choice and the system's
// languages, the menus, captions, messages and advice in Afrikaans and German from the shipped
// translations, and the choice under Preferences -> Language kept in the state file.

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "analysis/categorise_rules.h"
#include "main_window_support.h"
#include "statement/ofx_statement.h"
#include "platform/texts.h"
#include "ui/desktop_state.h"
#include "ui/header_strip.h"
#include "ui/translation.h"
#include "ui/view_main_layout.h"

using namespace lumvex;
using namespace lumvex::ui;
using namespace lumvex::ui::testing;

namespace {

// These tests check the window and core texts in each shipped language against fixed expected
// strings. Most of them load a program_translation for the row's language, install it on the
// application and only then build a main_fixture, so the windows are constructed with the
// translated texts. The choice of language is tested apart from that, as a plain function of its
// two arguments. The last test installs no translation, so it expects its message in English, and
// follows a choice from the menu to the state file and back.
QString folder() { return translations_folder(QCoreApplication::applicationDirPath()); }

// Finds the menu by object name at any depth below the window. A missing menu gives an empty
// title, which fails the comparison with the expected titles instead of dereferencing null.
QString menu_title(const Tform_main& window, const char* name) {
    const auto* menu = window.findChild<QMenu*>(name);
    return menu ? menu->title() : QString();
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data supplies the rows for
// the slot of the same name without that ending, which then runs once per row.
class test_translations : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test and each data row, also after a failed one, so that a
    // core translation installed by one row does not reach the next.
    void cleanup() { remove_core_translation(); }

    // An empty choice means that the system's list decides. The list is in order of preference, so
    // its first usable entry wins.
    void picks_the_language_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("language");
        // The lists come from named locales rather than from the machine, so the rows give the
        // same result wherever the tests run.
        const QStringList german = QLocale(QStringLiteral("de_DE")).uiLanguages();
        const QStringList afrikaans = QLocale(QStringLiteral("af_ZA")).uiLanguages();
        QTest::newRow("the_system_s_german") << QString() << german << "de";
        QTest::newRow("the_system_s_afrikaans") << QString() << afrikaans << "af";
        // The underscore, the territory and the character set must all be ignored for this name to
        // come down to "de".
        QTest::newRow("a_locale_name_as_the_environment_has_it") << QString() << QStringList{"de_AT.UTF-8"} << "de";
        QTest::newRow("english_first_wins_over_a_later_german") << QString() << QStringList{"en-ZA", "de-DE"} << "en";
        QTest::newRow("an_unshipped_language_gives_way_to_the_next") << QString() << QStringList{"fr-FR", "af"} << "af";
        QTest::newRow("nothing_shipped_is_english") << QString() << QStringList{"fr-FR", "ja-JP"} << "en";
        // "C" counts as English and not as an unshipped language. If it were skipped like "fr-FR"
        // above, the following "de" would win.
        QTest::newRow("the_c_locale_is_english") << QString() << QStringList{"C", "de"} << "en";
        QTest::newRow("no_system_language_is_english") << QString() << QStringList{} << "en";
        QTest::newRow("the_choice_wins_over_the_system") << "de" << afrikaans << "de";
        QTest::newRow("english_chosen_on_a_german_system") << "en" << german << "en";
        // A choice that names no shipped language is treated as no choice, so the result is the
        // German of the system and not English.
        QTest::newRow("an_unknown_choice_falls_back_to_the_system") << "xx" << german << "de";
    }
    void picks_the_language() {
        QFETCH(QString, chosen);
        QFETCH(QStringList, system);
        QFETCH(QString, language);
        QCOMPARE(resolve_language(chosen, system), language);
    }

    // The menu titles include their ampersands, which mark the shortcut letters. The advice is
    // given by its beginning only, because the rest depends on the statement's lines.
    void windows_speak_the_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("menus");  // File, Edit, Preferences, Language
        QTest::addColumn<QString>("editor_caption");
        QTest::addColumn<QString>("open_error");  // with %1 for the file
        QTest::addColumn<QString>("advice_start");
        QTest::newRow("af") << "af" << QStringList{"&Lêer", "&Wysig", "Voorkeure", "Taal"} << "Kategorieë wysig"
                            << "Kan nie %1 oopmaak nie."
                            << "Sonder om enige soort uitgawes uit te sluit";
        // In German the file name opens the sentence, so the place of %1 belongs to the
        // translation.
        QTest::newRow("de") << "de" << QStringList{"&Datei", "&Bearbeiten", "Einstellungen", "Sprache"}
                            << "Kategorien bearbeiten"
                            << "%1 kann nicht geöffnet werden."
                            << "Ohne ausgeschlossene Ausgabenarten";
        // English takes the same path as the others: load must succeed for "en" too.
        QTest::newRow("en") << "en" << QStringList{"&File", "&Edit", "Preferences", "Language"} << "Category Editor"
                            << "Unable to open %1."
                            << "By not excluding any types of expenses";
    }
    void windows_speak_the_language() {
        QFETCH(QString, language);
        QFETCH(QStringList, menus);
        QFETCH(QString, editor_caption);
        QFETCH(QString, open_error);
        QFETCH(QString, advice_start);
        // Declared before the fixture, so that it is destroyed after the windows that were built
        // with its texts.
        program_translation translation;
        // A failed load ends the test here and prints the folder searched, instead of letting the
        // text comparisons fail later with no hint of the cause.
        QVERIFY2(translation.load(language, folder()), qPrintable(folder()));
        // This must come before the fixture: the windows take their texts as they are built, and
        // the program itself changes language only when it starts again.
        translation.install_on_application();

        main_fixture f;
        Tform_main& w = *f.window;
        // The extra parentheses keep the preprocessor from taking the commas inside the braces as
        // separators of macro arguments.
        QCOMPARE((QStringList{menu_title(w, "File1"), menu_title(w, "Edit2"), menu_title(w, "Customisation1"),
                              menu_title(w, "Language1")}),
                 menus);
        QCOMPARE(f.category_editor->windowTitle(), editor_caption);
        // The program's name and the main window's caption are the same in every language.
        QCOMPARE(w.windowTitle(), QString("Tivolan"));

        // A message of the core's catalogue, in the error box.
        const QString missing = f.qfile("gone.csv");
        // No file of this name was written to the fixture's folder, so the load fails, and the
        // message must carry the full path in the place of %1.
        w.load_statement_file({missing, statement_kind::standard});
        QCOMPARE(f.dialogs.texts("error"), QStringList{open_error.arg(missing)});

        // The advice, with its amounts as they are in every language.
        f.show_lines({make_line(2007, 1, 1, 100, "salary", "Salary")});
        const QString advice = w.findChild<QPlainTextEdit*>("memo")->toPlainText();
        QVERIFY2(advice.startsWith(advice_start), qPrintable(advice));
        // Two spaces and a decimal point are expected in German as well, where the locale's own
        // form would be 100,00.
        QVERIFY2(advice.contains("ZAR  100.00"), qPrintable(advice));
    }

    // The core's texts the windows show: the rules and proposals' wording with its month names,
    // the kinds of vehicle, and a bank file's faults.
    void core_texts_speak_the_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("vehicle_type");
        QTest::addColumn<QString>("exchange_fault");
        QTest::newRow("af") << "af"
                            << "hele woord 'salary', slegs inkomste"
                            << "Maart"
                            << "Eiendom"
                            << "Reël 1 van 'a.ofx': dit is nie 'n OFX-lêer nie";
        // The quotation marks are part of the translation: German has its own pair where the other
        // two languages use the plain single quote.
        QTest::newRow("de") << "de"
                            << "ganzes Wort „salary“, nur Einnahmen"
                            << "März"
                            << "Immobilie"
                            << "Zeile 1 von „a.ofx“: dies ist keine OFX-Datei";
        QTest::newRow("en") << "en"
                            << "whole word 'salary', income only"
                            << "March"
                            << "Property"
                            << "Line 1 of 'a.ofx': this is not an OFX file";
    }
    // The core returns these texts as std::string in UTF-8, so they are converted before the
    // comparison. The umlauts and the Afrikaans diaeresis would show a wrong conversion.
    void core_texts_speak_the_language() {
        QFETCH(QString, language);
        QFETCH(QString, rule);
        QFETCH(QString, month);
        QFETCH(QString, vehicle_type);
        QFETCH(QString, exchange_fault);
        program_translation translation;
        QVERIFY(translation.load(language, folder()));
        translation.install_on_application();

        // The two empty fields add nothing to the wording, and the category "Salary" is not part
        // of it: the English text is just "whole word 'salary', income only".
        categorise_rule salary{match_kind::whole_word, "salary", amount_sign::income, {}, {}, "Salary"};
        QCOMPARE(QString::fromStdString(describe_rule(salary)), rule);
        // Months count from 1, so 3 is March.
        QCOMPARE(QString::fromStdString(month_name(3)), month);
        main_fixture f;
        QCOMPARE(f.financial_vehicles->findChild<QComboBox*>("type")->itemText(0), vehicle_type);
        // The path has a folder, but the expected fault names only 'a.ofx'.
        auto statement = create_ofx_statement("/tmp/a.ofx");
        statement->read_data("Date,Amount\n");
        // Stays empty when nothing is thrown, so a conversion that wrongly succeeds fails the
        // comparison below.
        QString fault;
        try {
            statement->convert_rows();
        } catch (const std::exception& e) {
            fault = QString::fromUtf8(e.what());
        }
        QCOMPARE(fault, exchange_fault);
    }

    // The longer German and Afrikaans texts leave the window its first width as its smallest: at
    // its minimum size every title and link of the panels' headers shows whole, none on another.
    void the_main_window_fits_its_first_width_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"af", "de", "en"}) QTest::newRow(language) << language;
    }
    // Lays the window out at its smallest size and measures the labels there, since that is where
    // a long translation first runs out of room.
    void the_main_window_fits_its_first_width() {
        QFETCH(QString, language);
        program_translation translation;
        QVERIFY(translation.load(language, folder()));
        translation.install_on_application();

        main_fixture f;
        Tform_main& w = *f.window;
        // Takes the larger value for each dimension separately: a hint of 900x500 and a minimum of
        // 800x600 would give 900x600.
        const QSize smallest = w.minimumSizeHint().expandedTo(w.minimumSize());
        QVERIFY2(smallest.width() <= main_layout::window_width, qPrintable(QString::number(smallest.width())));
        w.resize(smallest);
        w.show();
        // Delivers the pending layout requests of all widgets at once, so that the sizes measured
        // below are the final ones.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();

        const QList<header_strip*> headers = w.centralWidget()->findChildren<header_strip*>();
        // Without this count the loop would pass with nothing checked if the headers were not
        // found.
        QCOMPARE(headers.size(), 3);
        for (const header_strip* header : headers) {
            // Holds the labels already checked in this header, so that each pair is compared once:
            // the third label against the first two, and so on.
            QList<const QLabel*> lines;
            for (const QLabel* label : header->findChildren<QLabel*>()) {
                // A wrapping label may be narrower than its hint and still show its text on more
                // lines, and an empty one has nothing to cut off.
                if (label->wordWrap() || label->text().isEmpty()) continue;
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
                // mapTo gives the label's position in the header's own coordinates, even when the
                // label sits inside a nested widget.
                QVERIFY2(header->rect().contains(QRect(label->mapTo(header, QPoint()), label->size())),
                         qPrintable(label->text()));
                for (const QLabel* other : lines) {
                    const QRect a(label->mapTo(header, QPoint()), label->size());
                    const QRect b(other->mapTo(header, QPoint()), other->size());
                    // Labels may touch: one covering x 0 to 49 and the next starting at 50 share
                    // no pixel and do not intersect.
                    QVERIFY2(!a.intersects(b), qPrintable(label->text() + " / " + other->text()));
                }
                lines.append(label);
            }
        }
    }

    // The editors at their first sizes: every button and one-line label shows its text whole.
    void the_editors_show_their_texts_whole_data() { the_main_window_fits_its_first_width_data(); }
    // Each editor is shown, laid out and measured in turn. Parts hidden within an editor are left
    // out, as they may never have been given a proper size.
    void the_editors_show_their_texts_whole() {
        QFETCH(QString, language);
        program_translation translation;
        QVERIFY(translation.load(language, folder()));
        translation.install_on_application();

        main_fixture f;
        // The named element type brings the pointers to a common base class; a bare braced list of
        // different pointer types would not compile.
        for (QWidget* editor : std::initializer_list<QWidget*>{f.category_editor, f.financial_vehicles, f.configurator,
                                                               f.currency_selector, f.item_editor}) {
            editor->show();
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
            for (const QPushButton* button : editor->findChildren<QPushButton*>())
                if (button->isVisibleTo(editor)) {
                    // The caption and the frame's few pixels either side.
                    const int text = button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'));
                    // Eight pixels is four on either side: a caption 60 pixels wide needs a button
                    // of at least 68.
                    QVERIFY2(button->width() >= text + 8, qPrintable(editor->objectName() + ": " + button->text()));
                }
            for (const QLabel* label : editor->findChildren<QLabel*>())
                if (label->isVisibleTo(editor) && !label->wordWrap() && !label->text().isEmpty())
                    QVERIFY2(label->width() >= label->sizeHint().width(),
                             qPrintable(editor->objectName() + ": " + label->text()));
            editor->hide();
        }
    }

    void the_chosen_language_is_kept_in_the_state_file() {
        lumvex::testing::temp_dir dir;
        const QString file = QString::fromStdString(dir.file("state.json"));
        // The states outlive the window, which writes its layout into them as it closes.
        desktop_state state(file);
        // Optional because it may read the file only after the choice has been made, yet must be
        // declared before the fixture so as to outlive the window.
        std::optional<desktop_state> read_again;
        main_fixture f;
        f.window->set_desktop_state(state);
        // The new state file names no language, so the system entry starts out checked.
        QVERIFY(f.window->findChild<QAction*>("language_system")->isChecked());
        f.window->findChild<QAction*>("language_de")->trigger();
        QCOMPARE(state.language(), QString("de"));
        QVERIFY(f.window->findChild<QAction*>("language_de")->isChecked());
        QCOMPARE(f.dialogs.texts("message"), QStringList{"The language changes when Lumvex++ starts again."});
        // Choosing it again asks nothing.
        f.window->findChild<QAction*>("language_de")->trigger();
        QCOMPARE(f.dialogs.texts("message").size(), 1);

        // A second state read from the same file shows that the choice reached the disk while the
        // window was still open, not only the first state's memory.
        read_again.emplace(file);
        QCOMPARE(read_again->language(), QString("de"));
        // From here on the window works with the second state, so the last choice below is written
        // through that one.
        f.window->set_desktop_state(*read_again);
        QVERIFY(f.window->findChild<QAction*>("language_de")->isChecked());
        // Back to the system's language: the file no longer names one.
        f.window->findChild<QAction*>("language_system")->trigger();
        // An empty language is the same value that leaves the decision to the system in
        // picks_the_language_data.
        QCOMPARE(desktop_state(file).language(), QString());
    }
};

QTEST_MAIN(test_translations)
#include "test_translations.moc"
