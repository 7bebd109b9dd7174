#include "vehicles/Investment_manager.h"

#include <charconv>

#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locations.h"
#include "platform/today.h"
#include "vehicles/Investment_factory.h"

namespace lumvex {
namespace {

std::string numbered(const char* prefix, int n) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    return prefix + std::string(digits, end);
}

std::unique_ptr<investment> read_vehicle(const ini_file& ini, const std::string& section) {
    int type = ini.read_integer(section, "type", property_type);
    auto vehicle = create_investment(type);
    if (!vehicle) {
        // An unknown kind stays visible in the editor as a property instead of vanishing.
        type = property_type;
        vehicle = create_investment(type);
    }
    vehicle->set_type(type);
    vehicle->set_name(ini.read_string(section, "name", "Unknown"));
    vehicle->set_original_cost(ini.read_float(section, "original_cost", 0));
    vehicle->set_current_value(ini.read_float(section, "value", 0));
    // Every vehicle takes every field; those of another kind are dropped by the vehicle itself.
    vehicle->set_dividends(ini.read_float(section, "dividends", 0));
    vehicle->set_units(ini.read_float(section, "units", 0));
    vehicle->set_dividend_yield(ini.read_float(section, "dy", 0));
    vehicle->set_purchase_date(ini.read_date(section, "date", today()));
    vehicle->set_contribution(ini.read_float(section, "contribution", 0));
    vehicle->set_interest(ini.read_float(section, "interest", 0));
    return vehicle;
}

void write_vehicle(ini_file& ini, const std::string& section, const investment& vehicle) {
    ini.write_string(section, "name", vehicle.name());
    ini.write_integer(section, "type", vehicle.type());
    ini.write_float(section, "original_cost", vehicle.original_cost());
    ini.write_date(section, "date", vehicle.purchase_date());
    ini.write_float(section, "value", vehicle.current_value());
    ini.write_float(section, "dividends", vehicle.dividends());
    ini.write_float(section, "units", vehicle.units());
    ini.write_float(section, "dy", vehicle.dividend_yield());
    ini.write_float(section, "contribution", vehicle.contribution());
    ini.write_float(section, "interest", vehicle.interest());
}

}  // namespace

void investment_manager::load() {
    const std::string path = settings_path();
    if (!file_exists(path)) return;
    const ini_file ini = ini_file::open(path);
    clear();
    // Only the index's values matter: each names the section of one vehicle.
    for (auto& [key, section] : ini.section_entries(investments_section))
        vehicles_.push_back(read_vehicle(ini, section));
}

void investment_manager::save(bool make_file) const {
    const std::string path = settings_path();
    if (!make_file && !file_exists(path)) return;
    ini_file ini = ini_file::open(path);
    // The old index finds the old sections, so fewer vehicles leave no stale section behind.
    for (auto& [key, section] : ini.section_entries(investments_section)) ini.erase_section(section);
    ini.erase_section(investments_section);
    for (int i = 0; i < count(); ++i) {
        const std::string section = numbered("Investment_", i + 1);
        ini.write_string(investments_section, numbered("Name_", i + 1), section);
        ini.erase_section(section);
        write_vehicle(ini, section, *vehicles_[static_cast<std::size_t>(i)]);
    }
    // One replacement of the file: a refused write leaves it as it was.
    ini.commit();
}

void investment_manager::add(std::unique_ptr<investment> vehicle) { vehicles_.push_back(std::move(vehicle)); }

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
}

void investment_manager::clear() {
    for (auto& vehicle : vehicles_) vehicle.reset();
    vehicles_.clear();
}

}  // namespace lumvex
