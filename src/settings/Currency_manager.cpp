#include "settings/Currency_manager.h"

#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/locations.h"

namespace lumvex {
namespace {
constexpr std::string_view default_key = keys::currency.key;
}

std::string load_default_currency() {
    const std::string path = settings_path();
    if (!file_exists(path)) return builtin_currency;
    std::string text = ini_file::shared(path)->read_string(currency_section, default_key, "");
    // An empty value means "not chosen", so the built-in default applies; so does one too long
    // to be a currency, which would stand before every amount shown.
    if (text.empty() || text.size() > max_currency_size) return builtin_currency;
    return text;
}

void save_default_currency(const std::string& text) {
    if (text.size() > max_currency_size) throw currency_too_long_error(max_currency_size);
    ini_file::update(settings_path(), [&](ini_file& ini) {
        // A section that holds just this currency stays as it stands.
        const auto stored = ini.section_entries(currency_section);
        if (stored.size() == 1 && ini.find(currency_section, default_key) == text) return;
        ini.erase_section(currency_section);
        ini.write_string(currency_section, default_key, text);
    });
}

}  // namespace lumvex
