/*
 * Builds the automaton that matches many patterns in one pass over a text. add() grows a trie in
 * draft_; build() flattens it into nodes_, edges_ and ids_, adds the links that find() follows and
 * drops the draft, so no add() may come after it. Index 0 is the root and doubles as "none" in
 * edges and links.
 */
#include "analysis/categorise_rules_search.h"

#include <algorithm>
#include <deque>
#include <span>

namespace lumvex {

void pattern_search::add(std::string_view lowered, pattern_anchor anchor, int id) {
    std::uint32_t at = 0;
    for (const char ch : lowered) {
        const auto byte = static_cast<unsigned char>(ch);
        auto& children = draft_[at].children;
        const auto found =
            std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.first == byte; });
        if (found != children.end()) {
            at = found->second;
            continue;
        }
        const auto next = static_cast<std::uint32_t>(draft_.size());
        // The edge goes in before draft_ grows, since growing may move the nodes and leave
        // children dangling.
        children.emplace_back(byte, next);
        draft_.emplace_back();
        at = next;
    }
    draft_[at].ids[static_cast<int>(anchor)].push_back(id);
    ++patterns_;
}

void pattern_search::build() {
    nodes_.assign(draft_.size(), node{});
    edges_.clear();
    ids_.clear();
    for (std::size_t i = 0; i < draft_.size(); ++i) {
        node& n = nodes_[i];
        n.first_edge = static_cast<std::uint32_t>(edges_.size());
        n.edges = static_cast<std::uint32_t>(draft_[i].children.size());
        for (const auto& [byte, to] : draft_[i].children) edges_.push_back({byte, to});
        for (int kind = 0; kind < 3; ++kind) {
            // A half-open range in ids_; equal ends mean that no pattern of this kind ends here.
            n.ids[kind][0] = static_cast<std::uint32_t>(ids_.size());
            ids_.insert(ids_.end(), draft_[i].ids[kind].begin(), draft_[i].ids[kind].end());
            n.ids[kind][1] = static_cast<std::uint32_t>(ids_.size());
        }
    }
    root_.fill(0);
    for (const edge& e : std::span(edges_).subspan(nodes_[0].first_edge, nodes_[0].edges)) root_[e.byte] = e.to;
    const auto has = [&](std::uint32_t at, pattern_anchor anchor) {
        const auto& range = nodes_[at].ids[static_cast<int>(anchor)];
        return range[0] != range[1];
    };
    // Breadth first: a node's fail target is shallower, so its links are ready before it.
    std::deque<std::uint32_t> queue;
    for (const edge& e : std::span(edges_).subspan(nodes_[0].first_edge, nodes_[0].edges)) {
        // These nodes keep fail at 0. In the loop below, child(0, byte) would give the node itself
        // as its own fail target.
        nodes_[e.to].depth = 1;
        queue.push_back(e.to);
    }
    while (!queue.empty()) {
        const std::uint32_t at = queue.front();
        queue.pop_front();
        node& n = nodes_[at];
        // The root's links stay 0, which ends every chain.
        n.anywhere_link = has(at, pattern_anchor::anywhere) ? at : nodes_[n.fail].anywhere_link;
        n.word_link = has(at, pattern_anchor::whole_word) ? at : nodes_[n.fail].word_link;
        for (std::uint32_t e = n.first_edge; e < n.first_edge + n.edges; ++e) {
            const unsigned char byte = edges_[e].byte;
            const std::uint32_t to = edges_[e].to;
            std::uint32_t fail = n.fail;
            std::uint32_t target = child(fail, byte);
            // With "spar" and "park", "spa" fails to "pa", whose child by 'r' is "par", so "spar"
            // fails to "par".
            while (target == 0 && fail != 0) {
                fail = nodes_[fail].fail;
                target = child(fail, byte);
            }
            nodes_[to].fail = target;
            // Depth is the pattern's length in bytes, from which find() works out where a whole
            // word starts.
            nodes_[to].depth = n.depth + 1;
            queue.push_back(to);
        }
    }
    draft_.clear();
    draft_.shrink_to_fit();
}

pattern_search::marks& pattern_search::begin_find() const {
    // Marks of one thread serve every search it runs: each find has a number of its own.
    thread_local marks m;
    if (m.seen.size() < nodes_.size()) {
        m.seen.resize(nodes_.size(), 0);
        m.seen_word.resize(nodes_.size(), 0);
    }
    // Zero marks a slot never seen, so when the counter wraps the old marks are wiped and
    // numbering restarts at 1.
    if (++m.pass == 0) {
        std::fill(m.seen.begin(), m.seen.end(), 0);
        std::fill(m.seen_word.begin(), m.seen_word.end(), 0);
        m.pass = 1;
    }
    return m;
}

}  // namespace lumvex
