#pragma once
// Files written whole or not at all. The bytes go to a temporary file beside the final one
// (".<name>.tmp"), every write checked, synced to the disk, then renamed over the final name and
// the folder synced. A failure at any step removes the temporary file and leaves the final
// name as it was (the old file, or none), so a full disk or a kill never leaves a cut file
// under the name readers look for. The folder must exist. Any thread; two writers of the same
// path at once are not supported.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Files the app writes are private to it.
inline constexpr mode_t kPrivateFileMode = 0600;

// False with `error` (naming the file and the failing step) when the file is not in place.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                       std::string& error, mode_t mode = kPrivateFileMode);

// The temporary name WriteFileAtomically uses for `path`.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

}  // namespace engine
