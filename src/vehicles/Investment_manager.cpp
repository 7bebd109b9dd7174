#include "vehicles/Investment_manager.h"

#include <algorithm>
#include <unordered_set>

#include "platform/convert.h"
#include "platform/dates.h"
#include "platform/errors.h"
#include "platform/regional.h"
#include "platform/settings_keys.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "platform/texts.h"
#include "platform/today.h"
#include "vehicles/Investment_factory.h"

namespace lumvex {
namespace {

enum field : std::size_t {
    type_field,
    cost_field,
    date_field,
    value_field,
    dividends_field,
    units_field,
    dy_field,
    contribution_field,
    interest_field
};
static_assert(keys::vehicle_fields.size() == investment_manager::number_fields);
constexpr std::string_view field_key(std::size_t f) { return keys::vehicle_fields[f].key; }
const std::string unknown_name(keys::vehicle_name.first);

// A section name as the index gives it, without the blanks around it ("Name_1 = Investment_1").
std::string section_named(std::string_view value) {
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    return std::string(value);
}

bool same_value(double a, double b) { return a == b || (a != a && b != b); }

std::unique_ptr<investment> read_vehicle(const ini_file& ini, const std::string& section,
                                         investment_manager::read_texts& read) {
    // The section is looked up once and its entries matched here: ten lookups of a register of
    // 100,000 vehicles would be a million.
    std::vector<ini_file::entry> entries = ini.section_entries(section);
    const auto first = [&](std::string_view key) -> std::optional<std::string> {
        for (auto& [k, v] : entries)
            if (equal_ignoring_case(k, key)) return std::move(v);
        return std::nullopt;
    };
    for (std::size_t f = 0; f < investment_manager::number_fields; ++f) read.texts[f] = first(field_key(f));
    read.section = section;
    read.name = first(keys::vehicle_name.key);
    const std::optional<std::string>& name = read.name;
    // A field left out, or one that holds no number, takes the table's first value; a text that
    // is no number is named, an empty one is no value at all.
    const auto blank = [](const std::string& text) { return text.find_first_not_of(" 	") == std::string::npos; };
    const auto number = [&](field f) {
        double value = try_parse_setting_float(keys::vehicle_fields[f].first, '.').value_or(0);
        if (read.texts[f]) {
            if (auto n = try_parse_setting_float(*read.texts[f], regional().decimal_separator))
                value = *n;
            else if (!blank(*read.texts[f]))
                read.unreadable.push_back(f);
        }
        read.values[f] = value;
        return value;
    };
    int type = try_parse_int(keys::vehicle_fields[type_field].first).value_or(property_type);
    if (read.texts[type_field]) {
        if (auto n = try_parse_int(*read.texts[type_field]))
            type = *n;
        else if (!blank(*read.texts[type_field]))
            read.unreadable.push_back(type_field);
    }
    // An unknown kind is written back as the property it loads as.
    read.values[type_field] = type;
    auto vehicle = create_investment(type);
    if (!vehicle) {
        // An unknown kind stays visible in the editor as a property instead of vanishing.
        type = property_type;
        vehicle = create_investment(type);
    }
    vehicle->set_type(type);
    vehicle->set_name(name ? *name : unknown_name);
    vehicle->set_original_cost(number(cost_field));
    vehicle->set_current_value(number(value_field));
    // Every vehicle takes every field; those of another kind are dropped by the vehicle itself.
    vehicle->set_dividends(number(dividends_field));
    vehicle->set_units(number(units_field));
    vehicle->set_dividend_yield(number(dy_field));
    double date = today();
    if (read.texts[date_field]) {
        if (auto d = parse_short_date(*read.texts[date_field]))
            date = *d;
        else
            read.date_unreadable = true;
    }
    read.values[date_field] = date;
    vehicle->set_purchase_date(date);
    vehicle->set_contribution(number(contribution_field));
    vehicle->set_interest(number(interest_field));
    return vehicle;
}

// Writes a vehicle into its section. A vehicle read from the settings file changes only the
// entries of the fields it changed: a field as it was read stays as the file holds it (spacing,
// order and keys the program does not know included), and one the file left out and that is still
// at its default is not added. A vehicle added in the editor gets every field.
void write_vehicle(ini_file& ini, const std::string& section, const investment& vehicle,
                   const investment_manager::read_texts* read) {
    const auto unchanged = [&](field f, double value) { return read && same_value(read->values[f], value); };
    const auto number = [&](field f, double value) {
        if (!unchanged(f, value)) ini.write_float(section, field_key(f), value);
    };
    if (!read || (read->name ? *read->name : unknown_name) != vehicle.name())
        ini.write_string(section, keys::vehicle_name.key, vehicle.name());
    if (!unchanged(type_field, vehicle.type())) ini.write_integer(section, field_key(type_field), vehicle.type());
    number(cost_field, vehicle.original_cost());
    if (!unchanged(date_field, vehicle.purchase_date()))
        ini.write_date(section, field_key(date_field), vehicle.purchase_date());
    number(value_field, vehicle.current_value());
    number(dividends_field, vehicle.dividends());
    number(units_field, vehicle.units());
    number(dy_field, vehicle.dividend_yield());
    number(contribution_field, vehicle.contribution());
    number(interest_field, vehicle.interest());
}

}  // namespace

void investment_manager::load() {
    const std::string path = settings_path();
    if (!file_exists(path)) return;
    const auto shared = ini_file::shared(path);
    const ini_file& ini = *shared;
    clear();
    // Only the index's values matter: each names the section of one vehicle.
    const auto index = ini.section_entries(investments_section);
    vehicles_.reserve(index.size());
    read_.reserve(index.size());
    for (auto& [key, section] : index) {
        auto read = std::make_unique<read_texts>();
        vehicles_.push_back(read_vehicle(ini, section_named(section), *read));
        read_.push_back(std::move(read));
    }
}

void investment_manager::save(bool make_file) const {
    const std::string path = settings_path();
    if (!make_file && !file_exists(path)) return;
    // One replacement of the file under the settings lock: a refused write leaves it as it was,
    // and a concurrent save is not lost.
    ini_file::update(path, [&](ini_file& ini) {
        std::vector<std::string> old_index;
        for (auto& [key, section] : ini.section_entries(investments_section))
            old_index.push_back(section_named(section));
        std::vector<std::string> targets;
        for (int i = 0; i < count(); ++i) targets.push_back(numbered_key(keys::vehicle_section, i + 1));
        // A vehicle read from the section it is written to keeps that section's lines; one that
        // moves (a vehicle before it was removed) takes what its old section held, unknown keys
        // among them, into its new one.
        const auto own_section = [&](std::size_t i) {
            const read_texts* read = read_[i].get();
            return read && equal_ignoring_case(read->section, targets[i]);
        };
        std::vector<std::vector<ini_file::entry>> moved(targets.size());
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (read_[i] && !own_section(i)) moved[i] = ini.section_entries(read_[i]->section);
        // The old index finds the old sections, so fewer vehicles leave no stale section behind.
        // The sections that stay are looked up, not searched: a settings file may hold many.
        // Keys match without regard to ASCII letter case, as the settings file's own lookups do.
        std::unordered_set<std::string> kept;
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (own_section(i)) kept.insert(ansi_lower(targets[i]));
        for (const std::string& section : old_index)
            if (!kept.contains(ansi_lower(section))) ini.erase_section(section);
        bool same_index = old_index.size() == targets.size();
        for (std::size_t i = 0; i < targets.size() && same_index; ++i)
            same_index = equal_ignoring_case(old_index[i], targets[i]);
        if (!same_index) {
            ini.erase_section(investments_section);
            for (std::size_t i = 0; i < targets.size(); ++i)
                ini.write_string(investments_section, numbered_key(keys::vehicle_index.key, static_cast<int>(i) + 1),
                                 targets[i]);
        }
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (!own_section(i)) {
                ini.erase_section(targets[i]);
                for (const auto& [key, value] : moved[i])
                    if (!key.empty() && key.front() != '[') ini.write_string(targets[i], key, value);
            }
            write_vehicle(ini, targets[i], *vehicles_[i], read_[i].get());
        }
    });
}

void investment_manager::copy_from(const investment_manager& other) {
    if (&other == this) return;
    clear();
    for (std::size_t i = 0; i < other.vehicles_.size(); ++i) {
        const investment& from = *other.vehicles_[i];
        auto vehicle = create_investment(from.type());
        if (!vehicle) vehicle = create_investment(property_type);
        vehicle->set_type(from.type());
        vehicle->set_name(from.name());
        vehicle->set_original_cost(from.original_cost());
        vehicle->set_purchase_date(from.purchase_date());
        vehicle->set_current_value(from.current_value());
        vehicle->set_contribution(from.contribution());
        vehicle->set_dividends(from.dividends());
        vehicle->set_units(from.units());
        vehicle->set_dividend_yield(from.dividend_yield());
        vehicle->set_interest(from.interest());
        vehicles_.push_back(std::move(vehicle));
        read_.push_back(other.read_[i] ? std::make_unique<read_texts>(*other.read_[i]) : nullptr);
    }
}

void investment_manager::add(std::unique_ptr<investment> vehicle) {
    vehicles_.push_back(std::move(vehicle));
    read_.emplace_back();
}

std::vector<std::string> investment_manager::unreadable_numbers(int position) const {
    if (position < 0 || position >= count()) throw list_index_error(position);
    std::vector<std::string> out;
    const auto& read = read_[static_cast<std::size_t>(position)];
    if (!read) return out;
    std::vector<std::size_t> fields = read->unreadable;
    std::sort(fields.begin(), fields.end());  // in the order the fields are written
    for (const std::size_t f : fields)
        out.push_back(vehicle_number_text(read->name ? *read->name : unknown_name, *read->texts[f], field_key(f)));
    return out;
}

std::vector<std::string> investment_manager::problems() const {
    std::vector<std::string> out;
    for (int i = 0; i < count(); ++i)
        for (std::string& text : unreadable_numbers(i)) out.push_back(std::move(text));
    return out;
}

std::optional<std::string> investment_manager::unreadable_date(int position) const {
    if (position < 0 || position >= count()) throw list_index_error(position);
    const auto& read = read_[static_cast<std::size_t>(position)];
    if (!read || !read->date_unreadable) return std::nullopt;
    return read->texts[date_field];
}

investment& investment_manager::at(int position) const {
    if (position < 0 || position >= count()) throw list_index_error(position);
    return *vehicles_[static_cast<std::size_t>(position)];
}

void investment_manager::replace(int position, std::unique_ptr<investment> vehicle) {
    if (position < 0 || position >= count()) throw list_index_error(position);
    vehicles_[static_cast<std::size_t>(position)] = std::move(vehicle);
}

void investment_manager::remove(int position) {
    if (position < 0 || position >= count()) return;
    vehicles_.erase(vehicles_.begin() + position);
    read_.erase(read_.begin() + position);
}

void investment_manager::clear() {
    for (auto& vehicle : vehicles_) vehicle.reset();
    vehicles_.clear();
    read_.clear();
}

}  // namespace lumvex
