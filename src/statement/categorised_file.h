#pragma once
// The categorised statement file: every line with its texts and category, in binary records.

#include <span>
#include <string>
#include <string_view>

#include "platform/bulk_memory.h"
#include "statement/statement_line.h"

namespace lumvex {

class bank_statement;

// The categorised file of a statement read from file_name: file_name, with ".tvln" appended unless
// it already ends so.
[[nodiscard]] std::string categorised_path_of(const std::string& file_name);

// The categorised file's bytes for a list of lines, and the lines of such bytes (path names the
// file in messages). Loading appends to lines and stops with an error as the loader does.
[[nodiscard]] std::string encode_categorised(std::span<const statement_line> lines);
void decode_categorised(std::string_view data, const std::string& path, bank_statement& into);
// The same for bytes the statement may keep: its lines then refer to the descriptions in them.
void decode_categorised(byte_buffer&& data, const std::string& path, bank_statement& into);

// Writes lines to path by safe replacement; fails with "Unable to write to %s".
void save_categorised_file(const std::string& path, std::span<const statement_line> lines);
// Appends the lines of the file at path; no file gives no lines and no message.
void load_categorised_file(const std::string& path, bank_statement& into);

}  // namespace lumvex
