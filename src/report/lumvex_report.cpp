// lumvex-report: the month's advice, statement tree, budget and projection of a statement on
// standard output, without the window. It reads the same settings as the window program.

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "analysis/categorise_rules.h"
#include "analysis/learned_suggestions.h"
#include "analysis/month_history.h"
#include "analysis/proposals.h"
#include "analysis/output_ports.h"
#include "analysis/statement_session.h"
#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/plain_text.h"
#include "platform/locations.h"
#include "platform/read_file.h"
#include "platform/regional.h"
#ifdef LUMVEX_SYSTEM_REGIONAL
#include "ui/report_translation.h"
#include "ui/system_regional.h"
#endif
#include "platform/today.h"
#include "settings/Category_manager.h"
#include "settings/Currency_manager.h"
#include "statement/calibration.h"
#include "statement/categorised_file.h"
#include "statement/layout_detection.h"
#include "statement/statement_kinds.h"

namespace {

using namespace lumvex;

constexpr const char* help_text =
    "Usage: lumvex-report [options] FILE\n"
    "Prints the advice, the statement tree, the budget or the projection of one month's bank\n"
    "statement, as the Lumvex++ window shows them, reading the same settings.\n"
    "\n"
    "Options:\n"
    "  --kind auto|standard|custom|categorised|ofx|qif|camt\n"
    "                       how FILE is read (default: auto, told from the content: a .tvln\n"
    "                       file, a Standard Bank export, a CSV whose heading is a saved\n"
    "                       profile's, OFX/QFX, QIF or CAMT.053)\n"
    "  --account ACCOUNT    the account to read from an OFX, QIF or CAMT file of several\n"
    "  --date-order day-first|month-first\n"
    "                       the order of day and month in a QIF file whose dates do not tell it\n"
    "  --detect             print the calibration proposed for FILE, a CSV of a layout not yet\n"
    "                       calibrated, as a [CustomStatement] section of the settings file,\n"
    "                       with how sure each part is; nothing is read with it\n"
    "  --settings PATH      the settings file, of any name, or the folder of its config.ini\n"
    "                       (default: config.ini in the program's own folder when that folder\n"
    "                       may be written, else in the user's folder, ~/.config/lumvex)\n"
    "  --calibration PATH   the settings file holding [CustomStatement], of any name, or the\n"
    "                       folder of its config.ini (default: config.ini in the working folder,\n"
    "                       or the settings file in the user's folder as above)\n"
    "  --profile NAME       read FILE as a custom statement under the saved calibration profile\n"
    "                       of that name instead of the active calibration\n"
    "  --exclude NAME       exclude a category, as a click on its \"Exclude\" item does;\n"
    "                       repeatable, in order\n"
    "  --show WHAT          advice (default), tree, budget, projection, months (with --months),\n"
    "                       or all\n"
    "  --months FOLDER      compare the month with the categorised files (.tvln) of FOLDER, the\n"
    "                       saved months: the advice ends with a paragraph on how the month\n"
    "                       differs from them, and --show months prints the last 12 months as a\n"
    "                       table\n"
    "  --today YYYY-MM-DD   the date taken as today for returns on investment (default: today)\n"
    "  --decimal-separator C\n"
    "                       the decimal separator of amounts in FILE and the settings\n"
    "                       (default: the system's, as the window program takes it)\n"
    "  --date-format FORMAT the short date format of the tree and the settings, made of d, dd,\n"
    "                       M, MM, MMM, MMMM, yy, yyyy and literal text (default: the system's\n"
    "                       short date format, as the window program takes it)\n"
    "  --categorise         before reporting, give every undefined line the category the review\n"
    "                       would check by default (a rule's, or one learned with strong,\n"
    "                       undivided evidence), and list each change and why on standard error\n"
    "  --save-categorised   after reading, write the categorised file (FILE.tvln, or FILE itself\n"
    "                       when it ends in .tvln) and learn its categories for the\n"
    "                       suggestions, as \"Save as categorised...\" does\n"
    "  --learn              learn FILE's categorised lines for the suggestions, as \"Save as\n"
    "                       categorised...\" does, without writing the categorised file; a\n"
    "                       learned file that cannot be written is an error\n"
    "  --language LANG      the language of the messages, the advice and the charts' labels: af,\n"
    "                       de or en (default: the messages in the system's language, the advice\n"
    "                       and the labels in English, so that what scripts read stays the same)\n"
    "  --help               show this text\n"
    "\n"
    "Output: advice prints the advice lines; tree prints one root per date at the left, its\n"
    "categories indented by two blanks and their lines by four; budget and projection print one\n"
    "line per point: label, tab, value with two decimals, tab, colour as #RRGGBB. months prints a\n"
    "tab-separated table: a heading line (category, the months as YYYY-MM, median, difference,\n"
    "percent), a line per category, then (income), (expense) and (profit); the median runs over\n"
    "the months before the statement's own, the difference and percent are its own month's. With\n"
    "all, each part follows a line == advice ==, == tree ==, == budget ==, == projection ==\n"
    "(and == months == with --months).\n"
    "\n"
    "Exit status: 0 on success; 1 when FILE or a settings file cannot be read or the statement\n"
    "holds a row that cannot be converted (the message goes to standard error and nothing is\n"
    "printed); 2 for a bad option.\n";

enum class file_kind { automatic, standard, custom, categorised, ofx, qif, camt };

struct shown {
    bool advice = false, tree = false, budget = false, projection = false;
    bool headers = false;
    bool months = false;
};

struct options {
    std::optional<file_kind> kind;
    exchange_choice choice;
    std::optional<std::string> settings;
    std::optional<std::string> calibration;
    std::optional<std::string> profile;
    std::optional<std::string> months;
    std::vector<std::string> exclusions;
    shown show{true, false, false, false, false};
    std::optional<double> today;
    std::optional<char> decimal_separator;
    std::optional<std::string> date_format;
    std::optional<std::string> language;
    bool save_categorised = false;
    bool learn = false;
    bool categorise = false;
    bool detect = false;
    bool help = false;
    std::string file;
};

struct usage_error {
    std::string message;
};

bool ends_with(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// YYYY-MM-DD, digits only.
std::optional<double> parse_iso_date(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const auto year = whole_number(text.substr(0, 4));
    const auto month = whole_number(text.substr(5, 2));
    const auto day = whole_number(text.substr(8, 2));
    return try_encode_date(static_cast<std::uint16_t>(*year), static_cast<std::uint16_t>(*month),
                           static_cast<std::uint16_t>(*day));
}

options parse_options(int argc, char** argv) {
    options result;
    std::vector<std::string> files;
    bool options_end = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (options_end || arg.size() < 2 || arg[0] != '-') {
            files.push_back(arg);
            continue;
        }
        if (arg[1] != '-') throw usage_error{texts::usage_unknown_option(arg)};
        if (arg == "--") {
            options_end = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inline_value;
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            inline_value = arg.substr(eq + 1);
        }
        const auto flag = [&] {
            if (inline_value) throw usage_error{texts::usage_takes_no_value(name)};
        };
        const auto value = [&]() -> std::string {
            if (inline_value) return *inline_value;
            if (i + 1 >= argc) throw usage_error{texts::usage_needs_value(name)};
            return argv[++i];
        };
        if (name == "--help") {
            flag();
            result.help = true;
        } else if (name == "--save-categorised") {
            flag();
            result.save_categorised = true;
        } else if (name == "--learn") {
            flag();
            result.learn = true;
        } else if (name == "--categorise") {
            flag();
            result.categorise = true;
        } else if (name == "--detect") {
            flag();
            result.detect = true;
        } else if (name == "--kind") {
            const std::string kind = value();
            if (kind == "auto")
                result.kind = file_kind::automatic;
            else if (kind == "ofx")
                result.kind = file_kind::ofx;
            else if (kind == "qif")
                result.kind = file_kind::qif;
            else if (kind == "camt")
                result.kind = file_kind::camt;
            else if (kind == "standard")
                result.kind = file_kind::standard;
            else if (kind == "custom")
                result.kind = file_kind::custom;
            else if (kind == "categorised")
                result.kind = file_kind::categorised;
            else
                throw usage_error{texts::usage_unknown_kind(kind)};
        } else if (name == "--account") {
            result.choice.account = value();
        } else if (name == "--date-order") {
            const std::string order = value();
            if (order == "day-first")
                result.choice.date_order = day_month_order::day_first;
            else if (order == "month-first")
                result.choice.date_order = day_month_order::month_first;
            else
                throw usage_error{texts::usage_unknown_date_order(order)};
        } else if (name == "--settings") {
            result.settings = value();
        } else if (name == "--calibration") {
            result.calibration = value();
        } else if (name == "--profile") {
            result.profile = value();
        } else if (name == "--months") {
            result.months = value();
        } else if (name == "--exclude") {
            result.exclusions.push_back(value());
        } else if (name == "--show") {
            const std::string what = value();
            if (what == "advice")
                result.show = {true, false, false, false, false};
            else if (what == "tree")
                result.show = {false, true, false, false, false};
            else if (what == "budget")
                result.show = {false, false, true, false, false};
            else if (what == "projection")
                result.show = {false, false, false, true, false};
            else if (what == "months")
                result.show = {false, false, false, false, false, true};
            else if (what == "all")
                result.show = {true, true, true, true, true, true};
            else
                throw usage_error{texts::usage_unknown_part(what)};
        } else if (name == "--today") {
            const std::string text = value();
            result.today = parse_iso_date(text);
            if (!result.today) throw usage_error{texts::usage_not_a_date(text)};
        } else if (name == "--decimal-separator") {
            const std::string text = value();
            if (text.size() != 1) throw usage_error{texts::usage_one_character_separator()};
            result.decimal_separator = text[0];
        } else if (name == "--language") {
            const std::string text = value();
            if (text != "af" && text != "de" && text != "en") throw usage_error{texts::usage_unknown_language(text)};
            result.language = text;
        } else if (name == "--date-format") {
            const std::string text = value();
            if (text.empty()) throw usage_error{texts::usage_empty_date_format()};
            result.date_format = text;
        } else {
            throw usage_error{texts::usage_unknown_option(name)};
        }
    }
    if (result.help) return result;
    if (result.profile && result.kind && *result.kind != file_kind::custom && *result.kind != file_kind::automatic)
        throw usage_error{texts::usage_profile_with_kind()};
    if (result.show.months && !result.show.headers && !result.months)
        throw usage_error{texts::usage_months_without_folder()};
    if (!result.months) result.show.months = false;
    if (files.empty()) throw usage_error{texts::usage_no_file()};
    if (files.size() > 1) throw usage_error{texts::usage_one_file()};
    result.file = files.front();
    return result;
}

// A settings file of any name, or config.ini in the folder given. The file must exist.
std::string settings_file(const std::string& path) {
    std::error_code ec;
    const std::string file =
        std::filesystem::is_directory(path, ec) ? (std::filesystem::path(path) / "config.ini").string() : path;
    check_readable(file);  // a device or a pipe says what it is
    if (!file_exists(file)) throw open_error(file);
    return file;
}

std::string executable_folder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || !exe.has_parent_path()) return ".";
    return exe.parent_path().string();
}

void print_error(std::string_view message);

// Kept until the process ends: handing back its memory (or ending its threads) one piece at a
// time would only delay the report. Where it is kept is written (volatile), so that the leak
// checker of the sanitizer build finds it.
template <typename T>
T* kept_to_the_end(std::unique_ptr<T> kept) {
    static T* volatile place = nullptr;
    place = kept.release();
    return place;
}

// The learned index of --categorise, read (or built) on a thread of its own while the statement
// loads. A file that is not a learning file is only set aside once the statement has loaded, as
// before.
std::future<learned_index_result> start_learned_index() {
    return std::async(std::launch::async,
                      [path = learned_file_path(settings_path())] { return load_learned_index(path, false); });
}

// The helpers of --categorise's batch for a statement file of that size, started on a thread of
// their own while the statement loads; none where the batch is for one thread.
std::future<std::unique_ptr<waiting_threads>> start_helpers(std::uintmax_t file_size) {
    // Lines of a bank's file are longer than this: the helpers are never too few.
    constexpr std::uintmax_t shortest_line = 32;
    const std::size_t helpers = proposal_threads(static_cast<std::size_t>(file_size / shortest_line)) - 1;
    if (helpers == 0) return {};
    try {
        return std::async(std::launch::async, [helpers] { return std::make_unique<waiting_threads>(helpers); });
    } catch (const std::system_error&) {
        return {};  // no thread to spare: the batch starts its own, or runs on this one
    }
}

// What the review would check by default, applied; each change and its reason on standard error,
// as "2024/03/12 pos purchase woolworths 1234: Groceries (Rule 1: contains 'woolworths')".
void categorise_undefined(statement_session& session, std::future<learned_index_result> learning,
                          waiting_threads* helpers) {
    const program_settings& settings = session.settings();
    for (const std::string& problem : settings.rule_problems()) print_error(problem);
    learned_index_result learned = learning.get();
    if (learned.damaged) learned = load_learned_index(learned_file_path(settings_path()));
    if (learned.message) print_error(*learned.message);
    const rule_set set(settings.rules());
    const bank_statement& statement = *session.statement();
    // Each change is written out where it is proposed, on the batch's threads: the category as the
    // line will hold it.
    proposal_listing listing;
    listing.write = [&statement](const proposal& p, std::string& text) {
        const statement_line& line = statement.line_at(p.line);
        text.append(format_short_date(line.date())).append(" ").append(line.description()).append(": ");
        text.append(filter_plain_text(p.category)).append(" (").append(p.reason).append(")\n");
    };
    const std::vector<proposal> chosen =
        propose_checked(statement.lines(), set, learned.index, settings.currency(), helpers, &listing);
    // The index's many megabytes are not needed any more.
    kept_to_the_end(std::make_unique<learned_index>(std::move(learned.index)));
    std::vector<line_category_choice> categories;
    categories.reserve(chosen.size());
    for (const proposal& p : chosen) categories.push_back({p.line, p.category});
    session.set_categories(std::move(categories));
    for (const std::string& text : listing.texts) std::fwrite(text.data(), 1, text.size(), stderr);
}

void append_colour(std::string& out, colour c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += '#';
    for (const std::uint8_t part : {c.red, c.green, c.blue}) {
        out += digits[part >> 4];
        out += digits[part & 15];
    }
}

void append_points(std::string& out, const recording_chart& chart) {
    const recording_series* series = chart.first();
    if (!series) return;
    for (const recorded_point& point : series->points) {
        out += point.label;
        out += '\t';
        append_fixed2(out, point.value);
        out += '\t';
        append_colour(out, point.point_colour);
        out += '\n';
    }
}

// "'%s' is in no layout this program knows: lumvex-report --detect '%s' proposes a calibration for it"
std::string unknown_layout_text(const std::string& path) {
    return "'" + path + "' is in no layout this program knows: lumvex-report --detect '" + path +
           "' proposes a calibration for it";
}

// The calibration proposed for an unknown comma-separated file, in the settings file's form.
std::string detect(const options& opts) {
    byte_buffer data;
    if (!read_whole_file(opts.file, data)) throw open_error(opts.file);
    const std::size_t slash = opts.file.find_last_of('/');
    return proposal_settings_text(propose_layout(std::string_view(data.data(), data.size())),
                                  slash == std::string::npos ? opts.file : opts.file.substr(slash + 1));
}

// A category of the settings file's list, or of a line of the statement.
bool is_known_category(const statement_session& session, const std::string& name) {
    for (const std::string& listed : session.settings().categories())
        if (listed == name) return true;
    if (const bank_statement* statement = session.statement())
        for (const statement_line& line : statement->lines())
            if (line.line_category().name() == name) return true;
    return false;
}

std::string report(const options& opts) {
    if (opts.detect) return detect(opts);
        // The window's regional settings, unless an option says otherwise.
#ifdef LUMVEX_SYSTEM_REGIONAL
    regional_settings regional = ui::system_regional_settings();
#else
    regional_settings regional;
#endif
    if (opts.decimal_separator) regional.decimal_separator = *opts.decimal_separator;
    if (opts.date_format) regional.short_date_format = *opts.date_format;
    set_regional(regional);
    // The same places as the window program, unless a file is named.
    use_settings_locations(resolve_settings_locations(executable_folder(), ".", user_config_folder()));
    if (opts.settings) set_settings_file(settings_file(*opts.settings));
    if (opts.calibration) set_calibration_file(settings_file(*opts.calibration));
    if (opts.today) pin_today(*opts.today);

    recording_chart budget;
    recording_chart projection;
    recording_text advice;
    statement_session session(budget, projection, advice);
    // The settings are read once, for the load and for what is shown.
    session.settings().load();
    std::future<learned_index_result> learning;
    if (opts.categorise) learning = start_learned_index();

    // A profile is a custom statement's calibration; else the kind is told from the file.
    file_kind kind = opts.profile ? file_kind::custom : opts.kind.value_or(file_kind::automatic);
    std::optional<calibration> told_profile;
    bool unknown_layout = false;
    if (kind == file_kind::automatic) {
        if (ends_with(opts.file, ".tvln")) {
            kind = file_kind::categorised;
        } else {
            check_readable(opts.file);  // a device or a pipe says what it is
            if (!file_exists(opts.file)) throw open_error(opts.file);
            const told_format told = session.tell_format(opts.file);
            switch (told.format) {
            case file_format::categorised: kind = file_kind::categorised; break;
            case file_format::standard: kind = file_kind::standard; break;
            case file_format::profile:
                kind = file_kind::custom;
                told_profile = told.profile;
                break;
            case file_format::ofx: kind = file_kind::ofx; break;
            case file_format::qif: kind = file_kind::qif; break;
            case file_format::camt: kind = file_kind::camt; break;
            case file_format::unknown:
                // Read as Standard Bank, as always; a failure then says what else can be done.
                kind = file_kind::standard;
                unknown_layout = true;
                break;
            }
        }
    }

    // A file that is not there is no statement to report on (the window reads it as an empty one).
    const std::string path = kind == file_kind::categorised ? categorised_path_of(opts.file) : opts.file;
    check_readable(path);  // a device or a pipe says what it is
    if (!file_exists(path)) throw open_error(path);
    std::future<std::unique_ptr<waiting_threads>> starting;
    if (opts.categorise) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (!ec) starting = start_helpers(size);
    }
    if (opts.profile) {
        const named_calibration* profile = find_profile(session.settings().calibration_part().profiles, *opts.profile);
        if (!profile) throw no_profile_error(*opts.profile);
        session.load_custom(opts.file, profile->value);
    } else if (told_profile) {
        session.load_custom(opts.file, *told_profile);
    } else
        try {
            session.load(kind == file_kind::custom        ? statement_kind::custom
                         : kind == file_kind::categorised ? statement_kind::categorised
                         : kind == file_kind::ofx         ? statement_kind::ofx
                         : kind == file_kind::qif         ? statement_kind::qif
                         : kind == file_kind::camt        ? statement_kind::camt
                                                          : statement_kind::standard,
                         opts.file, opts.choice);
        } catch (const read_failure&) {
            throw;
        } catch (const error& e) {
            if (!unknown_layout) throw;
            throw error(std::string(e.what()) + "\n" + unknown_layout_text(opts.file));
        }

    // Rows the load dated 31/12/9999 are named, as the window names them.
    if (!session.load_note().empty()) print_error(session.load_note());

    if (opts.categorise) {
        // The helpers wait until the process ends: ending a dozen threads one by one takes the
        // system longer than the report.
        waiting_threads* const helpers = starting.valid() ? kept_to_the_end(starting.get()) : nullptr;
        categorise_undefined(session, std::move(learning), helpers);
    }
    for (const std::string& given : opts.exclusions) {
        // Filtered as category names are; a name that is no category would exclude nothing.
        const std::string name = filter_plain_text(given);
        if (!is_known_category(session, name))
            throw usage_error{"'" + given + "' is no category of the settings or of the statement"};
        session.set_excluded(name, true);
    }
    // As the window's save, it teaches the suggestions the lines' categories.
    if (opts.save_categorised)
        for (const std::string& warning : session.save_categorised().warnings) print_error(warning);
    // Learning alone, for scripts that teach the program a month; the save above learned already.
    if (opts.learn && !opts.save_categorised)
        for (const std::string& warning : session.learn()) {
            if (learning_failed(warning)) throw error(warning);
            print_error(warning);
        }

    // A vehicle's field that is no number reads as 0 in the advice; the report says which.
    if (opts.show.advice)
        for (const std::string& problem : session.settings().vehicles().problems()) print_error(problem);

    // The saved months beside this one: the loaded statement stands for its own file.
    std::shared_ptr<month_history> history;
    if (opts.months) {
        const bank_statement& statement = *session.statement();
        history = std::make_shared<month_history>(
            read_month_folder(*opts.months, {categorised_path_of(statement.file_name()), {}, nullptr}));
        history->set_live(std::span(statement.lines().data(), statement.lines().size()));
        for (const std::string& problem : history->problems()) print_error(problem);
        for (const auto& [file, count] : history->live_overlap()) print_error(overlap_message(count, file));
        session.workspace().set_history(history);
    }

    std::string out;
    std::string tree_text;
    if (opts.show.tree)
        for (const std::string& line : session.tree_text()) {
            tree_text += line;
            tree_text += '\n';
        }
    session.refresh();

    if (opts.show.advice) {
        if (opts.show.headers) out += "== advice ==\n";
        for (const std::string& line : advice.recorded()) {
            out += line;
            out += '\n';
        }
    }
    if (opts.show.tree) {
        if (opts.show.headers) out += "== tree ==\n";
        out += tree_text;
    }
    if (opts.show.budget) {
        if (opts.show.headers) out += "== budget ==\n";
        append_points(out, budget);
    }
    if (opts.show.projection) {
        if (opts.show.headers) out += "== projection ==\n";
        append_points(out, projection);
    }
    if (opts.show.months && history) {
        if (opts.show.headers) out += "== months ==\n";
        const std::optional<month_number> last = history->live_month() ? history->live_month()
                                                 : history->months().empty()
                                                     ? std::nullopt
                                                     : std::optional(history->months().back().month);
        if (last)
            for (const std::string& line : month_table_lines(make_month_table(*history, *last - 11, *last), '\t')) {
                out += line;
                out += '\n';
            }
    }
    return out;
}

bool write_stdout(std::string_view text) {
    // What standard error holds comes first, as it did when it was written at once.
    std::fflush(stderr);
    const std::size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
    return written == text.size() && std::fflush(stdout) == 0;
}

void print_error(std::string_view message) {
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
}

// A failure's message, after everything written before it and at once.
void print_failure(std::string_view message) {
    std::fflush(stderr);
    print_error(message);
    std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
    // Standard error is buffered: --categorise writes a line per line it changes, and a write of
    // its own for each would cost more than the report. It goes out before standard output,
    // before a failure's message and at exit.
    static char error_buffer[1 << 16];
    std::setvbuf(stderr, error_buffer, _IOFBF, sizeof error_buffer);
#ifdef LUMVEX_SYSTEM_REGIONAL
    // The messages in the user's language; the advice and the labels in English unless asked.
    ui::translate_report(executable_folder(), std::nullopt);
#endif
    options opts;
    try {
        opts = parse_options(argc, argv);
    } catch (const usage_error& e) {
        print_failure("lumvex-report: " + e.message);
        print_failure(texts::usage_line());
        print_failure(texts::usage_try_help());
        return 2;
    }
#ifdef LUMVEX_SYSTEM_REGIONAL
    if (opts.language) ui::translate_report(executable_folder(), opts.language);
#endif
    if (opts.help) return write_stdout(help_text) ? 0 : 1;

    std::string out;
    try {
        out = report(opts);
    } catch (const usage_error& e) {
        print_failure("lumvex-report: " + e.message);
        print_failure(texts::usage_line());
        return 2;
    } catch (const std::bad_alloc&) {
        print_failure(out_of_memory_message());
        return 1;
    } catch (const std::exception& e) {
        print_failure(e.what());
        return 1;
    }
    if (!write_stdout(out)) {
        print_failure(texts::standard_output_unwritten());
        return 1;
    }
    return 0;
}
