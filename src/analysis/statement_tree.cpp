#include "analysis/statement_tree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <span>
#include <thread>
#include <unordered_map>

#include "analysis/grouping_table.h"
#include "platform/regional.h"

namespace lumvex {
namespace {

// Day numbers by their bits, so that the cache also copes with values that equal no other.
std::uint64_t day_bits(double day) {
    std::uint64_t bits;
    std::memcpy(&bits, &day, sizeof bits);
    return bits;
}

// One category node while the tree is worked out: its root, its name (by its number among the
// names seen) and how many lines it has.
struct pending_node {
    int root;
    int name;
    int next = -1;  // the root's next node
    int lines = 0;
    int position = 0;  // its index among its root's categories
};

// The root of each day number seen: whole days from the first one on by their offset in a list,
// which a statement's consecutive days fill in order without a look-up; any other day (earlier,
// far off, or no whole number) in a table by its bits.
class day_roots {
public:
    // The day's root, -1 while it has none; valid until the next call.
    int& root_of(double day, std::uint64_t bits) {
        if (day == std::trunc(day) && std::abs(day) < 1e9) {
            const auto whole = static_cast<std::int64_t>(day);
            if (by_offset_.empty()) first_ = whole;
            if (whole >= first_ && whole - first_ < (std::int64_t{1} << 20)) {
                const auto at = static_cast<std::size_t>(whole - first_);
                if (at >= by_offset_.size())
                    by_offset_.resize(std::max<std::size_t>(at + 1, by_offset_.size() * 2), -1);
                return by_offset_[at];
            }
        }
        const auto [group, added] = others_.find_or_add({}, static_cast<std::int64_t>(bits));
        if (added) other_roots_.push_back(-1);
        return other_roots_[static_cast<std::size_t>(group)];
    }

private:
    std::int64_t first_ = 0;
    std::vector<int> by_offset_;
    grouping_table others_;
    std::vector<int> other_roots_;
};

// A date seldom has more categories than this: its nodes are found by walking them, which stays in
// the processor's cache; a date with more has them in the grouping table.
constexpr int walked_nodes = 16;

// Each line's date (its root) and category node, with their texts and counts: what both the
// list of roots and the kept tree are laid out from. Dates, names and nodes are numbered in the
// order of their first line; a node's position is its index among its root's. The texts are kept
// in the arena given.
struct line_groups {
    std::vector<std::string_view> root_texts;
    std::vector<std::string_view> names;
    std::vector<pending_node> nodes;
    std::vector<int> node_count;  // of each root
    std::vector<int> node_of_line;
};

line_groups group_lines(const bank_statement& statement, text_arena& arena) {
    line_groups out;
    // Two day numbers may give one text (a format without the year), so roots go by the text;
    // the text of a day number is worked out once. Both in flat tables: a day's group is its
    // root, and so is a text's; a name's group is its number.
    day_roots root_of_day;
    grouping_table root_of_text;
    grouping_table name_of_text;
    std::vector<pending_node>& nodes = out.nodes;
    grouping_table table;            // the nodes of a root of many, by root and name
    std::vector<int> node_of_group;  // the node of each of the table's groups
    const auto node_key = [](int root, int name) {
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(root)) << 32) |
                                         static_cast<std::uint32_t>(name));
    };
    const auto add_to_table = [&](int n) {
        const pending_node& node = nodes[static_cast<std::size_t>(n)];
        if (table.find_or_add({}, node_key(node.root, node.name)).second) node_of_group.push_back(n);
    };
    std::vector<int> first_node;  // of each root
    std::vector<int> last_node_of;
    std::vector<int>& node_count = out.node_count;

    const auto& lines = statement.lines();
    std::vector<int>& node_of_line = out.node_of_line;
    node_of_line.reserve(room_for_lines(lines.size()));  // the kept tree's category_of_line_ in the end
    node_of_line.resize(lines.size());
    int last_root = -1;
    std::uint64_t last_day = 0;
    std::string_view last_text;
    int last_name = -1;
    int last_node = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const statement_line& line = lines[i];
        const std::uint64_t bits = day_bits(line.date());
        int root;
        int* day_root = nullptr;
        if (last_root >= 0 && bits == last_day) {
            root = last_root;
        } else if (day_root = &root_of_day.root_of(line.date(), bits); *day_root >= 0) {
            root = *day_root;
        } else {
            const std::string text = format_short_date(line.date());
            root = root_of_text.find(text);
            if (root < 0) {
                out.root_texts.push_back(arena.keep(text));
                root = root_of_text.find_or_add(out.root_texts.back()).first;
                first_node.push_back(-1);
                last_node_of.push_back(-1);
                node_count.push_back(0);
            }
            *day_root = root;
        }

        const std::string_view text = line.line_category().name();
        int name = last_name;
        if (name < 0 || text != last_text) {
            name = name_of_text.find(text);
            if (name < 0) {
                out.names.push_back(arena.keep(text));
                name = name_of_text.find_or_add(out.names.back()).first;
            }
        }
        int node = -1;
        if (root == last_root && name == last_name) {
            node = last_node;
        } else {
            const auto r = static_cast<std::size_t>(root);
            if (node_count[r] < walked_nodes) {
                for (int n = first_node[r]; n >= 0; n = nodes[static_cast<std::size_t>(n)].next) {
                    if (nodes[static_cast<std::size_t>(n)].name == name) {
                        node = n;
                        break;
                    }
                }
            } else {
                const int group = table.find({}, node_key(root, name));
                if (group >= 0) node = node_of_group[static_cast<std::size_t>(group)];
            }
            if (node < 0) {
                node = static_cast<int>(nodes.size());
                nodes.push_back({root, name, -1, 0, node_count[r]});
                // Appended at the end of its root's list, which keeps the nodes in their order.
                if (first_node[r] < 0)
                    first_node[r] = node;
                else
                    nodes[static_cast<std::size_t>(last_node_of[r])].next = node;
                last_node_of[r] = node;
                if (++node_count[r] == walked_nodes) {
                    for (int n = first_node[r]; n >= 0; n = nodes[static_cast<std::size_t>(n)].next) add_to_table(n);
                } else if (node_count[r] > walked_nodes) {
                    add_to_table(node);
                }
            }
        }
        last_root = root;
        last_day = bits;
        last_text = text;
        last_name = name;
        last_node = node;
        ++nodes[static_cast<std::size_t>(node)].lines;
        node_of_line[i] = node;
    }
    return out;
}

}  // namespace

std::string_view text_arena::keep(std::string_view text) {
    if (text.size() > room_) {
        const std::size_t size = std::max<std::size_t>(std::size_t{1} << 16, text.size());
        blocks_.push_back(std::make_unique<char[]>(size));
        next_ = blocks_.back().get();
        room_ = size;
    }
    char* const at = next_;
    std::copy(text.begin(), text.end(), at);
    next_ += text.size();
    room_ -= text.size();
    return {at, text.size()};
}

void text_arena::clear() {
    blocks_.clear();
    next_ = nullptr;
    room_ = 0;
}

// Two passes: the first finds each line's root and category node and counts, the second fills
// lists made to their final size, so that nothing is moved or grown on the way.
std::vector<tree_root> build_statement_tree(const bank_statement& statement) {
    text_arena arena;
    const line_groups groups = group_lines(statement, arena);
    std::vector<tree_root> roots(groups.node_count.size());
    for (std::size_t r = 0; r < roots.size(); ++r) {
        roots[r].text = groups.root_texts[r];
        roots[r].categories.resize(static_cast<std::size_t>(groups.node_count[r]));
    }
    for (const pending_node& n : groups.nodes) {
        tree_category& category =
            roots[static_cast<std::size_t>(n.root)].categories[static_cast<std::size_t>(n.position)];
        category.text = groups.names[static_cast<std::size_t>(n.name)];
        category.lines.reserve(static_cast<std::size_t>(n.lines));
    }
    for (std::size_t i = 0; i < groups.node_of_line.size(); ++i) {
        const pending_node& n = groups.nodes[static_cast<std::size_t>(groups.node_of_line[i])];
        roots[static_cast<std::size_t>(n.root)].categories[static_cast<std::size_t>(n.position)].lines.push_back(
            static_cast<int>(i));
    }
    return roots;
}

std::string tree_leaf_label(const statement_line& line, std::string_view money) {
    std::string label(money);
    label += " :";
    label += line.description();
    if (!line.comment().empty()) {
        label += " (";
        label += line.comment();
        label += ')';
    }
    return label;
}

// ---------------------------------------------------------------- kept up to date

namespace {

// The number of entries of the list, but the one at `skip` (none when skip is the list's size),
// whose key is below key: where an entry of that key goes among the others, which are in order.
template <class Key>
int place_among(std::span<const int> list, std::size_t skip, int key, Key&& key_of) {
    std::size_t low = 0;
    std::size_t high = skip < list.size() ? list.size() - 1 : list.size();  // the others
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        const int other = list[mid < skip ? mid : mid + 1];
        if (key_of(other) < key)
            low = mid + 1;
        else
            high = mid;
    }
    return static_cast<int>(low);
}

void move_entry(std::span<int> list, std::size_t from, std::size_t to) {
    if (from < to)
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    list.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    else
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(to), list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(from) + 1);
}

}  // namespace

void statement_tree::clear() {
    dates_.clear();
    date_categories_.clear();
    categories_.clear();
    category_lines_.clear();
    order_.clear();
    category_of_line_.clear();
    date_of_text_.clear();
    names_.clear();
    texts_.clear();
    search_.clear();
}

int statement_tree::name_id(std::string_view name) {
    const int found = names_.find(name);
    return found >= 0 ? found : names_.find_or_add(texts_.keep(name)).first;
}

statement_tree::date_group statement_tree::date(int id) const {
    const date_node& d = dates_[static_cast<std::size_t>(id)];
    return {date_of_text_.text(id), date_categories_.at(id), d.lines, d.row};
}

statement_tree::category_group statement_tree::category(int id) const {
    const category_node& c = categories_[static_cast<std::size_t>(id)];
    return {c.name >= 0 ? names_.text(c.name) : std::string_view(), category_lines_.at(id), c.date, c.row};
}

void statement_tree::rebuild(const bank_statement& statement) {
    // The search text and the grouping both only read the lines: the text is made beside it.
    clear();
    std::exception_ptr failed;
    std::thread search([&] {
        try {
            search_.rebuild(statement);
        } catch (...) {
            failed = std::current_exception();
        }
    });
    try {
        group(statement);
    } catch (...) {
        search.join();
        clear();
        throw;
    }
    search.join();
    if (failed) {
        clear();
        std::rethrow_exception(failed);
    }
}

// Laid out from the grouping pass at its final size: every list takes the room it needs, in one
// block per kind. Categories are numbered by date and row, as the rows first stand.
void statement_tree::group(const bank_statement& statement) {
    line_groups groups = group_lines(statement, texts_);
    const std::size_t roots = groups.node_count.size();
    const std::size_t nodes = groups.nodes.size();
    dates_.assign(roots, date_node{});
    order_.resize(roots);
    date_of_text_.reserve(roots);
    date_categories_.reserve(roots, nodes);
    std::vector<int> first_id(roots);
    int next = 0;
    for (std::size_t r = 0; r < roots; ++r) {
        date_of_text_.find_or_add(groups.root_texts[r]);
        dates_[r].row = static_cast<int>(r);
        order_[r] = static_cast<int>(r);
        const int count = groups.node_count[r];
        const int list = date_categories_.add(static_cast<std::size_t>(count));
        for (int k = 0; k < count; ++k) date_categories_.append_in_room(list, next + k);
        first_id[r] = next;
        next += count;
    }
    // The names in the order the grouping numbered them, so that its numbers are the tree's.
    for (const std::string_view name : groups.names) names_.find_or_add(name);
    categories_.resize(nodes);
    std::vector<int> room(nodes);
    for (pending_node& n : groups.nodes) {
        const auto id = static_cast<std::size_t>(first_id[static_cast<std::size_t>(n.root)] + n.position);
        categories_[id] = {n.name, n.root, n.position};
        room[id] = n.lines;
        dates_[static_cast<std::size_t>(n.root)].lines += n.lines;
        n.position = static_cast<int>(id);  // from here on the node's id
    }
    category_lines_.reserve(nodes, room_for_lines(groups.node_of_line.size()));
    for (const int r : room) (void)category_lines_.add(static_cast<std::size_t>(r));
    category_of_line_ = std::move(groups.node_of_line);
    for (std::size_t i = 0; i < category_of_line_.size(); ++i) {
        const int id = groups.nodes[static_cast<std::size_t>(category_of_line_[i])].position;
        category_of_line_[i] = id;
        category_lines_.append_in_room(id, static_cast<int>(i));
    }
}

std::vector<tree_root> statement_tree::snapshot() const {
    std::vector<tree_root> roots;
    roots.reserve(order_.size());
    for (const int id : order_) {
        tree_root& root = roots.emplace_back();
        root.text = date_of_text_.text(id);
        for (const int c : categories_of(id)) {
            const std::span<const int> lines = lines_of(c);
            root.categories.push_back({std::string(category(c).text), std::vector<int>(lines.begin(), lines.end())});
        }
    }
    return roots;
}

void statement_tree::number_dates(std::size_t from, std::size_t to) {
    for (std::size_t r = from; r < to && r < order_.size(); ++r)
        dates_[static_cast<std::size_t>(order_[r])].row = static_cast<int>(r);
}

void statement_tree::number_categories(int date_id) {
    const std::span<const int> categories = categories_of(date_id);
    for (std::size_t r = 0; r < categories.size(); ++r)
        categories_[static_cast<std::size_t>(categories[r])].row = static_cast<int>(r);
}

// Categories go by their first line within their date; the one given may have lost or gained
// its first line.
void statement_tree::place_category(int id) {
    const category_node& group = categories_[static_cast<std::size_t>(id)];
    const int date_id = group.date;
    const auto from = static_cast<std::size_t>(group.row);
    const int to = place_among(categories_of(date_id), from, first_line_of_category(id),
                               [this](int other) { return first_line_of_category(other); });
    if (static_cast<std::size_t>(to) == from) return;
    const int date_row = dates_[static_cast<std::size_t>(date_id)].row;
    if (listener_) listener_->about_to_move({date_row}, static_cast<int>(from), to);
    move_entry(date_categories_.at(date_id), from, static_cast<std::size_t>(to));
    number_categories(date_id);
    if (listener_) listener_->moved();
}

// Dates go by their first line.
void statement_tree::place_date(int id) {
    const auto from = static_cast<std::size_t>(dates_[static_cast<std::size_t>(id)].row);
    const int to = place_among(order_, from, first_line(id), [this](int other) { return first_line(other); });
    if (static_cast<std::size_t>(to) == from) return;
    if (listener_) listener_->about_to_move({}, static_cast<int>(from), to);
    move_entry(order_, from, static_cast<std::size_t>(to));
    number_dates(std::min<std::size_t>(from, static_cast<std::size_t>(to)),
                 std::max<std::size_t>(from, static_cast<std::size_t>(to)) + 1);
    if (listener_) listener_->moved();
}

// Takes the line at index out of its rows; its indexes stay as they are.
void statement_tree::take_out(int index) {
    const int id = category_of_line_[static_cast<std::size_t>(index)];
    category_node& group = categories_[static_cast<std::size_t>(id)];
    const int date_id = group.date;
    date_node& date = dates_[static_cast<std::size_t>(date_id)];
    const bool first_of_date = first_line(date_id) == index;
    const std::size_t categories = categories_of(date_id).size();
    const std::span<const int> lines = lines_of(id);
    --date.lines;
    if (categories == 1 && lines.size() == 1) {
        // The date's only line: the date goes.
        const auto row = static_cast<std::size_t>(date.row);
        if (listener_) listener_->about_to_remove({}, date.row);
        order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(row));
        number_dates(row, order_.size());
        // The date keeps its id and text for the next line of that text.
        date_categories_.empty(date_id);
        date.row = -1;
        group = category_node();
        category_lines_.empty(id);
        if (listener_) listener_->removed();
        return;
    }
    if (lines.size() == 1) {
        if (listener_) listener_->about_to_remove({date.row}, group.row);
        date_categories_.erase(date_id, static_cast<std::size_t>(group.row));
        group = category_node();
        category_lines_.empty(id);
        number_categories(date_id);
        if (listener_) listener_->removed();
    } else {
        const auto leaf = static_cast<std::size_t>(std::lower_bound(lines.begin(), lines.end(), index) - lines.begin());
        if (listener_) listener_->about_to_remove({date.row, group.row}, static_cast<int>(leaf));
        category_lines_.erase(id, leaf);
        if (listener_) listener_->removed();
        if (leaf == 0) place_category(id);
    }
    if (first_of_date) place_date(date_id);
}

int statement_tree::new_category(int name, int date_id, int line) {
    const int id = static_cast<int>(categories_.size());
    categories_.push_back({name, date_id, -1});
    const int list = category_lines_.add(1);
    category_lines_.append_in_room(list, line);
    category_of_line_[static_cast<std::size_t>(line)] = id;
    return id;
}

// Puts the line at index into the rows of its date and category.
void statement_tree::put_in(const bank_statement& statement, int index) {
    const statement_line& line = statement.line_at(index);
    const std::string text = format_short_date(line.date());
    const int name = name_id(line.line_category().name());
    const int found = date_of_text_.find(text);
    if (found < 0 || dates_[static_cast<std::size_t>(found)].row < 0) {
        // A new date with one category of one line, or one that had gone coming back.
        const int date_id = found >= 0 ? found : static_cast<int>(dates_.size());
        const int row = place_among(order_, order_.size(), index, [this](int other) { return first_line(other); });
        if (listener_) listener_->about_to_insert({}, row);
        if (found < 0) {
            dates_.emplace_back();
            (void)date_categories_.add();
            date_of_text_.find_or_add(texts_.keep(text));
        }
        const int id = new_category(name, date_id, index);
        categories_[static_cast<std::size_t>(id)].row = 0;
        date_categories_.assign_one(date_id, id);
        dates_[static_cast<std::size_t>(date_id)].lines = 1;
        order_.insert(order_.begin() + row, date_id);
        number_dates(static_cast<std::size_t>(row), order_.size());
        if (listener_) listener_->inserted();
        return;
    }
    const int date_id = found;
    const bool first_of_date = index < first_line(date_id);
    ++dates_[static_cast<std::size_t>(date_id)].lines;
    const int date_row = dates_[static_cast<std::size_t>(date_id)].row;
    int id = -1;
    for (const int c : categories_of(date_id))
        if (categories_[static_cast<std::size_t>(c)].name == name) {
            id = c;
            break;
        }
    if (id < 0) {
        const int row = place_among(categories_of(date_id), categories_of(date_id).size(), index,
                                    [this](int other) { return first_line_of_category(other); });
        if (listener_) listener_->about_to_insert({date_row}, row);
        id = new_category(name, date_id, index);
        date_categories_.insert(date_id, static_cast<std::size_t>(row), id);
        number_categories(date_id);
        if (listener_) listener_->inserted();
    } else {
        const std::span<const int> lines = lines_of(id);
        const auto leaf = static_cast<std::size_t>(std::lower_bound(lines.begin(), lines.end(), index) - lines.begin());
        if (listener_)
            listener_->about_to_insert({date_row, categories_[static_cast<std::size_t>(id)].row},
                                       static_cast<int>(leaf));
        category_lines_.insert(id, leaf, index);
        category_of_line_[static_cast<std::size_t>(index)] = id;
        if (listener_) listener_->inserted();
        if (leaf == 0) place_category(id);
    }
    if (first_of_date) place_date(date_id);
}

void statement_tree::shift_lines(int from, int by) {
    for (int id = 0; id < category_lines_.count(); ++id) {
        const std::span<int> lines = category_lines_.at(id);
        if (lines.empty() || lines.back() < from) continue;
        for (auto at = std::lower_bound(lines.begin(), lines.end(), from); at != lines.end(); ++at) *at += by;
    }
}

void statement_tree::line_changed(const bank_statement& statement, int index) {
    search_.line_changed(statement, index);
    const statement_line& line = statement.line_at(index);
    const int id = category_of_line_[static_cast<std::size_t>(index)];
    const category_node& group = categories_[static_cast<std::size_t>(id)];
    if (names_.text(group.name) == line.line_category().name() &&
        date_of_text_.text(group.date) == format_short_date(line.date())) {
        const std::span<const int> lines = lines_of(id);
        const auto leaf = std::lower_bound(lines.begin(), lines.end(), index);
        if (listener_)
            listener_->changed({dates_[static_cast<std::size_t>(group.date)].row, group.row},
                               static_cast<int>(leaf - lines.begin()));
        return;
    }
    take_out(index);
    put_in(statement, index);
}

void statement_tree::line_inserted(const bank_statement& statement, int index) {
    if (static_cast<std::size_t>(index) < category_of_line_.size()) shift_lines(index, 1);
    category_of_line_.insert(category_of_line_.begin() + index, -1);
    search_.line_inserted(statement, index);
    put_in(statement, index);
}

void statement_tree::line_removed(int index) {
    search_.line_removed(index);
    take_out(index);
    category_of_line_.erase(category_of_line_.begin() + index);
    shift_lines(index + 1, -1);
}

// ---------------------------------------------------------------- a filtered view

void filtered_tree::clear() {
    dates_.clear();
    first_category_.clear();
    categories_.clear();
    first_line_.clear();
    lines_.clear();
    date_row_.clear();
    category_row_.clear();
    slot_.clear();
}

// In steps that each cost the lines given or the tree's dates, never a walk of every line: the
// lines' categories counted, their dates ordered by the tree's rows through a count per row, the
// few categories of a date ordered by their rows, then the lines placed, already ascending. The
// tables by id keep their room from one search to the next.
void filtered_tree::assign(const statement_tree& tree, const std::vector<int>& lines) {
    clear();
    const auto category_ids = static_cast<std::size_t>(tree.category_ids());
    const auto date_rows = static_cast<std::size_t>(tree.date_count());
    slot_.assign(category_ids, -1);
    category_row_.assign(category_ids, -1);
    date_row_.assign(static_cast<std::size_t>(tree.date_ids()), -1);
    std::vector<met>& shown = met_;
    shown.clear();
    for (const int line : lines) {
        const int c = tree.category_of_line(line);
        int& slot = slot_[static_cast<std::size_t>(c)];
        if (slot < 0) {
            slot = static_cast<int>(shown.size());
            shown.push_back({c, tree.date_row(tree.category_date(c)), tree.category_row(c), 0});
        }
        ++shown[static_cast<std::size_t>(slot)].lines;
    }
    std::vector<int>& at_row = at_row_;  // categories per date row, then where they start
    at_row.assign(date_rows + 1, 0);
    for (const met& m : shown) ++at_row[static_cast<std::size_t>(m.date_row)];
    int entries = 0;
    for (std::size_t r = 0; r < date_rows; ++r) {
        const int count = at_row[r];
        at_row[r] = entries;
        if (count == 0) continue;
        date_row_[static_cast<std::size_t>(tree.date_at(static_cast<int>(r)))] = static_cast<int>(dates_.size());
        dates_.push_back(tree.date_at(static_cast<int>(r)));
        first_category_.push_back(entries);
        entries += count;
    }
    first_category_.push_back(entries);
    std::vector<met>& ordered = ordered_;
    ordered.resize(shown.size());
    for (const met& m : shown) ordered[static_cast<std::size_t>(at_row[static_cast<std::size_t>(m.date_row)]++)] = m;
    categories_.resize(ordered.size());
    first_line_.resize(ordered.size() + 1);
    int placed = 0;
    for (std::size_t d = 0; d < dates_.size(); ++d) {
        const auto first = ordered.begin() + first_category_[d];
        const auto last = ordered.begin() + first_category_[d + 1];
        const auto by_row = [](const met& a, const met& b) { return a.row < b.row; };
        if (!std::is_sorted(first, last, by_row)) std::sort(first, last, by_row);
        for (auto at = first; at != last; ++at) {
            const auto slot = static_cast<std::size_t>(at - ordered.begin());
            categories_[slot] = at->category;
            slot_[static_cast<std::size_t>(at->category)] = static_cast<int>(slot);
            category_row_[static_cast<std::size_t>(at->category)] = static_cast<int>(at - first);
            first_line_[slot] = placed;
            placed += at->lines;
        }
    }
    first_line_.back() = placed;
    lines_.resize(lines.size());
    std::vector<int>& next = at_row;
    next.assign(first_line_.begin(), first_line_.end() - 1);
    for (const int line : lines) {
        const int slot = slot_[static_cast<std::size_t>(tree.category_of_line(line))];
        lines_[static_cast<std::size_t>(next[static_cast<std::size_t>(slot)]++)] = line;
    }
}

int filtered_tree::lines_of_date(int row) const {
    const auto r = static_cast<std::size_t>(row);
    return first_line_[static_cast<std::size_t>(first_category_[r + 1])] -
           first_line_[static_cast<std::size_t>(first_category_[r])];
}

std::span<const int> filtered_tree::categories(int date_id) const {
    const int row = date_row(date_id);
    if (row < 0) return {};
    const auto r = static_cast<std::size_t>(row);
    return std::span<const int>(categories_)
        .subspan(static_cast<std::size_t>(first_category_[r]),
                 static_cast<std::size_t>(first_category_[r + 1] - first_category_[r]));
}

std::span<const int> filtered_tree::lines(int category_id) const {
    const int slot = at_or_none(slot_, category_id);
    if (slot < 0) return {};
    const auto s = static_cast<std::size_t>(slot);
    return std::span<const int>(lines_).subspan(static_cast<std::size_t>(first_line_[s]),
                                                static_cast<std::size_t>(first_line_[s + 1] - first_line_[s]));
}

std::optional<std::pair<int, int>> filtered_tree::place_of(const statement_tree& tree, int line) const {
    if (line < 0 || line >= tree.line_count()) return std::nullopt;
    const int category = tree.category_of_line(line);
    const std::span<const int> shown = lines(category);
    const auto at = std::lower_bound(shown.begin(), shown.end(), line);
    if (at == shown.end() || *at != line) return std::nullopt;
    return std::pair{category, static_cast<int>(at - shown.begin())};
}

std::optional<std::pair<int, int>> filtered_tree::first_named(const statement_tree& tree, std::string_view name) const {
    for (std::size_t c = 0; c < categories_.size(); ++c) {
        if (tree.category(categories_[c]).text != name) continue;
        const auto date = std::upper_bound(first_category_.begin(), first_category_.end(), static_cast<int>(c)) -
                          first_category_.begin() - 1;
        return std::pair{static_cast<int>(date), static_cast<int>(c) - first_category_[static_cast<std::size_t>(date)]};
    }
    return std::nullopt;
}

std::vector<tree_root> filtered_tree::snapshot(const statement_tree& tree) const {
    std::vector<tree_root> roots;
    roots.reserve(dates_.size());
    for (const int d : dates_) {
        tree_root& root = roots.emplace_back();
        root.text = tree.date(d).text;
        for (const int c : categories(d)) {
            const std::span<const int> shown = lines(c);
            root.categories.push_back(
                {std::string(tree.category(c).text), std::vector<int>(shown.begin(), shown.end())});
        }
    }
    return roots;
}

}  // namespace lumvex
