#pragma once
// Safe replacement of a file: the new content goes to a temporary file beside the target, is
// flushed and synced, and is then renamed over the target; the folder is synced too. On any
// failure the target is left exactly as it was, the temporary file is removed, and the call fails
// with "Unable to write to %s" naming the target.

#include <functional>
#include <string>
#include <string_view>

namespace lumvex {

void replace_file(const std::string& path, std::string_view content);

// The same for content made a block at a time: fill calls write once for each block, in order,
// so that a large file is never held whole in memory.
using block_sink = std::function<void(std::string_view block)>;
void replace_file(const std::string& path, const std::function<void(const block_sink& write)>& fill);

// Steps of a replacement, for injecting failures in tests.
enum class write_step { create_temp, write, flush, sync, rename, sync_dir };
// A hook called before each step; returning true makes that step fail. Empty by default.
void set_write_fault_hook(std::function<bool(write_step)> hook);

}  // namespace lumvex
