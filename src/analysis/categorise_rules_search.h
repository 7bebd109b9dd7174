#pragma once
// One pass over a text for many plain patterns at once (Aho-Corasick over the patterns' bytes in
// lower case): which of them the text contains, starts with, or holds as a whole word. A line
// then costs its length and the patterns it matches, not the number of patterns.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lumvex {

enum class pattern_anchor { anywhere, start, whole_word };

class pattern_search {
public:
    // Adds a pattern (not empty, already in lower case) under the id given; ids of one
    // pattern and anchor are reported in the order added. Then build() before find().
    void add(std::string_view lowered, pattern_anchor anchor, int id);
    void build();
    [[nodiscard]] bool empty() const { return patterns_ == 0; }

    // Calls found(id) for the ids of the patterns that match text, each pattern once; found
    // returns false to skip the pattern's later ids (as for rules already beaten by an earlier one).
    // Several threads may search at once; found itself starts no other search.
    template <class Found>
    void find(std::string_view text, Found&& found) const;

private:
    struct node {
        std::uint32_t first_edge = 0;
        std::uint32_t edges = 0;
        std::uint32_t fail = 0;
        // The nearest node down the fail chain (this one included) that ends a pattern of each kind.
        std::uint32_t anywhere_link = 0;
        std::uint32_t word_link = 0;
        std::uint32_t depth = 0;
        // This node's own ids by kind, in ids_.
        std::uint32_t ids[3][2] = {};
    };
    struct edge {
        unsigned char byte;
        std::uint32_t to;
    };

    [[nodiscard]] std::uint32_t child(std::uint32_t at, unsigned char byte) const;
    template <class Found>
    void report(std::uint32_t at, pattern_anchor anchor, Found& found) const;

    // While adding: a plain trie with the ids of each node's patterns.
    struct draft {
        std::vector<std::pair<unsigned char, std::uint32_t>> children;
        std::vector<int> ids[3];
    };
    std::vector<draft> draft_{1};
    std::vector<node> nodes_;
    std::vector<edge> edges_;
    std::array<std::uint32_t, 256> root_{};  // the root's edges by byte
    std::vector<int> ids_;
    int patterns_ = 0;
    // Per find: the nodes whose patterns were already reported, marked with the find's number.
    // Each thread has marks of its own, so that one search serves several threads at once.
    struct marks {
        std::vector<std::uint32_t> seen;
        std::vector<std::uint32_t> seen_word;
        std::uint32_t pass = 0;
    };
    // The calling thread's marks, room for this search's nodes, and the number of a new find.
    [[nodiscard]] marks& begin_find() const;
};

namespace pattern_detail {
inline unsigned char lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }
// Bytes of letters beyond ASCII belong to words too: descriptions hold plain text only.
inline bool word_byte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}
}  // namespace pattern_detail

inline std::uint32_t pattern_search::child(std::uint32_t at, unsigned char byte) const {
    // The root has an edge for each pattern's first byte, and a text's bytes mostly start there.
    if (at == 0) return root_[byte];
    const node& n = nodes_[at];
    // Few edges: a scan beats a search.
    for (std::uint32_t e = n.first_edge; e < n.first_edge + n.edges; ++e)
        if (edges_[e].byte == byte) return edges_[e].to;
    return 0;
}

template <class Found>
void pattern_search::report(std::uint32_t at, pattern_anchor anchor, Found& found) const {
    const auto& range = nodes_[at].ids[static_cast<int>(anchor)];
    for (std::uint32_t i = range[0]; i < range[1]; ++i)
        if (!found(ids_[i])) break;
}

template <class Found>
void pattern_search::find(std::string_view text, Found&& found) const {
    using namespace pattern_detail;
    if (patterns_ == 0) return;
    marks& m = begin_find();
    const std::uint32_t pass = m.pass;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    // Starts with: the trie walked along the text from its first byte.
    for (std::uint32_t at = 0, i = 0; i < text.size(); ++i) {
        at = child(at, lower(bytes[i]));
        if (at == 0) break;
        report(at, pattern_anchor::start, found);
    }
    std::uint32_t state = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = lower(bytes[i]);
        std::uint32_t next = child(state, c);
        while (next == 0 && state != 0) {
            state = nodes_[state].fail;
            next = child(state, c);
        }
        state = next;
        if (state == 0) continue;
        // Contains: each node's patterns once per text; a node seen means its whole chain was.
        for (std::uint32_t at = nodes_[state].anywhere_link; at != 0 && m.seen[at] != pass;
             at = nodes_[nodes_[at].fail].anywhere_link) {
            m.seen[at] = pass;
            report(at, pattern_anchor::anywhere, found);
        }
        // Whole words: every pattern ending here ends in this byte, so where a word goes on past
        // it, none ends as a whole word.
        if (word_byte(c) && i + 1 < text.size() && word_byte(bytes[i + 1])) continue;
        for (std::uint32_t at = nodes_[state].word_link; at != 0; at = nodes_[nodes_[at].fail].word_link) {
            const std::size_t start = i + 1 - nodes_[at].depth;
            // The pattern's first byte is the text's at start.
            if (start > 0 && word_byte(bytes[start]) && word_byte(bytes[start - 1])) continue;
            if (m.seen_word[at] == pass) continue;
            m.seen_word[at] = pass;
            report(at, pattern_anchor::whole_word, found);
        }
    }
}

}  // namespace lumvex
