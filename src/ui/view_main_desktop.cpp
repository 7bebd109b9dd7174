// The main window's desktop habits: the recent statements in the File menu, statements loaded
// without a dialog (command line, recent list, a dropped file), and the window's layout kept
// between runs.

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>
#include <QUrl>

#include "platform/errors.h"
#include "ui/translation.h"
#include "ui/view_main.h"
#include "ui/view_main_commands.h"

namespace lumvex::ui {
using namespace main_commands;
namespace {

// "&1 ~/bank/may.csv", with "(custom)" for the calibrated layout.
QString recent_caption(int position, const statement_request& request) {
    QString path = QDir::toNativeSeparators(QFileInfo(request.path).absoluteFilePath());
    const QString home = QDir::homePath();
    if (home != QStringLiteral("/") && path.startsWith(home + QLatin1Char('/')))
        path = QLatin1Char('~') + path.mid(home.size());
    path.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QString caption = QStringLiteral("&%1 %2").arg(position).arg(path);
    if (request.kind == statement_kind::custom) caption += Tform_main::tr(" (custom)");
    return caption;
}

// The one local file a drag carries, or none.
std::optional<QString> dropped_file(const QMimeData* data) {
    if (!data || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    return urls.front().toLocalFile();
}

}  // namespace

void Tform_main::build_desktop_habits(QMenu* file) {
    recent_menu_ = file->addMenu(tr("Recent statements"));
    recent_menu_->setObjectName("Recentstatements1");
    recent_menu_->menuAction()->setObjectName("Recentstatements1");
    // Files removed since the list was last shown leave it before it opens.
    connect(recent_menu_, &QMenu::aboutToShow, this, [this] {
        state_->drop_missing();
        fill_recent_menu();
    });
    fill_recent_menu();
    setAcceptDrops(true);
}

void Tform_main::build_language_menu(QMenu* preferences) {
    preferences->addSeparator()->setObjectName("N5");
    language_menu_ = preferences->addMenu(tr("Language"));
    language_menu_->setObjectName("Language1");
    language_menu_->menuAction()->setObjectName("Language1");
    auto* group = new QActionGroup(language_menu_);
    const auto add = [&](const QString& code, const QString& caption) {
        QAction* item = language_menu_->addAction(caption);
        item->setObjectName(code.isEmpty() ? QStringLiteral("language_system") : QStringLiteral("language_") + code);
        item->setData(code);
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, code] { languageClick(code); });
    };
    add(QString(), tr("System language"));
    language_menu_->addSeparator();
    // Each language in its own name, so that a user who cannot read the present one finds theirs.
    add(QStringLiteral("en"), QStringLiteral("English"));
    for (const shipped_language& language : shipped_languages())
        add(QString::fromLatin1(language.code), QString::fromUtf8(language.name));
    check_language();
}

void Tform_main::check_language() {
    for (QAction* item : language_menu_->actions())
        if (item->isCheckable()) item->setChecked(item->data().toString() == state_->language());
}

void Tform_main::languageClick(const QString& code) {
    run_command(dialogs_, this, [&] {
        if (code == state_->language()) return;
        state_->set_language(code);
        check_language();
        dialogs_.information(this, tr("The language changes when Lumvex++ starts again."));
    });
}

void Tform_main::set_desktop_state(desktop_state& state) {
    state_ = &state;
    check_language();
    if (!state.window_geometry().isEmpty()) restoreGeometry(state.window_geometry());
    const QList<QSplitter*> splitters = findChildren<QSplitter*>();
    const QList<QByteArray>& saved = state.splitter_states();
    if (saved.size() == splitters.size())
        for (qsizetype i = 0; i < splitters.size(); ++i) splitters[i]->restoreState(saved[i]);
    fill_recent_menu();
}

void Tform_main::remember_layout() {
    QList<QByteArray> splitters;
    for (const QSplitter* splitter : findChildren<QSplitter*>()) splitters.append(splitter->saveState());
    state_->set_window_layout(saveGeometry(), splitters);
}

void Tform_main::fill_recent_menu() {
    recent_menu_->clear();
    const QList<statement_request> recent = state_->recent();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        QAction* item = recent_menu_->addAction(recent_caption(static_cast<int>(i + 1), recent[i]));
        item->setObjectName(QStringLiteral("recent_item%1").arg(i + 1));
        item->setStatusTip(recent[i].path);
        connect(item, &QAction::triggered, this, [this, i] { recent_itemClick(static_cast<int>(i)); });
    }
    recent_menu_->addSeparator();
    QAction* clear = recent_menu_->addAction(tr("Clear list"));
    clear->setObjectName("Clearrecent1");
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { Clearrecent1Click(); });
}

void Tform_main::remember_statement(const std::string& path, statement_kind kind) {
    // A file that was not there read as an empty statement; there is nothing to load again.
    const QFileInfo info(to_qt(path));
    if (!info.isFile()) return;
    state_->add_recent({info.absoluteFilePath(), kind});
    fill_recent_menu();
}

void Tform_main::recent_itemClick(int index) {
    if (index < 0 || index >= state_->recent().size()) return;
    // A copy: loading changes the list.
    const statement_request request = state_->recent()[index];
    load_statement_file(request);
}

void Tform_main::Clearrecent1Click() {
    state_->clear_recent();
    fill_recent_menu();
}

void Tform_main::load_statement_file(const statement_request& request) {
    run_command(dialogs_, this, [&] {
        const std::string path = from_qt(request.path);
        const QFileInfo info(request.path);
        if (!info.exists() || info.isDir()) {
            // Not there (or a folder): it leaves the recent list, and nothing is loaded. A device
            // or a pipe is refused by the load, with its own message.
            state_->remove_recent(request);
            fill_recent_menu();
            throw open_error(path);
        }
        if (request.told)
            open_path(path);
        else
            load_path(request.kind, path);
    });
}

void Tform_main::dragEnterEvent(QDragEnterEvent* event) {
    if (dropped_file(event->mimeData())) event->acceptProposedAction();
}

void Tform_main::dropEvent(QDropEvent* event) {
    const std::optional<QString> file = dropped_file(event->mimeData());
    if (!file) return;
    event->acceptProposedAction();
    // Loaded after the drop has ended, so that its messages do not hold up the program the file
    // came from.
    const statement_request request{*file, kind_of_file(*file), true};
    QMetaObject::invokeMethod(
        this, [this, request] { load_statement_file(request); }, Qt::QueuedConnection);
}

}  // namespace lumvex::ui
