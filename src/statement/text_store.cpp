#include "statement/text_store.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/errors.h"

namespace lumvex {

void line_text::assign(std::string_view text) {
    if (text.size() > max_size) throw text_too_long_error();
    char* block = nullptr;
    if (!text.empty()) {
        block = new char[text.size()];
        std::memcpy(block, text.data(), text.size());
    }
    release();  // after the copy: text may be this very text
    set_data(block);
    size_ = static_cast<std::uint32_t>(text.size()) | (block ? owned_bit : 0u);
}

void line_text::refuse_long() {
    forget();
    throw text_too_long_error();
}

const std::string& rare_texts::empty_text() {
    static const std::string empty;
    return empty;
}

void rare_texts::set(std::string both::*which, std::string_view text) {
    if (!texts_) {
        if (text.empty()) return;
        texts_ = std::make_unique<both>();
    }
    ((*texts_).*which).assign(text);
    if (texts_->spare.empty() && texts_->comment.empty()) texts_.reset();
}

char* text_store::room(std::size_t n) {
    if (static_cast<std::size_t>(end_ - next_) >= n) return next_;
    // The first block takes what was announced, or just what is asked for; later ones double, up to
    // 8 MiB, unless one text needs more.
    constexpr std::size_t largest = std::size_t{1} << 23;
    std::size_t size = expected_;
    if (size == 0 && !blocks_.empty()) size = std::min(blocks_.back().size() * 2, largest);
    expected_ = 0;
    size = std::max(size, n);
    blocks_.emplace_back(size);
    next_ = blocks_.back().data();
    end_ = next_ + blocks_.back().size();
    return next_;
}

std::string_view text_store::keep(std::size_t n) {
    const std::string_view kept(next_, n);
    next_ += n;
    return kept;
}

std::string_view text_store::keep_buffer(byte_buffer buffer) {
    buffers_.push_back(std::move(buffer));  // a moved vector keeps its bytes where they are
    return {buffers_.back().data(), buffers_.back().size()};
}

void text_store::clear() {
    blocks_.clear();
    buffers_.clear();
    next_ = nullptr;
    end_ = nullptr;
    expected_ = 0;
}

}  // namespace lumvex
