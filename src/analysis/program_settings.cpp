/*
 * Holds each section of the settings as values in memory and keeps them in step with the files.
 * The read functions fill the members from the files, and load runs them all. A save writes its
 * section, reads it back and only then tells the listeners, so what they see is what the file
 * gave. Reloading copies the old values, loads, and tells the listeners of the sections that
 * differ.
 */
#include "analysis/program_settings.h"

#include <algorithm>
#include <utility>

#include "platform/ini_file.h"
#include "platform/locations.h"
#include "settings/Currency_manager.h"
#include "statement/calibration_options.h"
#include "statement/custom_statement.h"

namespace lumvex {
namespace {

// The vehicles' sections as the file holds them, to tell whether another program changed them.
std::vector<ini_file::entry> vehicle_entries() {
    std::vector<ini_file::entry> all;
    const std::string path = settings_path();
    if (!file_exists(path)) return all;
    const auto ini = ini_file::shared(path);
    for (auto& index : ini->section_entries(investments_section)) {
        // Copied, not moved, since index.second still names the section to read next. Each index
        // entry is followed by its section's entries, so a changed order shows as a difference
        // too.
        all.push_back(index);
        for (auto& entry : ini->section_entries(index.second)) all.push_back(std::move(entry));
    }
    return all;
}

setting_form form_of(option_kind kind) {
    switch (kind) {
    case option_kind::flag: return setting_form::flag;
    case option_kind::number: return setting_form::whole_number;
    case option_kind::text: return setting_form::text;
    case option_kind::choice: return setting_form::choice;
    case option_kind::character_choice: return setting_form::character;
    }
    // Reached only by a value that is none of the enumerators.
    return setting_form::text;
}

}  // namespace

std::vector<setting_key> all_settings_keys() {
    const std::span<const setting_key> base = settings_keys();
    std::vector<setting_key> all(base.begin(), base.end());
    // The reading options follow the fifteen keys, in their own table's order.
    const auto after =
        std::find_if(all.begin(), all.end(), [](const setting_key& k) { return k.key == keys::active_profile.key; });
    // Gathered apart, because inserting into all while looping would invalidate after. Should the
    // active profile's key not be found, after is the end and the options go last.
    std::vector<setting_key> options;
    for (const calibration_option& option : calibration_options())
        options.push_back({settings_section::calibration, keys::calibration_section, option.key, form_of(option.kind),
                           option.first, option.hint.empty() ? option.label : option.hint});
    all.insert(after, options.begin(), options.end());
    return all;
}

// The manager is made here so that vehicles() has an object to refer to before load().
program_settings::program_settings() : currency_(builtin_currency), vehicles_(std::make_unique<investment_manager>()) {}
program_settings::~program_settings() = default;

void program_settings::read_categories() {
    stored_categories_ = load_stored_categories();
    categories_.clear();
    // Rebuilt in the same order, so that categories_[i] is the name of stored_categories_[i].
    for (const auto& c : stored_categories_) categories_.push_back(c.name);
}

void program_settings::read_currency() { currency_ = load_default_currency(); }

void program_settings::read_vehicles() {
    auto loaded = std::make_unique<investment_manager>();
    loaded->load();
    // Replaced only once loading is done, so a load that throws leaves the old manager in place.
    // The old one is destroyed here, and references from vehicles() end with it.
    vehicles_ = std::move(loaded);
    vehicle_texts_ = vehicle_entries();
}

void program_settings::read_calibration() {
    // Filled apart and moved in at the end, so a failure on the way leaves calibration_ as it was.
    // Without a calibration file the profile name and the profiles stay empty.
    calibration_settings part;
    custom_statement stored{std::string()};
    stored.load_calibration();
    part.active = stored.calibration();
    const std::string path = calibration_path();
    if (file_exists(path)) {
        const std::shared_ptr<const ini_file> ini = ini_file::shared(path);
        part.profile = active_profile_name(*ini);
        part.profiles = load_profiles(*ini);
    }
    calibration_ = std::move(part);
}

void program_settings::read_rules() {
    rules_load_result loaded = load_rules(settings_path());
    rules_ = std::move(loaded.rules);
    rule_problems_ = std::move(loaded.problems);
}

void program_settings::load() {
    // Every section from one reading of the settings file.
    const ini_file::read_scope one_reading;
    read_categories();
    read_currency();
    read_vehicles();
    read_calibration();
    read_rules();
}

void program_settings::reload() {
    const ini_file::read_scope one_reading;
    // Copies, since load() overwrites the members they are compared with.
    const auto categories = stored_categories_;
    const std::string currency = currency_;
    const calibration_settings calibration = calibration_;
    const auto rules = rules_;
    const auto vehicles = vehicle_texts_;
    // Every section is read before the first listener is told, so a listener that looks at another
    // section finds it up to date.
    load();
    const auto same_categories = [&] {
        if (categories.size() != stored_categories_.size()) return false;
        for (std::size_t i = 0; i < categories.size(); ++i)
            if (categories[i].stored != stored_categories_[i].stored) return false;
        return true;
    };
    if (!same_categories()) tell(settings_section::categories);
    if (currency != currency_) tell(settings_section::currency);
    if (vehicles != vehicle_texts_) tell(settings_section::vehicles);
    if (!(calibration == calibration_)) tell(settings_section::calibration);
    if (rules != rules_) tell(settings_section::rules);
}

void program_settings::save_categories(const std::vector<std::string>& names) {
    // Qualified because the member hides the free function of that name; without it this would
    // call itself without end.
    lumvex::save_categories(names);
    read_categories();
    tell(settings_section::categories);
}

void program_settings::save_currency(const std::string& text) {
    save_default_currency(text);
    // What is held comes from the file, not from text.
    read_currency();
    tell(settings_section::currency);
}

void program_settings::save_vehicles(const investment_manager& edited) {
    edited.save(true);
    // If edited is the manager that vehicles() returned, this destroys it, so it must not be used
    // after the save.
    read_vehicles();
    tell(settings_section::vehicles);
}

void program_settings::save_calibration(const calibration_settings& part) {
    save_active_and_profiles(calibration_path(), part.active, part.profile, part.profiles);
    read_calibration();
    tell(settings_section::calibration);
}

void program_settings::save_rules(std::span<const categorise_rule> rules) {
    lumvex::save_rules(settings_path(), rules);
    // Moves new rules into rules_, so a span over rules() is no longer valid from here on.
    read_rules();
    tell(settings_section::rules);
}

int program_settings::listen(listener on_change) {
    listeners_.emplace_back(next_listener_, std::move(on_change));
    // Numbers start at 1 and go up with each call, so one given up is not handed out again.
    return next_listener_++;
}

void program_settings::stop_listening(int id) {
    // A number nobody holds removes nothing.
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void program_settings::tell(settings_section section) const {
    // A copy, so that a listener may stop listening while it is told.
    const auto listeners = listeners_;
    // A listener removed during this loop is still called in this round, and one added is first
    // called at the next tell. One that throws keeps those after it from being told.
    for (const auto& [id, on_change] : listeners) on_change(section);
}

}  // namespace lumvex
