// Saves a large categorised statement and the category section over and over, switching between
// two versions, until it is killed. It writes "r" to its standard output once both files have
// been saved in both versions.

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/locations.h"
#include "save_loop_data.h"
#include "settings/Category_manager.h"

namespace {

// A statement whose lines are set directly.
class loop_statement : public lumvex::bank_statement {
public:
    using bank_statement::bank_statement;
    void convert_rows() override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_loop_child FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    lumvex::set_program_dir(folder);
    lumvex::set_working_dir(folder);

    loop_statement versions[2] = {loop_statement(folder + "/" + lumvex::save_loop::statement_name),
                                  loop_statement(folder + "/" + lumvex::save_loop::statement_name)};
    for (int v = 0; v < 2; ++v)
        for (auto& line : lumvex::save_loop::lines(v)) versions[v].add_line(std::move(line));

    for (long long round = 0;; ++round) {
        const int v = static_cast<int>(round % 2);
        versions[v].save_categorised();
        lumvex::save_categories(lumvex::save_loop::categories(v));
        if (round == 1 && ::write(STDOUT_FILENO, "r", 1) != 1) return 3;
    }
}
