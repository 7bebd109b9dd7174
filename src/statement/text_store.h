#pragma once
// The texts of statement lines and where they are kept: a text in a block of its own or in its
// statement's store, a text that most lines leave empty, and the store itself.

#include <cstdint>
#include <cstring>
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
    // The longest text a line holds: the size's top bit tells whether the text has its own block.
    static constexpr std::size_t max_size = 0x7fff'ffffu;

    line_text() = default;
    // Refers to text, as refer_to does.
    line_text(stored_t, std::string_view text) { refer(text); }
    line_text(const line_text& other) { assign(other.view()); }
    line_text& operator=(const line_text& other) {
        if (this != &other) assign(other.view());
        return *this;
    }
    line_text(line_text&& other) noexcept : size_(other.size_) {
        set_data(other.data());
        other.forget();
    }
    line_text& operator=(line_text&& other) noexcept {
        if (this != &other) {
            release();
            set_data(other.data());
            size_ = other.size_;
            other.forget();
        }
        return *this;
    }
    ~line_text() { release(); }

    [[nodiscard]] std::string_view view() const {
        const char* const at = data();
        return {at ? at : "", size_ & ~owned_bit};
    }
    // Copies text into a block of its own.
    void assign(std::string_view text);
    // Refers to text, which whoever holds the line keeps unchanged for as long as the line refers
    // to it. Fails for a text longer than max_size.
    void refer_to(std::string_view text) {
        release();
        refer(text);
    }
    [[nodiscard]] bool in_store() const { return data() && !(size_ & owned_bit); }

private:
    static constexpr std::uint32_t owned_bit = 0x8000'0000u;

    // The pointer is kept in bytes, so that the text takes 12 bytes and two of them pack with the
    // line's other fields into 48.
    [[nodiscard]] const char* data() const {
        const char* at;
        std::memcpy(&at, pointer_, sizeof at);
        return at;
    }
    void set_data(const char* at) { std::memcpy(pointer_, &at, sizeof at); }
    void refer(std::string_view text) {
        if (text.size() > max_size) refuse_long();
        set_data(text.empty() ? nullptr : text.data());
        size_ = static_cast<std::uint32_t>(text.size());
    }
    // Leaves the text empty and throws "text too long".
    [[noreturn]] void refuse_long();
    void release() {
        if (size_ & owned_bit) delete[] data();
    }
    void forget() {
        set_data(nullptr);
        size_ = 0;
    }

    unsigned char pointer_[sizeof(const char*)] = {};
    std::uint32_t size_ = 0;  // with owned_bit when the block is the text's own
};

// The texts that most lines leave empty (the spare text and the comment): one pointer until one
// of them holds something, which keeps a statement of a million lines tens of megabytes smaller.
class rare_texts {
public:
    rare_texts() = default;
    rare_texts(const rare_texts& other) : texts_(other.texts_ ? std::make_unique<both>(*other.texts_) : nullptr) {}
    rare_texts& operator=(const rare_texts& other) {
        if (this != &other) texts_ = other.texts_ ? std::make_unique<both>(*other.texts_) : nullptr;
        return *this;
    }
    rare_texts(rare_texts&&) noexcept = default;
    rare_texts& operator=(rare_texts&&) noexcept = default;
    ~rare_texts() = default;

    [[nodiscard]] const std::string& spare() const { return texts_ ? texts_->spare : empty_text(); }
    [[nodiscard]] const std::string& comment() const { return texts_ ? texts_->comment : empty_text(); }
    void set_spare(std::string_view text) {
        if (texts_ || !text.empty()) set(&both::spare, text);
    }
    void set_comment(std::string_view text) {
        if (texts_ || !text.empty()) set(&both::comment, text);
    }

private:
    struct both {
        std::string spare;
        std::string comment;
    };
    static const std::string& empty_text();
    void set(std::string both::*which, std::string_view text);

    std::unique_ptr<both> texts_;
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
