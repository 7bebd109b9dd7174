/*
 * Makes one folder of generated statements and settings for each line count asked for, and hands
 * the same set to later callers. files_for keeps the finished sets and has make_files build a
 * missing one: that points the process at the new folder, saves settings there, writes three
 * exports and lets the core categorise the first. The program folder, working folder, regional
 * settings and today's date are shared by the whole process, so files_for sets them again on each
 * call.
 */
#include "bench_files.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

#include "generate.h"
#include "platform/dates.h"
#include "platform/locations.h"
#include "platform/regional.h"
#include "platform/today.h"
#include "settings/Category_manager.h"
#include "settings/Currency_manager.h"
#include "statement/custom_statement.h"
#include "statement/standard_statement.h"
#include "vehicles/Investment_factory.h"
#include "vehicles/Investment_manager.h"

namespace lumvex::bench {
namespace {

namespace fs = std::filesystem;

// The run's temporary folder, removed with everything in it when the program ends.
class temp_root {
public:
    temp_root() {
        std::string pattern = (fs::temp_directory_path() / "lumvex-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so pattern holds the real path
        // only after this call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~temp_root() {
        std::error_code ec;
        // The overload with an error code reports a failed removal without throwing; an exception
        // leaving a destructor would end the program.
        fs::remove_all(path_, ec);
    }
    temp_root(const temp_root&) = delete;
    temp_root& operator=(const temp_root&) = delete;
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

void point_at(const std::string& folder) {
    set_program_dir(folder);
    set_working_dir(folder);
    set_regional({'.', "yyyy/MM/dd"});
    // Returns on investment depend on today; a fixed day keeps the advice the same every run.
    pin_today(encode_date(2008, 6, 30));
}

// The save calls take no folder, so point_at has to run first, as it does in make_files.
void write_settings(int lines) {
    save_categories(category_names());
    save_default_currency("ZAR ");

    investment_manager vehicles;
    auto flat = create_investment(property_type);
    flat->set_name("Flat in Melville");
    flat->set_purchase_date(encode_date(2004, 3, 1));
    flat->set_original_cost(450000);
    flat->set_current_value(610000);
    flat->set_contribution(0.25);
    vehicles.add(std::move(flat));
    auto account = create_investment(account_type);
    account->set_name("Money market");
    account->set_purchase_date(encode_date(2006, 1, 15));
    account->set_original_cost(20000);
    account->set_current_value(21900);
    account->set_interest(0.075);
    account->set_contribution(0.5);
    vehicles.add(std::move(account));
    vehicles.save();

    custom_statement calibration("calibration");
    calibrate_for_custom_csv(calibration, lines);
    calibration.save_calibration();
}

std::unique_ptr<statement_files> make_files(const std::string& root, int lines) {
    auto files = std::make_unique<statement_files>();
    files->lines = lines;
    files->folder = root + "/" + std::to_string(lines);
    fs::create_directory(files->folder);
    point_at(files->folder);
    write_settings(lines);

    files->standard_csv = files->folder + "/standard.csv";
    write_file(files->standard_csv, standard_bank_csv(lines));
    files->custom_csv = files->folder + "/custom.csv";
    write_file(files->custom_csv, custom_csv(lines));
    files->bank_export = files->folder + "/bank_export.csv";
    write_file(files->bank_export, bank_export_csv(lines));

    // The categorised file comes from the core itself: the Standard Bank lines, categorised.
    auto statement = create_standard_statement(files->standard_csv);
    statement->read_rows();
    statement->convert_rows();
    // A lost or extra row would make the timings belong to another number of lines than the one
    // they are reported for.
    if (statement->line_count() != lines) throw std::runtime_error("the generated statement does not read back");
    categorise(*statement);
    statement->save_categorised();
    files->categorised = statement->categorised_path();
    files->save_target = files->folder + "/saved.csv";

    // Sizes are read last, once all four files are written.
    files->standard_size = fs::file_size(files->standard_csv);
    files->custom_size = fs::file_size(files->custom_csv);
    files->bank_export_size = fs::file_size(files->bank_export);
    files->categorised_size = fs::file_size(files->categorised);
    return files;
}

}  // namespace

// The reference stays valid until the program ends: entries are not removed, and each set has its
// own allocation. If make_files throws, the entry stays null and the next call tries again.
const statement_files& files_for(int lines) {
    static temp_root root;
    static std::map<int, std::unique_ptr<statement_files>> made;
    auto& files = made[lines];
    if (!files) files = make_files(root.path(), lines);
    // A set made earlier is returned without going through make_files, and the process may still
    // point at another size's folder.
    point_at(files->folder);
    return *files;
}

}  // namespace lumvex::bench
