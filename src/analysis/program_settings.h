#pragma once
// The program's settings held in memory: read once from the settings file (and the calibration's
// file), with each section a typed value. Every change goes through one save of its section,
// which replaces the file once under the settings lock and then tells the listeners; a change
// another program made is read again with reload(), which tells the listeners of the sections
// that changed. Whoever shows a setting listens here instead of reading the file.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/categorise_rules.h"
#include "platform/settings_keys.h"
#include "settings/Category_manager.h"
#include "statement/calibration.h"
#include "vehicles/Investment_manager.h"

namespace lumvex {

// Every key of the settings files with its default: the rows of settings_keys() and, in the
// calibration's section (and each profile's), its reading options.
[[nodiscard]] std::vector<setting_key> all_settings_keys();

// The calibration's part: the active calibration, the name of its profile ("" when none) and the
// profiles.
struct calibration_settings {
    calibration active;
    std::string profile;
    std::vector<named_calibration> profiles;
    friend bool operator==(const calibration_settings&, const calibration_settings&) = default;
};

class program_settings {
public:
    // Empty until load(): no categories, the built-in currency, no vehicles, a fresh calibration.
    program_settings();
    ~program_settings();
    program_settings(const program_settings&) = delete;
    program_settings& operator=(const program_settings&) = delete;

    // Reads every section from the files where they live now; tells nobody.
    void load();
    // Reads again and tells the listeners of each section that is no longer what it was.
    void reload();

    [[nodiscard]] const std::vector<std::string>& categories() const { return categories_; }
    // With the stored text of each name, so that an editor writes back what it did not change.
    [[nodiscard]] const std::vector<stored_category>& stored_categories() const { return stored_categories_; }
    [[nodiscard]] const std::string& currency() const { return currency_; }
    [[nodiscard]] const investment_manager& vehicles() const { return *vehicles_; }
    [[nodiscard]] const calibration_settings& calibration_part() const { return calibration_; }
    [[nodiscard]] const std::vector<categorise_rule>& rules() const { return rules_; }
    // What could not be read of the rules, one text each.
    [[nodiscard]] const std::vector<std::string>& rule_problems() const { return rule_problems_; }

    // Each writes its section in one replacement of the file under the lock (failing with the
    // program's error and changing nothing here), then holds the section as the file now has it
    // and tells the listeners.
    void save_categories(const std::vector<std::string>& names);
    void save_currency(const std::string& text);
    // The register as an editor changed it; a missing settings file is made.
    void save_vehicles(const investment_manager& edited);
    void save_calibration(const calibration_settings& part);
    void save_rules(std::span<const categorise_rule> rules);

    using listener = std::function<void(settings_section)>;
    // Returns the number to stop listening with.
    int listen(listener on_change);
    void stop_listening(int id);

private:
    void read_categories();
    void read_currency();
    void read_vehicles();
    void read_calibration();
    void read_rules();
    void tell(settings_section section) const;

    std::vector<std::string> categories_;
    std::vector<stored_category> stored_categories_;
    std::string currency_;
    std::unique_ptr<investment_manager> vehicles_;
    std::vector<std::pair<std::string, std::string>> vehicle_texts_;  // their sections as read
    calibration_settings calibration_;
    std::vector<categorise_rule> rules_;
    std::vector<std::string> rule_problems_;
    std::vector<std::pair<int, listener>> listeners_;
    int next_listener_ = 1;
};

}  // namespace lumvex
