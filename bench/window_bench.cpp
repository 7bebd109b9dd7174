// Benchmarks of the main window, offscreen: update_views of a loaded categorised statement, and
// the click a user repeats hundreds of times, giving the selected line a category. Ends with the
// table of targets.

#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <charconv>
#include <chrono>
#include <fstream>
#include <string_view>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "analysis/projector.h"
#include "bench_files.h"
#include "generate.h"
#include "statement/bank_statement.h"
#include "targets.h"
#include "ui/category_menu.h"
#include "ui/statement_tree_model.h"
#include "ui/user_dialogs.h"
#include "ui/view_item_editor.h"
#include "ui/view_main.h"
#include "ui/view_categorise_review.h"
#include "ui/view_rules_editor.h"
#include "analysis/categorise_rules.h"
#include "platform/locations.h"
#include <QComboBox>
#include <QLineEdit>

namespace lumvex::bench {
namespace {

// Answers the open dialog with the file queued and takes every box as read; an error box makes
// the benchmark fail, since its figures would not be those of the work asked for.
class bench_dialogs : public ui::user_dialogs {
public:
    void message(QWidget*, const QString&, const QString&, ui::message_icon) override {}
    bool confirm(QWidget*, const QString&, const QString&) override { return yes; }
    ui::answer ask_yes_no_cancel(QWidget*, const QString&, const QString&) override { return ui::answer::no; }
    std::optional<QString> input(QWidget*, const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> open_file(QWidget*, const ui::file_request&) override { return std::exchange(open, {}); }
    std::optional<QString> save_file(QWidget*, const ui::file_request&) override { return std::nullopt; }
    // The item editor is answered with Ok after edit_line has changed its line.
    int show_modal(QDialog& dialog) override {
        if (show_and_close) {
            // Shown and painted, then closed as Cancel does.
            dialog.show();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            dialog.hide();
            return QDialog::Rejected;
        }
        auto* editor = qobject_cast<ui::Tform_item_editor*>(&dialog);
        if (!editor || !edit_line) return QDialog::Rejected;
        edit_line(editor->edited_line);
        return QDialog::Accepted;
    }
    void show_error(QWidget*, const QString& message) override { error = message.isEmpty() ? "error" : message; }
    void about(QWidget*, const QString&, const QString&) override {}

    std::optional<QString> open;
    QString error;
    bool yes = false;
    bool show_and_close = false;
    std::function<void(statement_line&)> edit_line;
};

// Lets the window lay itself out and paint what the last command changed.
void settle() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// The shown main window with the categorised statement of that many lines loaded through its
// command, and the two exclusions of the refresh benchmark.
struct loaded_window {
    bench_dialogs dialogs;
    std::unique_ptr<ui::Tform_main> window;
    std::unique_ptr<ui::Tform_item_editor> item_editor;

    explicit loaded_window(int lines) {
        const statement_files& files = files_for(lines);
        window = std::make_unique<ui::Tform_main>(dialogs);
        item_editor = std::make_unique<ui::Tform_item_editor>(dialogs, window->settings());
        ui::editor_windows editors;
        editors.item_editor = item_editor.get();
        window->set_editors(editors);
        window->show();
        window->FormShow();
        dialogs.open = QString::fromStdString(files.categorised);
        window->Loadbinarystatement1Click();
        for (const auto& name : excluded_categories()) window->workspace().the_projector().add_exclusion(name);
        window->update_views();
        settle();
    }
    ~loaded_window() { window->FormClose(); }

    [[nodiscard]] bool ok(int lines) const {
        const bank_statement* statement = window->workspace().statement();
        return dialogs.error.isEmpty() && statement && statement->line_count() == lines;
    }
};

// The call alone: tree model, charts and advice box handed their new content.
void BM_update_views(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    loaded_window w(lines);
    if (!w.ok(lines)) state.SkipWithError("the statement did not load");
    for (auto _ : state) {
        time_iteration(state, [&] { w.window->update_views(); });
        settle();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * lines);
}

// What the user waits for: the call and the layout and painting it causes.
void BM_update_views_painted(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    loaded_window w(lines);
    if (!w.ok(lines)) state.SkipWithError("the statement did not load");
    for (auto _ : state) {
        time_iteration(state, [&] {
            w.window->update_views();
            settle();
        });
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * lines);
}

// A leaf half-way down the tree is selected, then a category chosen from its pop-up menu; the
// figure covers the handler and the repaint. Each click gives the line another category.
void BM_category_click(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    loaded_window w(lines);
    if (!w.ok(lines)) state.SkipWithError("the statement did not load");
    // The items of the list's categories (the menu ends with "undefined" besides).
    QList<QAction*> items;
    for (QAction* item : w.window->categories_menu()->actions()) {
        const std::string caption = ui::menu_item_caption(*item).toStdString();
        for (const auto& name : category_names())
            if (caption == name) items << item;
    }
    if (items.size() != static_cast<qsizetype>(category_names().size())) state.SkipWithError("no category menu");
    const int root = w.window->tree_model()->root_count() / 2;
    qsizetype next = 0;
    for (auto _ : state) {
        if (!w.window->select_node(root, 0, 0)) {
            state.SkipWithError("no leaf to select");
            break;
        }
        settle();
        const std::optional<int> index = w.window->selected_line_index();
        QAction* item = items[next++ % items.size()];
        time_iteration(state, [&] {
            w.window->category_itemClick(item);
            settle();
        });
        const std::string chosen = ui::menu_item_caption(*item).toStdString();
        if (!index || w.window->workspace().statement()->line_at(*index).line_category().name() != chosen) {
            state.SkipWithError("the click did not categorise the line");
            break;
        }
    }
}

// The manual-mode commands on a line half-way down the tree, each with its repaint: Add... (a
// line of a new day at the end), Edit... (the amount changed) and Remove (the selected line).
enum class line_command { add, edit, remove };

void line_command_bench(benchmark::State& state, line_command command) {
    const int lines = static_cast<int>(state.range(0));
    loaded_window w(lines);
    if (!w.ok(lines)) state.SkipWithError("the statement did not load");
    w.dialogs.yes = true;
    int edits = 0;
    w.dialogs.edit_line = [&](statement_line& line) {
        ++edits;
        if (command == line_command::add) {
            line.set_date(50'000 + edits);
            line.set_description("added by hand");
            line.line_category().set_name("Groceries");
        }
        line.set_amount(-1.25 * edits);
    };
    const int root = w.window->tree_model()->root_count() / 2;
    for (auto _ : state) {
        if (!w.window->select_node(root, 0, 0)) {
            state.SkipWithError("no leaf to select");
            break;
        }
        settle();
        const int before = w.window->workspace().statement()->line_count();
        const int edits_before = edits;
        time_iteration(state, [&] {
            switch (command) {
            case line_command::add: w.window->Add1Click(); break;
            case line_command::edit: w.window->Edit1Click(); break;
            case line_command::remove: w.window->Remove1Click(); break;
            }
            settle();
        });
        const int after = w.window->workspace().statement()->line_count();
        const int expected = before + (command == line_command::add ? 1 : command == line_command::remove ? -1 : 0);
        if (after != expected || (command != line_command::remove && edits != edits_before + 1)) {
            state.SkipWithError("the command did not change the statement");
            break;
        }
    }
}

void BM_line_add(benchmark::State& state) { line_command_bench(state, line_command::add); }
void BM_line_edit(benchmark::State& state) { line_command_bench(state, line_command::edit); }
void BM_line_remove(benchmark::State& state) { line_command_bench(state, line_command::remove); }

void window_sizes(benchmark::internal::Benchmark* b) {
    b->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// The rules window's live list: typing into its text box matches the rule being made, as the
// last of twenty, against every line (and each matched line against the rules before it), beside
// the window, then lists the matches. The keystroke is what the window's thread spends on a text
// typed while the match of the one before still runs; listed, the time until the list shows.
enum class live_step { keystroke, listed };

void rules_live_bench(benchmark::State& state, live_step step) {
    const int lines = static_cast<int>(state.range(0));
    loaded_window w(lines);
    if (!w.ok(lines)) state.SkipWithError("the statement did not load");
    std::vector<categorise_rule> rules;
    for (int i = 0; i < 19; ++i)
        rules.push_back({i % 2 ? match_kind::whole_word : match_kind::contains,
                         "shop " + std::to_string(i + 1),
                         amount_sign::expense,
                         {},
                         {},
                         "Shops"});
    w.window->settings().save_rules(rules);
    ui::Tform_rules_editor editor(w.dialogs, w.window->settings());
    editor.set_lines(w.window->workspace().statement()->lines());
    editor.show();
    editor.match_kind()->setCurrentIndex(static_cast<int>(match_kind::regular_expression));
    editor.rule_category()->setCurrentText("Groceries");
    editor.wait_for_matches();
    settle();
    const QString texts[] = {"^pos (purchase|payment)", "debit order|salary"};
    int turn = 0;
    for (auto _ : state) {
        time_iteration(state, [&] {
            editor.match_text()->setText(texts[turn++ % 2]);
            if (step == live_step::listed) editor.wait_for_matches();
            settle();
        });
    }
    editor.wait_for_matches();
    settle();
    if (editor.matched_lines().isEmpty()) state.SkipWithError("the rule matched nothing");
    editor.set_lines({});
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * lines);
}

void BM_rules_window_live_match(benchmark::State& state) { rules_live_bench(state, live_step::listed); }
void BM_rules_window_keystroke(benchmark::State& state) { rules_live_bench(state, live_step::keystroke); }

// Typing into the search box, each step with its matching and repaint: the first letter over the
// whole tree, each of the next five letters (the figure is one of them), and Escape back to the
// whole tree.
enum class search_step { first_letter, next_letters, escape };

void search_bench(benchmark::State& state, search_step step) {
    const int lines = static_cast<int>(state.range(0));
    loaded_window w(lines);
    if (!w.ok(lines)) state.SkipWithError("the statement did not load");
    QLineEdit* box = w.window->search_box();
    QAction* escape = nullptr;
    for (QAction* a : box->actions())
        if (a->shortcut() == QKeySequence(Qt::Key_Escape)) escape = a;
    if (!escape) state.SkipWithError("no Escape in the search box");
    const QString word = QStringLiteral("woolwo");
    const auto type = [&](int letters) {
        box->setText(word.left(letters));
        settle();
    };
    for (auto _ : state) {
        switch (step) {
        case search_step::first_letter: time_iteration(state, [&] { type(1); }); break;
        case search_step::next_letters: {
            type(1);
            const auto start = std::chrono::steady_clock::now();
            for (int letters = 2; letters <= 6; ++letters) type(letters);
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 5);
            break;
        }
        case search_step::escape:
            type(4);
            time_iteration(state, [&] {
                escape->trigger();
                settle();
            });
            break;
        }
        if (step != search_step::escape) {
            if (w.window->search_status().isEmpty() || w.window->tree_model()->root_count() == 0) {
                state.SkipWithError("the search found nothing");
                break;
            }
            escape->trigger();
            settle();
        }
        if (w.window->tree_model()->root_count() == 0 || !w.window->search_status().isEmpty()) {
            state.SkipWithError("Escape did not bring the tree back");
            break;
        }
    }
}

void BM_search_first_letter(benchmark::State& state) { search_bench(state, search_step::first_letter); }
void BM_search_next_letter(benchmark::State& state) { search_bench(state, search_step::next_letters); }
void BM_search_escape(benchmark::State& state) { search_bench(state, search_step::escape); }

// A "Vm...:" figure of /proc/self/status in bytes.
std::size_t status_bytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with(key)) continue;
        std::size_t kb = 0;
        const std::string_view rest = std::string_view(line).substr(key.size());
        const auto digits = rest.find_first_of("0123456789");
        if (digits != std::string_view::npos) std::from_chars(rest.data() + digits, rest.data() + rest.size(), kb);
        return kb * 1024;
    }
    return 0;
}

// Resets the peak resident set to the current one.
void reset_peak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// "Categorise undefined lines..." over the Standard Bank file, whose every line is undefined, with
// what was learned from the categorised file of the same lines: the proposals, the review's table
// and its painting, then Cancel. The memory is what the resident set grows by while it is open.
void BM_review_open(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    loaded_window w(lines);
    if (!w.ok(lines)) state.SkipWithError("the statement did not load");
    for (const std::string& warning : w.window->session().learn()) state.SkipWithError(warning.c_str());
    w.dialogs.open = QString::fromStdString(files_for(lines).standard_csv);
    w.window->Loadoriginalstatement1Click();
    settle();
    if (!w.ok(lines)) state.SkipWithError("the Standard Bank file did not load");
    w.dialogs.show_and_close = true;
    // The first opening asked for at once after the load, while the learned index may still be
    // built off the window's thread; the timed ones find it ready, as a user who looks at the
    // loaded statement first does.
    {
        malloc_trim(0);
        reset_peak();
        const std::size_t before = status_bytes("VmRSS:");
        const auto start = std::chrono::steady_clock::now();
        w.window->Categoriseundefined1Click();
        state.counters["at_once_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.counters["at_once_grown_MB"] = (static_cast<double>(status_bytes("VmHWM:")) - before) / 1e6;
    }
    double grown = 0;
    for (auto _ : state) {
        // Memory freed by the last opening goes back, so that this one's growth shows.
        malloc_trim(0);
        reset_peak();
        const std::size_t before = status_bytes("VmRSS:");
        time_iteration(state, [&] { w.window->Categoriseundefined1Click(); });
        grown = std::max(grown, static_cast<double>(status_bytes("VmHWM:")) - static_cast<double>(before));
        if (w.window->categorise_review().row_count() != lines) {
            state.SkipWithError("the review does not show every line");
            break;
        }
    }
    state.counters["grown_MB"] = grown / 1e6;
}

// From the command line's file to the painted tree, as "lumvex FILE" does once its window is up:
// the Standard Bank file read, converted, grouped and drawn with its charts and advice. The
// memory is what the window's resident set grows by at its peak, while it loads and then while
// the first letter of a search is matched and shown, against the file's size.
void BM_load_painted(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const statement_files& files = files_for(lines);
    double load_peak = 0;
    double search_peak = 0;
    for (auto _ : state) {
        malloc_trim(0);
        bench_dialogs dialogs;
        auto window = std::make_unique<ui::Tform_main>(dialogs);
        window->show();
        window->FormShow();
        settle();
        reset_peak();
        const auto before = static_cast<double>(status_bytes("VmRSS:"));
        time_iteration(state, [&] {
            window->load_statement_file({QString::fromStdString(files.standard_csv), statement_kind::standard});
            settle();
        });
        load_peak = std::max(load_peak, static_cast<double>(status_bytes("VmHWM:")) - before);
        const bank_statement* statement = window->workspace().statement();
        if (!dialogs.error.isEmpty() || !statement || statement->line_count() != lines) {
            state.SkipWithError("the statement did not load");
            break;
        }
        window->search_box()->setText(QStringLiteral("w"));
        settle();
        search_peak = std::max(search_peak, static_cast<double>(status_bytes("VmHWM:")) - before);
        window->FormClose();
    }
    const auto size = static_cast<double>(files.standard_size);
    state.counters["load_peak_per_file"] = load_peak / size;
    state.counters["search_peak_per_file"] = search_peak / size;
}

void large_sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_update_views)->Apply(window_sizes);
BENCHMARK(BM_update_views_painted)->Apply(window_sizes);
BENCHMARK(BM_category_click)->Apply(window_sizes);
BENCHMARK(BM_rules_window_live_match)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rules_window_keystroke)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_search_first_letter)->Apply(large_sizes);
BENCHMARK(BM_search_next_letter)->Apply(large_sizes);
BENCHMARK(BM_search_escape)->Apply(large_sizes);
BENCHMARK(BM_load_painted)->Apply(large_sizes);
BENCHMARK(BM_review_open)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_line_add)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_line_edit)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_line_remove)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);

bool check_targets(const collecting_reporter& results) {
    target_table table;
    table.at_most("update_views, 10000 lines", seconds_of(results, "BM_update_views/10000"), 0.05, "s");
    table.at_most("  with layout and painting", seconds_of(results, "BM_update_views_painted/10000"), 0.05, "s");
    table.at_most("update_views, 100000 lines", seconds_of(results, "BM_update_views/100000"), 0.5, "s");
    table.at_most("  with layout and painting", seconds_of(results, "BM_update_views_painted/100000"), 0.5, "s");
    table.at_most("update_views, 1000000 lines", seconds_of(results, "BM_update_views/1000000"), 1.0, "s");
    table.at_most("  with layout and painting", seconds_of(results, "BM_update_views_painted/1000000"), 1.0, "s");
    table.at_most("categorising one line of 10000", seconds_of(results, "BM_category_click/10000"), 0.05, "s");
    table.at_most("categorising one line of 100000", seconds_of(results, "BM_category_click/100000"), 0.016, "s");
    table.at_most("categorising one line of 1000000", seconds_of(results, "BM_category_click/1000000"), 0.033, "s");
    table.at_most("adding one line to 1000000", seconds_of(results, "BM_line_add/1000000"), 0.05, "s");
    table.at_most("editing one line of 1000000", seconds_of(results, "BM_line_edit/1000000"), 0.05, "s");
    table.at_most("removing one line of 1000000", seconds_of(results, "BM_line_remove/1000000"), 0.05, "s");
    table.at_most("rules window's live list over 100000 lines",
                  seconds_of(results, "BM_rules_window_live_match/100000"), 0.1, "s");
    table.at_most("rules window's live list over 1000000 lines",
                  seconds_of(results, "BM_rules_window_live_match/1000000"), 1.0, "s");
    table.at_most("  a keystroke while it matches, on the window's thread",
                  seconds_of(results, "BM_rules_window_keystroke/1000000"), 0.016, "s");
    for (const char* step : {"first_letter", "next_letter", "escape"}) {
        const std::string name = std::string("BM_search_") + step;
        table.at_most("search " + std::string(step) + ", 100000 lines", seconds_of(results, name + "/100000"), 0.016,
                      "s");
        table.at_most("search " + std::string(step) + ", 1000000 lines", seconds_of(results, name + "/1000000"), 0.05,
                      "s");
    }
    table.at_most("lumvex FILE to the painted tree, 1000000 lines", seconds_of(results, "BM_load_painted/1000000"), 0.7,
                  "s");
    const auto load = results.find("BM_load_painted/1000000");
    const auto load_counter = [&](const char* key) -> std::optional<double> {
        if (!load || !load->counters.contains(key)) return std::nullopt;
        return load->counters.at(key);
    };
    table.at_most("  window memory at its peak / file", load_counter("load_peak_per_file"), 3.5, "x");
    table.at_most("  ... after a search", load_counter("search_peak_per_file"), 3.5, "x");
    table.at_most("review of 100000 undefined lines opened", seconds_of(results, "BM_review_open/100000"), 0.2, "s");
    const auto review = results.find("BM_review_open/100000");
    table.at_most("  memory it takes",
                  review ? review->counters.find("grown_MB") != review->counters.end()
                               ? std::optional<double>(review->counters.at("grown_MB"))
                               : std::nullopt
                         : std::nullopt,
                  60, "MB");
    return table.print();
}

}  // namespace
}  // namespace lumvex::bench

namespace {

// The offscreen platform says for every window that it cannot pass size hints on; nothing else
// is dropped.
QtMessageHandler default_handler = nullptr;
void quiet_handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("does not support propagateSizeHints"))) return;
    if (default_handler) default_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    default_handler = qInstallMessageHandler(quiet_handler);
    QApplication app(argc, argv);
    return lumvex::bench::run_and_check(argc, argv, lumvex::bench::check_targets);
}
