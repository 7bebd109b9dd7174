#pragma once
// The main window "Tivolan": the statement tree, the advice box and the two charts, the menus, and
// every command that works on the loaded statement or opens an editor window.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/learned_suggestions.h"
#include "analysis/month_history.h"
#include "analysis/statement_session.h"
#include "statement/calibration.h"
#include "ui/command_line.h"
#include "ui/desktop_state.h"
#include "ui/qt_ports.h"
#include "ui/statement_tree_view.h"
#include "ui/user_dialogs.h"

class QAbstractItemView;
class QAction;
class QFileSystemWatcher;
class QTimer;
class QLabel;
class QChart;
class QChartView;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QItemSelectionModel;
class QPlainTextEdit;

namespace lumvex {
class bank_statement;
class statement_line;
}  // namespace lumvex

namespace lumvex::ui {

class Tform_category_editor;
struct category_rename;
class Tform_custom_statement_configurator;
class Tform_currency_selector;
class Tform_financial_vehicles;
class Tform_item_editor;
class Tform_rules_editor;
class Tform_categorise_review;
class header_strip;
class link_label;
class statement_tree_model;
class load_progress;
class month_history_reader;
class Tform_months;

// The editor windows the main window opens; created once at start-up and kept between showings.
struct editor_windows {
    Tform_category_editor* category_editor = nullptr;
    Tform_financial_vehicles* financial_vehicles = nullptr;
    Tform_custom_statement_configurator* configurator = nullptr;
    Tform_currency_selector* currency_selector = nullptr;
    Tform_item_editor* item_editor = nullptr;
};

class Tform_main : public QMainWindow {
    Q_OBJECT
public:
    explicit Tform_main(user_dialogs& dialogs, QWidget* parent = nullptr);
    ~Tform_main() override;

    void set_editors(const editor_windows& editors) { editors_ = editors; }
    // What the window remembers between runs (the recent statements and its layout): restores the
    // layout from it now and keeps it up to date. Without one the window keeps its own in memory.
    void set_desktop_state(desktop_state& state);
    [[nodiscard]] desktop_state& state() const { return *state_; }

    // Operations of the window.
    void rebuild_statement_tree();
    // With a progress, each of its two parts is a step of a load.
    void update_views(load_progress* progress = nullptr);
    void build_category_menus();
    void FormShow();
    void FormClose();
    // Makes the statement the loaded one with fresh utilities on the window's outputs; the tree
    // lets go of the old statement first. Returns the statement, still to be filled.
    bank_statement& replace_statement(std::unique_ptr<bank_statement> statement);
    // The views after an edit, an undo or a redo, with the line it changed selected: what
    // update_views gives, but the tree changes the rows of the dates the edit touched only (the
    // rest keeps what is expanded and selected), and the charts and advice are drawn from sums
    // that change for its categories only. A change of every line is shown with update_views.
    void show_change(const statement_change& change);
    // The Edit menu's captions and enabling as the undo stack stands; the status bar with it.
    void update_edit_menu();
    // The status bar: the statement's file, its number of lines, the total of the selected lines
    // and whether there are unsaved changes.
    void update_status();
    [[nodiscard]] QString status_text() const;

    // Commands. Each shows an error it meets in the error box and leaves the window usable.
    void Loadoriginalstatement1Click();
    void Loadcustomstatement1Click();
    void Loadbinarystatement1Click();
    void Saveasbinary1Click();
    void category_itemClick(QAction* item);
    void exclude_itemClick(QAction* item);
    void make_commentClick();
    void select_next_undefined_linkClick();
    void save_advice_linkClick();
    void Remove1Click();
    void Clear1Click();
    void Customstatementconfigurator1Click();
    // Open statement... (Ctrl+O): any statement, its kind told from the content.
    void Openstatement1Click();
    void Categoryeditor1Click();
    void Financialvehicles1Click();
    void Currencyselector1Click();
    void Add1Click();
    void Edit1Click();
    void About1Click();
    void Exit1Click();
    void Undo1Click();
    void Redo1Click();
    // "Recent statements": loads entry index again the way it was loaded first.
    void recent_itemClick(int index);
    void Clearrecent1Click();
    // Preferences -> Language: code is "af", "de", "en", or empty for the system's language. The
    // choice is remembered in the state file and takes effect at the next start.
    void languageClick(const QString& code);

    // Loads a file without a dialog, as the load command of its kind does (the command line, the
    // recent list, a file dropped on the window). A file that is not there or cannot be read gets
    // "Unable to open %s" in the error box, and nothing else changes.
    void load_statement_file(const statement_request& request);
    // Categorising many lines at once: the review of proposals, the rules, a rule from a line.
    void Categoriseundefined1Click();
    void Rules1Click();
    void make_ruleClick();
    // Puts the selected undefined line's suggestion first in the Categories pop-up, marked as
    // suggested (the pop-up calls it as it opens); removes an earlier one.
    void mark_suggestion();
    [[nodiscard]] QAction* suggested_item() const;
    [[nodiscard]] Tform_rules_editor& rules_editor();
    [[nodiscard]] Tform_categorise_review& categorise_review();

    // The saved months: the window of them, the folder they are read from (the one chosen with
    // "Months folder...", else the loaded statement's), and the history read last, which the
    // advice compares the statement with. Every load reads the folder again, off the window's
    // thread; the status line names what a saved month shares with the statement and what could
    // not be read.
    void Months1Click();
    void Monthsfolder1Click();
    void read_months();
    [[nodiscard]] QString months_folder() const;
    [[nodiscard]] std::shared_ptr<const month_history> history() const { return history_; }
    [[nodiscard]] month_history_reader& months_reader() const { return *months_reader_; }
    [[nodiscard]] Tform_months& months_window();
    [[nodiscard]] QLabel* months_status() const { return status_months_; }

    // The search box above the tree: only the lines whose description, comment or category
    // holds its text are shown, with their count and total in the status line. The box's changes
    // are matched once the events waiting are handled, so that keys typed faster than the matching
    // cost one pass between them; apply_search matches what the box holds now.
    void apply_search();
    [[nodiscard]] QLineEdit* search_box() const { return search_box_; }
    [[nodiscard]] QString search_status() const;
    // Selects every line the tree shows (Ctrl+A in the tree).
    void select_all_shown();
    // The lines of every selected leaf, in the statement's order.
    [[nodiscard]] std::vector<int> selected_line_indices() const;
    // Selects the leaves of those lines, wherever their rows are now.
    void select_lines(const std::vector<int>& lines);

    // State for the commands and for tests.
    [[nodiscard]] statement_session& session() { return *session_; }
    // The settings the session holds, for the editor windows and every view of the window.
    [[nodiscard]] program_settings& settings() { return session_->settings(); }
    [[nodiscard]] statement_workspace& workspace() { return session_->workspace(); }
    // The line of the selected leaf; none when no node or a date or category node is selected.
    [[nodiscard]] statement_line* selected_line() const;
    [[nodiscard]] std::optional<int> selected_line_index() const;
    // Selects the root, or its category child, or that child's leaf; false when there is none.
    bool select_node(int root, int category = -1, int leaf = -1);
    [[nodiscard]] QString selected_text() const;
    // Every node's text in tree order, indented by two blanks per level.
    [[nodiscard]] QStringList tree_lines() const;
    // Changes to the lines since the last load or save.
    [[nodiscard]] bool has_unsaved_changes() const { return session_->has_unsaved_changes(); }

    [[nodiscard]] statement_tree_view* statement_tree() const { return tree_; }
    [[nodiscard]] statement_tree_model* tree_model() const { return model_; }
    [[nodiscard]] QPlainTextEdit* memo() const { return memo_; }
    [[nodiscard]] QChart* budget_chart() const { return budget_chart_; }
    [[nodiscard]] QChart* projector_chart() const { return projector_chart_; }
    [[nodiscard]] qt_chart_port& budget_port() { return *budget_port_; }
    [[nodiscard]] qt_chart_port& projector_port() { return *projector_port_; }
    [[nodiscard]] qt_text_port& advice_port() { return *advice_port_; }
    [[nodiscard]] QMenu* statement_editor() const { return statement_editor_; }
    [[nodiscard]] QMenu* categories_menu() const { return categories_menu_; }
    [[nodiscard]] QMenu* projection_menu() const { return projection_menu_; }
    [[nodiscard]] QMenu* projection_inclusions() const { return projection_inclusions_; }
    [[nodiscard]] QMenu* edit_menu() const { return edit_menu_; }
    [[nodiscard]] QAction* undo_item() const { return undo_item_; }
    [[nodiscard]] QAction* redo_item() const { return redo_item_; }
    [[nodiscard]] QMenu* recent_menu() const { return recent_menu_; }
    [[nodiscard]] QMenu* language_menu() const { return language_menu_; }
    // What was learned from saved statements, read again when its file changed; built off the
    // window's thread after each load, so that the review and the suggestions find it ready.
    const learned_index& learned();
    void prepare_learned();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Watches the settings files, so that a change another program makes reaches the views.
    void watch_settings();
    // A section of the settings changed: the views that show it refresh.
    void settings_changed(settings_section section);
    // While one of the window's editors is open, the changes it saves (or another program does)
    // wait, so that its command shows them at its own point, before or after its message.
    class held_settings_changes {
    public:
        explicit held_settings_changes(Tform_main& window);
        ~held_settings_changes();
        held_settings_changes(const held_settings_changes&) = delete;
        held_settings_changes& operator=(const held_settings_changes&) = delete;
        // The views follow what waited; later changes are shown as they come.
        void show();

    private:
        Tform_main& window_;
        bool shown_ = false;
    };
    void build_layout();
    // The search box and the tree under it, in one widget.
    QWidget* build_search(QAbstractItemView* tree);
    // The search box's text in lower case; empty when there is no search.
    [[nodiscard]] std::string search_text() const;
    // Shows the search's lines (a filtered view of the kept tree) and their count and total.
    void show_search_results();
    // Their count and total in the status line.
    void count_search_results();
    // Leaves the search: the kept tree as it was shown, with the line selected in the results
    // selected and in view.
    void leave_search();
    // The lines of the box's text, from the last results when it narrows them.
    void match_search(const std::string& needle);
    // After the kept tree changed or was built again, the shown results follow it.
    void refilter_search();
    [[nodiscard]] bool searching() const { return model_ == search_model_ && model_ != nullptr; }
    void build_menus();
    void build_months(QMenu* file, QMenu* preferences);
    void months_read(std::shared_ptr<month_history> history);
    void show_months_window();
    QAction* add_command(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                         void (Tform_main::*handler)());
    // Asks for the file and loads it; on success shows the message. After a read that failed
    // half-way too, the views show what was read.
    void load_statement(statement_kind kind, const file_request& request);
    // Loads the file as a statement of that kind; on success shows the message and remembers the
    // file in the recent list. After a read that failed half-way too, the views show what was read.
    void load_path(statement_kind kind, const std::string& path, std::optional<calibration> given = std::nullopt);
    // The open command's road: the kind told from the file, then its load, or the configurator
    // with a proposed calibration for a CSV of a layout not yet calibrated.
    void open_path(const std::string& path);
    // Loads an exchange-format file, asking for the account or the date order when it must.
    std::string load_exchange(statement_kind kind, const std::string& path);
    void propose_calibration(const std::string& path);
    // The saved profile to read a custom statement at path with, when its heading line is that
    // profile's and the user agrees; none for the active calibration.
    std::optional<calibration> offered_profile(const std::string& path);
    // The recent list and dropped files.
    void build_desktop_habits(QMenu* file);
    void build_language_menu(QMenu* preferences);
    void check_language();
    void fill_recent_menu();
    void remember_statement(const std::string& path, statement_kind kind);
    void remember_layout();
    void flush_outputs();
    // The close question: true when the window may close.
    bool may_close();
    // With unsaved changes, asks the question (Yes saves first, No goes on, Cancel stops): true
    // when the statement may be closed, replaced or cleared.
    bool may_discard(const QString& question);
    // After the category editor's Ok: asks whether the loaded lines of renamed categories follow
    // the new names, and renames them in one undoable step if so.
    void follow_renames(const std::vector<category_rename>& renames);
    // Each in a warning box, in order.
    void show_warnings(const std::vector<std::string>& warnings);
    // The vehicles' fields that are no number, in one warning, when they are not those told last.
    void tell_vehicle_problems();

    user_dialogs& dialogs_;
    editor_windows editors_;

    statement_tree_view* tree_ = nullptr;
    statement_tree_model* model_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QChart* budget_chart_ = nullptr;
    QChart* projector_chart_ = nullptr;
    QChartView* budget_view_ = nullptr;
    QChartView* projector_view_ = nullptr;
    link_label* select_next_undefined_link_ = nullptr;
    link_label* save_advice_link_ = nullptr;
    QMenu* statement_editor_ = nullptr;
    QMenu* categories_menu_ = nullptr;
    QMenu* projection_menu_ = nullptr;
    QMenu* projection_inclusions_ = nullptr;
    QMenu* edit_menu_ = nullptr;
    QAction* undo_item_ = nullptr;
    QAction* redo_item_ = nullptr;
    QMenu* recent_menu_ = nullptr;
    QMenu* language_menu_ = nullptr;
    QLabel* status_file_ = nullptr;
    QLabel* status_lines_ = nullptr;
    QLabel* status_selection_ = nullptr;
    QLabel* status_unsaved_ = nullptr;

    // The ports outlive the session, whose utilities write into them.
    std::unique_ptr<qt_chart_port> budget_port_;
    std::unique_ptr<qt_chart_port> projector_port_;
    std::unique_ptr<qt_text_port> advice_port_;
    std::unique_ptr<statement_session> session_;
    QFileSystemWatcher* settings_watcher_ = nullptr;
    QTimer* settings_reread_ = nullptr;                           // one reading for a burst of changes
    std::optional<std::vector<settings_section>> held_sections_;  // while an editor is open

    desktop_state own_state_;
    desktop_state* state_ = &own_state_;

    bool shown_ = false;
    bool settings_loaded_ = false;  // the settings were read whole
    std::vector<std::string> told_vehicle_problems_;
    bool closed_ = false;

    link_label* categorise_link_ = nullptr;
    QLineEdit* search_box_ = nullptr;
    QLabel* search_status_ = nullptr;
    // The tree shows the kept tree's model, or during a search a second model over a filtered view
    // of the same tree; each keeps its selection, and the kept one what was open and scrolled.
    statement_tree_model* kept_model_ = nullptr;
    statement_tree_model* search_model_ = nullptr;
    QItemSelectionModel* kept_selection_ = nullptr;
    QItemSelectionModel* search_selection_ = nullptr;
    statement_tree_view::shown_state kept_state_;
    lumvex::filtered_tree search_view_;
    std::string shown_needle_;         // what the shown results hold; empty without a search
    std::vector<int> search_matches_;  // their lines, ascending
    bool search_pending_ = false;      // the box changed since the results were made
    Tform_rules_editor* rules_editor_ = nullptr;
    Tform_categorise_review* categorise_review_ = nullptr;
    QPointer<QAction> suggested_item_;
    QPointer<QAction> suggested_separator_;
    learned_index_cache learned_;
    std::shared_ptr<month_history> history_;
    month_history_reader* months_reader_ = nullptr;
    Tform_months* months_window_ = nullptr;
    QLabel* status_months_ = nullptr;
    bool months_window_waiting_ = false;
};

}  // namespace lumvex::ui
