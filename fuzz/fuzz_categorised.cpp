// The categorised statement loader on arbitrary bytes: in memory and through load_categorised on
// a real file. Whatever loads saves and loads back to the same lines; nothing beyond the input's
// size is held.

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "platform/errors.h"
#include "statement/categorised_file.h"

namespace {

struct outcome {
    bool failed = false;
    std::string message;
};

outcome decode(std::string_view data, lumvex::bank_statement& into) {
    try {
        lumvex::decode_categorised(data, into.categorised_path(), into);
    } catch (const lumvex::error& e) {
        return {true, e.what()};
    }
    return {};
}

bool same_lines(const lumvex::bank_statement& a, const lumvex::bank_statement& b) {
    if (a.line_count() != b.line_count()) return false;
    for (int i = 0; i < a.line_count(); ++i) {
        const auto& x = a.line_at(i);
        const auto& y = b.line_at(i);
        if (x.date() != y.date() || x.spare_text() != y.spare_text() || x.description() != y.description() ||
            x.comment() != y.comment() || x.line_category().name() != y.line_category().name() ||
            std::bit_cast<std::uint64_t>(x.amount()) != std::bit_cast<std::uint64_t>(y.amount()))
            return false;
    }
    return true;
}

const std::string& fuzz_folder();

void remove_fuzz_folder() {
    ::unlink((fuzz_folder() + "/statement.tvln").c_str());
    ::rmdir(fuzz_folder().c_str());
}

// One folder for the whole run, so that each input costs a single file write.
const std::string& fuzz_folder() {
    // Never destroyed, so that the exit handler can still name it.
    static const std::string& folder = *new std::string([] {
        // Memory first: a disk-backed folder makes every input twenty times slower.
        const char* env = std::getenv("TMPDIR");
        for (const char* base : {"/dev/shm", env, "/tmp"}) {
            if (!base || !*base) continue;
            std::string pattern = std::string(base) + "/lumvex-fuzz-XXXXXX";
            if (::mkdtemp(pattern.data())) {
                std::atexit(remove_fuzz_folder);
                return pattern;
            }
        }
        std::abort();
    }());
    return folder;
}

// A plain write: the loader is under test here, not the safe replacement (whose syncs would
// slow every run down to a few hundred inputs a second).
void write_plain(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumvex;
    const std::string_view bytes = fuzz::as_text(data, size);

    standard_statement in_memory(fuzz_folder() + "/statement.tvln");
    const outcome first = decode(bytes, in_memory);
    // Each record takes at least 30 bytes, but the last may be cut short.
    const std::size_t most = size >= 4 ? (size - 4) / 30 + 1 : 0;
    FUZZ_CHECK(static_cast<std::size_t>(in_memory.line_count()) <= most);
    std::size_t text_bytes = 0;
    for (const auto& line : in_memory.lines())
        text_bytes += line.spare_text().size() + line.description().size() + line.comment().size() +
                      line.line_category().name().size();
    FUZZ_CHECK(text_bytes <= size);

    // The same bytes through the file give the same lines and the same outcome.
    standard_statement from_file(in_memory.file_name());
    write_plain(from_file.categorised_path(), bytes);
    outcome second;
    try {
        from_file.load_categorised();
    } catch (const error& e) {
        second = {true, e.what()};
    }
    // Through the file, the record that failed is named before the decoder's own text.
    const std::string expected =
        first.failed ? record_error(in_memory.line_count() + 1, from_file.categorised_path(), first.message).what()
                     : std::string();
    FUZZ_CHECK(first.failed == second.failed && expected == second.message);
    FUZZ_CHECK(same_lines(in_memory, from_file));

    // What was loaded saves and loads back unchanged.
    standard_statement again(in_memory.file_name());
    const std::string saved = encode_categorised(in_memory.lines());
    const outcome third = decode(saved, again);
    FUZZ_CHECK(!third.failed);
    FUZZ_CHECK(same_lines(in_memory, again));
    FUZZ_CHECK(encode_categorised(again.lines()) == saved);
    return 0;
}
