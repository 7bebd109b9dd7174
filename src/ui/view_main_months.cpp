// The main window's saved months: the folder they are read from, the reading off the window's
// thread after every load, the advice's comparison with them, what the status line says of them,
// and the Months window.

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "analysis/month_history.h"
#include "settings/Currency_manager.h"
#include "ui/month_history_reader.h"
#include "ui/qt_text.h"
#include "ui/statement_tree_model.h"
#include "ui/view_main.h"
#include "ui/view_months.h"

namespace lumvex::ui {
namespace {

// The key of the chosen folder among the folders the window remembers.
const QString months_folder_key = QStringLiteral("months folder");

}  // namespace

void Tform_main::build_months(QMenu* file, QMenu* preferences) {
    months_reader_ = new month_history_reader(this);
    connect(months_reader_, &month_history_reader::finished, this,
            [this](std::shared_ptr<month_history> history) { months_read(std::move(history)); });
    connect(months_reader_, &month_history_reader::progress, this, [this](int done, int total) {
        status_months_->setText(tr("Reading months: %1 of %2 files").arg(done).arg(total));
    });
    add_command(file, "Months1", tr("Months..."), QKeySequence("Ctrl+M"), &Tform_main::Months1Click);
    add_command(preferences, "Monthsfolder1", tr("Months folder..."), QKeySequence(), &Tform_main::Monthsfolder1Click);
    status_months_ = new QLabel(statusBar());
    status_months_->setObjectName("status_months");
    statusBar()->addPermanentWidget(status_months_);
}

QString Tform_main::months_folder() const {
    const QString chosen = state_->folder_for(months_folder_key);
    if (!chosen.isEmpty()) return chosen;
    const bank_statement* statement = session_->statement();
    if (!statement || statement->file_name().empty()) return {};
    const QFileInfo file(to_qt(statement->file_name()));
    // A cleared statement's name has no folder: it has no months beside it.
    if (!file.exists() && !QFileInfo(to_qt(statement->categorised_path())).exists()) return {};
    return file.absolutePath();
}

void Tform_main::read_months() {
    const QString folder = months_folder();
    if (folder.isEmpty()) {
        months_read(nullptr);
        return;
    }
    const bank_statement* statement = session_->statement();
    const std::string skip =
        statement ? from_qt(QFileInfo(to_qt(statement->categorised_path())).absoluteFilePath()) : std::string();
    months_reader_->read(from_qt(folder), skip);
}

void Tform_main::months_read(std::shared_ptr<month_history> history) {
    // The advice changes only where a history of three months or more comes or goes.
    const auto compares = [](const std::shared_ptr<month_history>& h) { return h && h->enough_to_compare(); };
    const bool advice_changes = compares(history_) || compares(history);
    history_ = std::move(history);
    session_->workspace().set_history(history_);
    if (session_->loaded() && advice_changes) {
        session_->workspace().render();
        flush_outputs();
    }
    // What the user should know: lines that a saved month holds too, and files left out.
    QStringList parts;
    QStringList details;
    if (history_ && !history_->files().empty() && session_->statement()) {
        const auto& lines = session_->statement()->lines();
        for (const auto& [file, count] : history_->overlap_of(std::span(lines.data(), lines.size())).files) {
            const QString message = to_qt(overlap_message(count, file));
            if (parts.isEmpty()) parts << message;
            details << message;
        }
    }
    if (history_ && !history_->problems().empty()) {
        const auto left_out = static_cast<int>(history_->problems().size());
        parts << (left_out == 1 ? tr("1 file of the months left out")
                                : tr("%1 files of the months left out").arg(left_out));
        for (const std::string& problem : history_->problems()) details << tr("Left out: %1").arg(to_qt(problem));
    }
    // The tree marks them, in the whole tree and in a search's results alike.
    for (statement_tree_model* model : {kept_model_, search_model_}) {
        if (history_ && !history_->files().empty()) {
            std::shared_ptr<const month_history> held = history_;
            model->set_marked([held](const statement_line& line) { return held->holds(line); });
        } else {
            model->set_marked(nullptr);
        }
    }
    status_months_->setText(parts.join(QStringLiteral("; ")));
    status_months_->setToolTip(details.join('\n'));

    if (months_window_waiting_) {
        months_window_waiting_ = false;
        show_months_window();
    }
}

void Tform_main::Months1Click() {
    if (months_folder().isEmpty()) {
        dialogs_.information(
            this, tr("There are no months to show: load a statement, or choose the folder of your saved months with "
                     "Preferences, Months folder..."));
        return;
    }
    months_window_waiting_ = true;
    read_months();
}

void Tform_main::show_months_window() {
    if (!history_) return;
    // The loaded statement stands for its own month, as it is now.
    if (const bank_statement* statement = session_->statement()) {
        const auto& lines = statement->lines();
        history_->set_live(std::span(lines.data(), lines.size()));
    }
    months_window().set_history(history_, months_folder(), to_qt(settings().currency()));
    dialogs_.show_modal(months_window());
}

Tform_months& Tform_main::months_window() {
    if (!months_window_) months_window_ = new Tform_months(dialogs_, this);
    return *months_window_;
}

void Tform_main::Monthsfolder1Click() {
    const QString initial = months_folder();
    const std::optional<QString> chosen = dialogs_.choose_folder(this, tr("Months folder"), initial);
    if (!chosen) return;
    state_->set_folder_for(months_folder_key, *chosen);
    read_months();
}

}  // namespace lumvex::ui
