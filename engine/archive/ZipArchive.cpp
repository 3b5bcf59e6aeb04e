/*
 * Opens a ZIP archive over a string it owns and reads entries from it through libzip. FromBytes is
 * the only way to get an object; when it fails, the half-built one is destroyed with zip_ still
 * null, which the destructor allows for. Names, Has and Read all work on that one open handle.
 * Read tests the claimed size first and then counts the inflated bytes as they arrive.
 */
#include "engine/archive/ZipArchive.h"

#include <zip.h>

namespace engine {

std::unique_ptr<ZipArchive> ZipArchive::FromBytes(std::string bytes, std::string& error) {
  std::unique_ptr<ZipArchive> archive(new ZipArchive());
  // The bytes must reach their final place before libzip is given a pointer to them, and bytes_
  // must not change while zip_ is open.
  archive->bytes_ = std::move(bytes);
  zip_error_t zerror;
  zip_error_init(&zerror);
  zip_source_t* source =
      zip_source_buffer_create(archive->bytes_.data(), archive->bytes_.size(), 0, &zerror);
  if (!source) {
    error = std::string("not a ZIP archive: ") + zip_error_strerror(&zerror);
    zip_error_fini(&zerror);
    return nullptr;
  }
  archive->zip_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror);
  if (!archive->zip_) {
    error = std::string("not a ZIP archive: ") + zip_error_strerror(&zerror);
    // A successful open takes over the source, so it is freed here only because the open failed.
    zip_source_free(source);
    zip_error_fini(&zerror);
    return nullptr;
  }
  zip_error_fini(&zerror);
  return archive;
}

ZipArchive::~ZipArchive() {
  // Closes the handle without writing anything. bytes_ is destroyed after this body, so it is
  // still there while libzip lets go of it.
  if (zip_) zip_discard(zip_);
}

std::vector<std::string> ZipArchive::Names() const {
  std::vector<std::string> names;
  zip_int64_t n = zip_get_num_entries(zip_, 0);
  for (zip_int64_t i = 0; i < n; ++i)
    if (const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS))
      names.emplace_back(name);
  return names;
}

bool ZipArchive::Has(std::string_view name) const {
  return zip_name_locate(zip_, std::string(name).c_str(), ZIP_FL_ENC_GUESS) >= 0;
}

std::optional<std::string> ZipArchive::Read(std::string_view name, uint64_t maxBytes,
                                            std::string& error) const {
  const std::string key(name);
  zip_int64_t index = zip_name_locate(zip_, key.c_str(), ZIP_FL_ENC_GUESS);
  if (index < 0) {
    error = "no entry " + key;
    return std::nullopt;
  }
  zip_stat_t stat;
  zip_stat_init(&stat);
  // Refuses early when the claimed size is known and too large. If it is unknown, the loop below
  // decides alone.
  if (zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
      (stat.valid & ZIP_STAT_SIZE) && stat.size > maxBytes) {
    error = "entry " + key + " inflates to " + std::to_string(stat.size) +
            " bytes, more than the bound of " + std::to_string(maxBytes);
    return std::nullopt;
  }
  zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
  if (!file) {
    error = "cannot open entry " + key + ": " + zip_strerror(zip_);
    return std::nullopt;
  }
  // The claimed size may lie: count what really comes out.
  std::string out;
  char chunk[64 * 1024];
  while (true) {
    zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
    if (n < 0) {
      error = "cannot read entry " + key + ": " + zip_file_strerror(file);
      zip_fclose(file);
      return std::nullopt;
    }
    if (n == 0) break;
    // Tested before appending, so `out` never grows past the bound. With a bound of 100000, a
    // chunk of 65536 followed by one of 34464 fits exactly, and one byte more is refused.
    if (out.size() + static_cast<uint64_t>(n) > maxBytes) {
      error = "entry " + key + " inflates past the bound of " + std::to_string(maxBytes) + " bytes";
      zip_fclose(file);
      return std::nullopt;
    }
    out.append(chunk, static_cast<size_t>(n));
  }
  zip_fclose(file);
  return out;
}

}  // namespace engine
