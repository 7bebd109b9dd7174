#pragma once
// The register of financial vehicles and their sections [Investments] and [Investment_%d] of the
// settings file.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_keys.h"
#include "vehicles/Investment.h"

namespace lumvex {

inline constexpr const char* investments_section = keys::vehicle_index.file_section.data();

class investment_manager {
public:
    // Replaces the content with the file's vehicles; a missing settings file changes nothing.
    void load();
    // Writes the register; a missing settings file writes nothing unless make_file is set, when
    // the file is made as every other settings save makes it. Fails with "Unable to write to %s",
    // leaving the file as it was.
    void save(bool make_file = false) const;

    // Becomes a copy of other: its vehicles and what they were read from, so that a save of the
    // copy writes back what other read as it stood.
    void copy_from(const investment_manager& other);

    void add(std::unique_ptr<investment> vehicle);
    // The text of the position's purchase date as the settings file holds it, when it is no date
    // under the regional settings: the vehicle shows today's date, and the text is written back
    // unless the date is changed.
    [[nodiscard]] std::optional<std::string> unreadable_date(int position) const;
    // What the position's number fields held in the settings file that is no number, one message
    // each ("Vehicle 'House': 'ten' in contribution is not a number"): the field reads as 0, and
    // its text is written back unless the field is changed.
    [[nodiscard]] std::vector<std::string> unreadable_numbers(int position) const;
    // The same for every vehicle read, in the register's order.
    [[nodiscard]] std::vector<std::string> problems() const;
    [[nodiscard]] int count() const { return static_cast<int>(vehicles_.size()); }
    // Fails with an out-of-range error outside the register.
    [[nodiscard]] investment& at(int position) const;
    // The new vehicle takes the place's texts as read: a field it leaves as it was read is written
    // back byte for byte.
    void replace(int position, std::unique_ptr<investment> vehicle);
    // A position outside the register does nothing.
    void remove(int position);
    void clear();

    // The fields written as numbers, in the order they are written.
    static constexpr std::size_t number_fields = 9;
    // What a vehicle's fields held in the settings file and the values read from them, so that a
    // value the program did not change is written back as it stood.
    struct read_texts {
        std::string section;  // where the vehicle was read from
        std::optional<std::string> name;
        std::array<std::optional<std::string>, number_fields> texts;
        std::array<double, number_fields> values{};
        bool date_unreadable = false;
        std::vector<std::size_t> unreadable;  // the number fields whose text is no number
    };

private:
    std::vector<std::unique_ptr<investment>> vehicles_;
    std::vector<std::unique_ptr<read_texts>> read_;  // beside vehicles_; none for a vehicle added
};

}  // namespace lumvex
