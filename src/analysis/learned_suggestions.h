#pragma once
// What the user chose before: the categorised lines of every saved statement, under their
// normalised descriptions, in a learning file of its own beside the settings file; and the
// suggestions drawn from them, each with the counts behind it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/description_normaliser.h"
#include "analysis/grouping_table.h"

namespace lumvex {

class statement_line;

struct learned_line {
    double date = 0;
    std::string category;
    std::string description;  // normalised
    // The line's amount (below 0 an expense); none for lines learned before amounts were kept.
    std::optional<double> amount;
    friend bool operator==(const learned_line&, const learned_line&) = default;
};

class learned_memory {
public:
    // The most lines the file keeps; beyond it the oldest (by date) are dropped first. About
    // twenty years of a busy account, a few megabytes.
    static constexpr std::size_t max_lines = 100'000;

    // Forgets what was learned from source before and learns its categorised lines (those with
    // a category other than "undefined" and a description that normalises to some words), so
    // that saving the same statement again does not count its lines twice.
    void learn(std::string_view source, std::span<const statement_line> lines);
    // Adds lines as they stand, for tools and tests.
    void add(std::string_view source, std::span<const learned_line> lines);

    [[nodiscard]] std::size_t size() const { return lines_.size(); }
    [[nodiscard]] std::vector<learned_line> lines() const;
    [[nodiscard]] const std::vector<std::string>& sources() const { return sources_; }

    [[nodiscard]] std::string text() const;
    // Parses the text of a learning file; nothing when it is not one.
    [[nodiscard]] static std::optional<learned_memory> parse(std::string_view text);

    struct entry {
        std::size_t source;
        learned_line line;
    };
    [[nodiscard]] const std::vector<entry>& entries() const { return lines_; }

private:
    std::size_t source_index(std::string_view source);
    void forget(std::size_t source);
    void drop_oldest();
    // The same lines as drop_oldest keeps, in the order they stand.
    void drop_oldest_in_place();
    void drop_unused_sources();
    void bound();

    std::vector<std::string> sources_;
    std::vector<entry> lines_;
    bool byte_order_mark_ = false;
};

// The most of a learning file that is read: max_lines lines of about 600 bytes. A larger file is
// read only so far; its lines beyond are no lines the program wrote.
inline constexpr std::size_t learned_file_max_size = std::size_t{64} << 20;

// The learning file: learned_categories.txt in the folder of the settings file at settings_path.
[[nodiscard]] std::string learned_file_path(const std::string& settings_path);

struct learned_load_result {
    learned_memory memory;
    // Set when the file was damaged or not a learning file and has been set aside.
    std::optional<std::string> message;
    // False when the file exists but cannot be read: it must then not be replaced.
    bool writable = true;
    // read_learned: the file is not a learning file and is left where it is.
    bool damaged = false;
};
// A missing file gives an empty memory. One that cannot be read (a device, a pipe, a folder, a
// read failing part-way) gives a message and is not writable. A file that is not a learning file is renamed beside
// itself (name.damaged, or name.damaged-2 and so on) with a message, and the memory starts empty.
[[nodiscard]] learned_load_result load_learned(const std::string& path);
// The same without setting a file aside: one that is not a learning file gives an empty memory
// with damaged set, for load_learned to deal with later.
[[nodiscard]] learned_load_result read_learned(const std::string& path);
// Writes the memory by safe replacement; fails with "Unable to write to %s".
void save_learned(const std::string& path, const learned_memory& memory);
// Whether a message of learn_from_statement says that nothing was learned (the file could not be
// read or written), not a note beside what was learned.
[[nodiscard]] bool learning_failed(std::string_view message);
// Loads the file, learns the statement's lines from source and writes the file back. Returns a
// message for the user when the file was set aside or could not be written; never fails.
// index: whether the index of what was written is kept beside it at once, under the same lock
// (a script's next report reads it), or left to whoever builds it next (the window builds it off
// its thread after the save, instead of making the save wait for it).
enum class learned_index_keeping { now, later };
[[nodiscard]] std::optional<std::string> learn_from_statement(const std::string& path, std::string_view source,
                                                              std::span<const statement_line> lines,
                                                              learned_index_keeping index = learned_index_keeping::now);

// How a proposal was reached, which its reason names.
enum class evidence_kind {
    counts,     // the share of earlier lines like it
    amount,     // the share of earlier lines like it of about the same amount
    change,     // the latest lines agree on a category the older ones never had
    once,       // exactly one earlier line like it
    recurring,  // about the same amount about a month after each earlier one
    refused,    // earlier lines share the name but not a distinctive word
    kind_word,  // a new merchant: a word of its name that other merchants' lines of one category carry
};

// The evidence for one description.
struct learned_evidence {
    std::string category;   // the category chosen most often; empty when there is none
    int agreeing = 0;       // earlier lines with that category
    int total = 0;          // earlier lines like this one
    std::string like;       // the shared words: the whole normalised description or its merchant words
    bool proposed = false;  // enough lines and a clear enough majority
    bool strong = false;    // proposed, undivided and plentiful: checked without asking
    evidence_kind kind = evidence_kind::counts;
    double low = 0, high = 0;  // amount: the range of the amounts counted
    double since = 0;          // change, recurring: the first line's date; once: the line's date
    double recurring_amount = 0;
    std::string missing;  // refused: the word of this line the earlier ones lack
    int merchants = 0;    // kind_word: the merchants whose lines carry the word
};

// Thresholds of a suggestion. Two earlier lines propose, three that all agree (or two that agree
// from different days) are strong enough to be checked by default. Below three in four the evidence is split and nothing is proposed.
// One earlier line is proposed but never checked: the salary, the rent and the debit orders come
// once a month, and the user knows them best.
inline constexpr int min_lines_for_suggestion = 2;
inline constexpr int min_lines_for_strong = 3;
inline constexpr int min_share_numerator = 3;
inline constexpr int min_share_denominator = 4;
// A leading word that earlier lines of this many categories begin with ("pos", "purchase",
// "debit", "order") is the bank's wording, not a merchant's, and is skipped before merchant words
// are compared.
inline constexpr int generic_word_categories = 4;
// Earlier lines that share fewer than half of a description's merchant words ("old" of "old
// pepper pharmacy") say little about it: such a match proposes nothing.
inline constexpr int min_shared_words_numerator = 1;
inline constexpr int min_shared_words_denominator = 2;
// A word after a merchant's first that lines of several merchants and several categories carry
// (a suburb, "branch") says nothing about the category; any other known word ("liquor" of "pick
// n pay liquor", "home" of "mr price home") is distinctive, and a match on the name without it
// is refused.
inline constexpr int common_word_merchants = 2;
inline constexpr int common_word_categories = 2;
// A word after a merchant's name that the lines of this many merchants or more carry, all of one
// category ("... motors", "... dentist"), tells what a merchant never seen before is: proposed,
// never checked.
inline constexpr int kind_word_merchants = 2;
// Older choices weigh less: a choice counts half as much this many months later, so that a payee
// whose purpose changed is followed within a few months, while a category chosen a year ago
// still counts.
inline constexpr double recency_half_life_months = 4;
// Amounts of one category are "about the same" within this factor of each other: groceries of
// 650 and liquor of 250 at one supermarket are told apart; 650 and 900 are not.
inline constexpr double amount_band_factor = 1.6;
// Where too few lines lie within that factor, the five lines nearest in amount decide when four of
// them agree: proposed, never checked.
inline constexpr int nearest_amount_lines = 5;
inline constexpr int nearest_amount_agreeing = 4;
// A payment recurs when it comes 25 to 35 days after an earlier one within 2 % of its amount
// (a debit order, the rent, a salary; a shop's purchases rarely come so close).
inline constexpr double recurring_min_days = 25;
inline constexpr double recurring_max_days = 35;
inline constexpr double recurring_amount_share = 0.02;
// The latest lines of a merchant kept for finding a recurrence: two years of a monthly payment.
inline constexpr std::size_t recurring_lines_kept = 24;

// A hash of texts that finds a key by its view, without making a string.
struct text_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <typename T>
using text_map = std::unordered_map<std::string, T, text_hash, std::equal_to<>>;

class learned_index {
public:
    learned_index() = default;
    explicit learned_index(const learned_memory& memory);
    explicit learned_index(std::span<const learned_line> lines);
    // Its groups refer into its own tables: it moves, it is never copied.
    friend class learned_index_store;
    learned_index(learned_index&&) = default;
    learned_index& operator=(learned_index&&) = default;
    learned_index(const learned_index&) = delete;
    learned_index& operator=(const learned_index&) = delete;

    [[nodiscard]] bool empty() const { return groups_.empty(); }
    // The descriptions and merchant words the index keeps counts for: at most a few per line.
    [[nodiscard]] std::size_t keys() const { return static_cast<std::size_t>(keys_.size()); }
    // The evidence for a normalised description of a line of that amount (below 0 an expense,
    // none when unknown) on that day: that of the merchant's lines (its fewest leading merchant
    // words shared with earlier lines) where they hold more than the same description's, else
    // that of the same description. Only lines on the same side (income or expense) count.
    // Nothing when no earlier line shares a merchant word.
    [[nodiscard]] std::optional<learned_evidence> evidence(std::string_view normalised,
                                                           std::optional<double> amount = std::nullopt,
                                                           double date = 0) const;
    // The same evidence where it is strong (what the review checks by default), else nothing. A
    // merchant whose earlier lines can give no strong verdict at any amount or date is not judged,
    // and no text is made but for the lines returned: the report's categorising asks this of every
    // line.
    [[nodiscard]] std::optional<learned_evidence> strong_evidence(std::string_view normalised,
                                                                  std::optional<double> amount = std::nullopt,
                                                                  double date = 0) const;

    // The merchant words of a normalised description: its first max_merchant_words words after
    // the bank's lead-in, as views into it.
    struct words {
        std::array<std::string_view, max_merchant_words> word{};
        std::size_t count = 0;
        [[nodiscard]] std::size_t size() const { return count; }
        [[nodiscard]] std::string_view operator[](std::size_t i) const { return word[i]; }
        [[nodiscard]] const std::string_view* begin() const { return word.data(); }
        [[nodiscard]] const std::string_view* end() const { return word.data() + count; }
    };
    [[nodiscard]] words merchant_words(std::string_view normalised) const;

    // The index as the bytes of its kept file, made from the learning file of that size and hash,
    // and back: nothing when the bytes are no index of such a file made by this program, or any
    // table or place in them is out of bounds. Both are in learned_index_store.cpp, where every
    // table of the index is written and read.
    [[nodiscard]] std::string store(std::uint64_t learned_size, std::uint64_t learned_hash) const;
    [[nodiscard]] static std::optional<learned_index> load(std::string_view bytes, std::uint64_t learned_size,
                                                           std::uint64_t learned_hash);

private:
    struct recent_line {
        double date;
        double amount;  // its size
        int category;
    };
    struct category_lines {
        int category = 0;
        int lines = 0;
        double weight = 0;                // the lines, each weighed by its age
        std::span<const double> amounts;  // their sizes, sorted, of the lines whose amount is known
        double first_date = 0;
    };
    // The lines of one key on one side; its spans lie in the index's tables.
    struct group {
        std::span<const category_lines> by_category;  // in the order the categories first came
        int total = 0;
        double weight = 0;
        int run_category = -1;  // the latest lines' category, how many in a row, since when, and
        int run_lines = 0;      // whether it is one the lines before them never had, and how
        double run_start = 0;   // many lines came before
        bool run_new = false;
        int before_run = 0;
        double last_date = 0;
        std::span<const recent_line> recent;  // the latest, in date order
    };
    enum key_kind : std::int64_t { description_key = 0, merchant_key = 1 };
    // The earlier lines a description is judged by: the same description's (exact), or those of
    // its first `run` merchant words; or a refusal, where those lack a distinctive word of it.
    struct match {
        const group* found = nullptr;
        bool exact = false;
        std::size_t run = 0;
        const group* refused = nullptr;
        std::string_view missing;
    };
    [[nodiscard]] match match_of(std::string_view normalised, const words& words, bool income) const;
    // Whether judge() may find the group strong for some amount and date: false only where no
    // way of judging it can (one line; several categories with no band, change or recurrence that
    // could hold one alone). Worked out for every group once its tables are made or read.
    [[nodiscard]] static bool may_be_strong(const group& found);
    void mark_strong_groups();
    template <typename Lines>
    void build(const Lines& lines);
    // The group of a key on the side of the amount; none when no line of that side has it.
    [[nodiscard]] const group* find(std::string_view key, key_kind kind, bool income) const;
    [[nodiscard]] bool is_distinctive(std::string_view word) const;
    // The evidence of the kind words among a new merchant's words: that of the word of the most
    // merchants; none when there is none, or one of another category has as many merchants.
    [[nodiscard]] std::optional<learned_evidence> kind_of(const words& words, bool income) const;
    // The evidence of a group, all but the shared words, which the caller writes. Asked only
    // whether it is strong, it may leave out what only a verdict that is not strong would say.
    [[nodiscard]] learned_evidence judge(const group& found, std::optional<double> amount, double date,
                                         bool strong_only = false) const;
    // The lines' own say, without a recurrence: the amount, a change, the shares.
    [[nodiscard]] learned_evidence judge_lines(const group& found, std::optional<double> amount,
                                               bool strong_only = false) const;

    std::vector<std::string> categories_;
    // The keys' texts, in blocks that never move once written.
    std::vector<std::unique_ptr<char[]>> text_blocks_;
    // Keys (a description, or a run of merchant words) and, for key n, groups_[slots_[2n]]
    // (expense) and groups_[slots_[2n + 1]] (income), -1 where that side has no line.
    grouping_table keys_;
    std::vector<int> slots_;
    std::vector<group> groups_;
    std::vector<std::uint8_t> may_be_strong_;  // for each group: so that most lines never touch it
    std::vector<category_lines> category_lines_;
    std::vector<double> amounts_;
    std::vector<recent_line> recent_;
    word_set generic_;
    word_set common_;
    word_set known_;
    // Words that tell what a merchant is (see kind_word_merchants): built from the distinct
    // descriptions with the common words.
    struct kind_word {
        int category = 0;
        int merchants = 0;
        int expense_lines = 0, income_lines = 0;  // a line of unknown amount counts on both
    };
    text_map<kind_word> kind_words_;
};

// A hash of a learning file's bytes, for telling whether a kept index is still of that file.
[[nodiscard]] std::uint64_t learned_bytes_hash(std::string_view bytes);
// The learned index kept beside the learning file at learned_path: learned_categories.index.
[[nodiscard]] std::string learned_index_path(const std::string& learned_path);
// The kept index of the learning file whose bytes are given; nothing when it is missing,
// unreadable, damaged or of other bytes.
[[nodiscard]] std::optional<learned_index> read_kept_index(const std::string& learned_path,
                                                           std::string_view learned_bytes);
// The same for the learning file of that size and hash, read a piece at a time into its tables.
[[nodiscard]] std::optional<learned_index> read_kept_index(const std::string& learned_path, std::uint64_t learned_size,
                                                           std::uint64_t learned_hash);
// The same where check(size, hash) tells whether the learning file the index names is the one it
// is wanted for: asked once the index has been read, so that the learning file may be hashed
// meanwhile. Its failure (an error) is the index's: nothing.
using learned_file_check = std::function<bool(std::uint64_t size, std::uint64_t hash)>;
[[nodiscard]] std::optional<learned_index> read_kept_index(const std::string& learned_path,
                                                           const learned_file_check& check);
// The size and hash of the file at path, read a piece at a time; nothing when it is missing,
// empty or beyond max_size. Fails as reading it fails.
[[nodiscard]] std::optional<std::pair<std::uint64_t, std::uint64_t>> learned_file_hash(const std::string& path,
                                                                                       std::uint64_t max_size);
// Keeps the index of those bytes beside the learning file; a failure leaves no file and is not
// told (the index is built again when next needed).
void keep_index(const std::string& learned_path, std::string_view learned_bytes, const learned_index& index);

struct learned_index_result {
    learned_index index;
    // As load_learned's.
    std::optional<std::string> message;
    // With set_aside false: the file is not a learning file and is left where it is.
    bool damaged = false;
};
// The index of the learning file at path: the one kept beside it when that is of the file's exact
// bytes, else built from the file and kept for the next time. A file that is not a learning file
// is set aside as load_learned does, or with set_aside false left where it is and told by damaged.
[[nodiscard]] learned_index_result load_learned_index(const std::string& path, bool set_aside = true);

// The index of a learning file, built again only when the file changed (its time and size), and
// built off the caller's thread when asked for ahead of its use.
class learned_index_cache {
public:
    learned_index_cache() = default;
    learned_index_cache(const learned_index_cache&) = delete;
    learned_index_cache& operator=(const learned_index_cache&) = delete;
    // Waits for a build still under way.
    ~learned_index_cache();

    // Starts building the index of the file at path on a thread of its own, unless the index
    // kept, or one under way, is of the file as it is.
    void prepare(const std::string& path);
    // The index of the file at path as it is now, waiting for the build prepare started or
    // building it here. message: what the user is told when the file was set aside, once.
    const learned_index& get(const std::string& path, std::optional<std::string>& message);

private:
    struct built {
        std::string path;
        std::string stamp;  // empty when the file changed while it was read, or is missing
        learned_index index;
        std::optional<std::string> message;
    };
    static std::unique_ptr<built> build(const std::string& path);
    [[nodiscard]] static std::string stamp_of(const std::string& path);
    [[nodiscard]] bool fresh(const built& b, const std::string& path) const;
    void take_pending();

    std::unique_ptr<built> kept_;
    std::optional<std::string> untold_;  // a message of a build not yet handed out
    std::future<std::unique_ptr<built>> pending_;
    std::string pending_path_;
    std::string pending_stamp_;
};

}  // namespace lumvex
