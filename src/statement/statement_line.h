#pragma once
// One entry of a bank statement and the name of its budget category.

#include <memory>
#include <string>
#include <string_view>

namespace lumvex {

// Keeps only ASCII letters, digits and the six white-space bytes (9-13, 32), in their order.
[[nodiscard]] std::string filter_plain_text(std::string_view text);
[[nodiscard]] bool is_plain_text_byte(unsigned char byte);
// Writes the bytes of text that pass the filter to out, with A-Z lowered to a-z: the readers'
// filter, ANSI lower case and filter again, in one pass. out has room for text.size() bytes;
// returns the end of what was written.
char* copy_plain_lower(std::string_view text, char* out);

class category {
public:
    [[nodiscard]] const std::string& name() const { return name_; }
    void set_name(std::string_view text) { name_ = filter_plain_text(text); }

private:
    std::string name_;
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

class statement_line {
public:
    [[nodiscard]] double date() const { return date_; }
    void set_date(double value) { date_ = value; }
    [[nodiscard]] const std::string& spare_text() const { return spare_text_.get(); }
    void set_spare_text(std::string_view text) { spare_text_.assign(text); }
    [[nodiscard]] const std::string& description() const { return description_; }
    void set_description(std::string_view text) { description_ = filter_plain_text(text); }
    [[nodiscard]] const std::string& comment() const { return comment_.get(); }
    void set_comment(std::string_view text) { comment_.assign(text); }
    [[nodiscard]] category& line_category() { return category_; }
    [[nodiscard]] const category& line_category() const { return category_; }
    [[nodiscard]] double amount() const { return amount_; }
    void set_amount(double value) { amount_ = value; }

    // Empties the texts and the category name and sets the amount to 0; the date stays.
    void reset();

private:
    double date_ = 0;
    double amount_ = 0;
    std::string description_;
    category category_;
    rare_text spare_text_;
    rare_text comment_;
};

}  // namespace lumvex
