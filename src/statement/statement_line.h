#pragma once
// One entry of a bank statement and the name of its budget category.

#include <string>
#include <string_view>

namespace lumvex {

// Keeps only ASCII letters, digits and the six white-space bytes (9-13, 32), in their order.
[[nodiscard]] std::string filter_plain_text(std::string_view text);
[[nodiscard]] bool is_plain_text_byte(unsigned char byte);

class category {
public:
    [[nodiscard]] const std::string& name() const { return name_; }
    void set_name(std::string_view text) { name_ = filter_plain_text(text); }

private:
    std::string name_;
};

class statement_line {
public:
    [[nodiscard]] double date() const { return date_; }
    void set_date(double value) { date_ = value; }
    [[nodiscard]] const std::string& spare_text() const { return spare_text_; }
    void set_spare_text(std::string_view text) { spare_text_ = text; }
    [[nodiscard]] const std::string& description() const { return description_; }
    void set_description(std::string_view text) { description_ = filter_plain_text(text); }
    [[nodiscard]] const std::string& comment() const { return comment_; }
    void set_comment(std::string_view text) { comment_ = text; }
    [[nodiscard]] category& line_category() { return category_; }
    [[nodiscard]] const category& line_category() const { return category_; }
    [[nodiscard]] double amount() const { return amount_; }
    void set_amount(double value) { amount_ = value; }

    // Empties the texts and the category name and sets the amount to 0; the date stays.
    void reset();

private:
    double date_ = 0;
    std::string spare_text_;
    std::string description_;
    std::string comment_;
    category category_;
    double amount_ = 0;
};

}  // namespace lumvex
