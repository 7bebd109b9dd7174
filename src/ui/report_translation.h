#pragma once
// lumvex-report's language, without Qt in its interface: the report's messages follow the
// system's language; its advice and the charts' labels stay English unless a language is given,
// and then they follow that one too.

#include <optional>
#include <string>

namespace lumvex::ui {

// program_folder is where lumvex-report lies; language is "af", "de" or "en" when given.
void translate_report(const std::string& program_folder, const std::optional<std::string>& language);

}  // namespace lumvex::ui
