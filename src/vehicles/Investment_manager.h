#pragma once
// The register of financial vehicles and their sections [Investments] and [Investment_%d] of the
// settings file.

#include <memory>
#include <vector>

#include "vehicles/Investment.h"

namespace lumvex {

inline constexpr const char* investments_section = "Investments";

class investment_manager {
public:
    // Replaces the content with the file's vehicles; a missing settings file changes nothing.
    void load();
    // Writes the register; a missing settings file writes nothing unless make_file is set, when
    // the file is made as every other settings save makes it. Fails with "Unable to write to %s",
    // leaving the file as it was.
    void save(bool make_file = false) const;

    void add(std::unique_ptr<investment> vehicle);
    [[nodiscard]] int count() const { return static_cast<int>(vehicles_.size()); }
    // Fails with an out-of-range error outside the register.
    [[nodiscard]] investment& at(int position) const;
    void replace(int position, std::unique_ptr<investment> vehicle);
    // A position outside the register does nothing.
    void remove(int position);
    void clear();

private:
    std::vector<std::unique_ptr<investment>> vehicles_;
};

}  // namespace lumvex
