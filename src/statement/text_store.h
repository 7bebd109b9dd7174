#pragma once
// The texts of statement lines and where they are kept: a text in a block of its own or in its
// statement's store, a text that most lines leave empty, and the store itself.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bulk_memory.h"

namespace lumvex {

// A text of a line (its description, its category's name): in a block of its own, or in the text
// store of the statement that holds the line, where a reader keeps the texts of a whole file
// together (a few blocks instead of a million small ones). A copy always gets a block of its own,
// so it may outlive the statement; a move keeps the text where it is, which lets the statement's
// own list of lines grow and shrink.
class line_text {
public:
    static constexpr struct stored_t {
    } stored{};

    line_text() = default;
    // Refers to text, as refer_to does.
    line_text(stored_t, std::string_view text)
        : data_(text.empty() ? nullptr : text.data()), size_(static_cast<std::uint32_t>(text.size())) {}
    line_text(const line_text& other) { assign(other.view()); }
    line_text& operator=(const line_text& other) {
        if (this != &other) assign(other.view());
        return *this;
    }
    line_text(line_text&& other) noexcept : data_(other.data_), size_(other.size_), owned_(other.owned_) {
        other.forget();
    }
    line_text& operator=(line_text&& other) noexcept {
        if (this != &other) {
            release();
            data_ = other.data_;
            size_ = other.size_;
            owned_ = other.owned_;
            other.forget();
        }
        return *this;
    }
    ~line_text() { release(); }

    [[nodiscard]] std::string_view view() const { return {data_ ? data_ : "", size_}; }
    // Copies text into a block of its own.
    void assign(std::string_view text);
    // Refers to text, which whoever holds the line keeps unchanged for as long as the line refers
    // to it. Texts are below 4 GiB: the statement's file is.
    void refer_to(std::string_view text) {
        release();
        data_ = text.empty() ? nullptr : text.data();
        size_ = static_cast<std::uint32_t>(text.size());
        owned_ = false;
    }
    [[nodiscard]] bool in_store() const { return data_ && !owned_; }

private:
    void release() {
        if (owned_) delete[] data_;
    }
    void forget() {
        data_ = nullptr;
        size_ = 0;
        owned_ = false;
    }

    const char* data_ = nullptr;
    std::uint32_t size_ = 0;
    bool owned_ = false;
};

// A text that most lines leave empty: it takes one pointer until it holds something, which keeps
// a statement of a million lines tens of megabytes smaller.
class rare_text {
public:
    rare_text() = default;
    rare_text(const rare_text& other) : text_(other.text_ ? std::make_unique<std::string>(*other.text_) : nullptr) {}
    rare_text& operator=(const rare_text& other) {
        if (this != &other) assign(other.get());
        return *this;
    }
    rare_text(rare_text&&) noexcept = default;
    rare_text& operator=(rare_text&&) noexcept = default;
    ~rare_text() = default;

    [[nodiscard]] const std::string& get() const { return text_ ? *text_ : empty_text(); }
    [[nodiscard]] std::string_view view() const { return text_ ? std::string_view(*text_) : std::string_view(); }
    void assign(std::string_view text) {
        if (text.empty())
            text_.reset();
        else if (text_)
            text_->assign(text);
        else
            text_ = std::make_unique<std::string>(text);
    }

private:
    static const std::string& empty_text();
    std::unique_ptr<std::string> text_;
};

// The bytes that the lines of one statement refer to: blocks filled one after another, and whole
// file buffers kept as they were read. Nothing is freed before the store is cleared.
class text_store {
public:
    // Room for n bytes at the end of the store, valid until the next call.
    char* room(std::size_t n);
    // Keeps the first n bytes of the last room and returns them.
    std::string_view keep(std::size_t n);
    // Keeps a whole buffer; its bytes stay where they are.
    std::string_view keep_buffer(byte_buffer buffer);
    // A hint of how many bytes are coming, so that the first block is the right size.
    void expect(std::size_t bytes) { expected_ = bytes; }
    void clear();

private:
    std::vector<bulk_block> blocks_;
    std::vector<byte_buffer> buffers_;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t expected_ = 0;
};

}  // namespace lumvex
