#pragma once
// One entry of a bank statement and the name of its budget category.

#include <string>
#include <string_view>

#include "platform/plain_text.h"
#include "statement/text_store.h"

namespace lumvex {

// The category of a line that has none chosen yet.
inline constexpr char undefined_category[] = "undefined";

class category {
public:
    [[nodiscard]] std::string_view name() const { return name_.view(); }
    void set_name(std::string_view text);

private:
    friend class bank_statement;  // its readers place names in its text store
    friend class statement_line;

    line_text name_;
};

class statement_line {
public:
    // The key to the constructor below, which only a statement can make.
    class stored_texts {
        friend class bank_statement;
        stored_texts() = default;
    };

    statement_line() = default;
    // A line whose texts are bytes in its statement's store (see line_text).
    statement_line(stored_texts, double date, double amount, std::string_view description,
                   std::string_view category_name)
        : date_(date), amount_(amount), description_(line_text::stored, description) {
        category_.name_.refer_to(category_name);
    }

    [[nodiscard]] double date() const { return date_; }
    void set_date(double value) { date_ = value; }
    [[nodiscard]] const std::string& spare_text() const { return rare_.spare(); }
    // spare_text() and comment() as views.
    [[nodiscard]] std::string_view spare_text_view() const { return rare_.spare(); }
    [[nodiscard]] std::string_view comment_view() const { return rare_.comment(); }
    void set_spare_text(std::string_view text) { rare_.set_spare(text); }
    [[nodiscard]] std::string_view description() const { return description_.view(); }
    void set_description(std::string_view text);
    [[nodiscard]] const std::string& comment() const { return rare_.comment(); }
    void set_comment(std::string_view text) { rare_.set_comment(text); }
    [[nodiscard]] category& line_category() { return category_; }
    [[nodiscard]] const category& line_category() const { return category_; }
    [[nodiscard]] double amount() const { return amount_; }
    void set_amount(double value) { amount_ = value; }

    // Empties the texts and the category name and sets the amount to 0; the date stays.
    void reset();

private:
    friend class bank_statement;  // its readers place descriptions in its text store

    double date_ = 0;
    double amount_ = 0;
    line_text description_;
    category category_;
    rare_texts rare_;
};

}  // namespace lumvex
