/*
 * Collects named byte strings and packs them into a ZIP archive held in memory. Add only stores;
 * Finish checks the names, hands the entries to libzip, closes the archive and reads the result
 * back from the target source. Finish changes nothing in the writer, so it can be called again,
 * also after further entries.
 */
#include "engine/archive/ZipWriter.h"

#include <zip.h>

#include <cstdio>
#include <set>

namespace engine {

void ZipWriter::Add(std::string name, std::string bytes) {
  entries_.emplace_back(std::move(name), std::move(bytes));
}

std::string ZipWriter::Finish(std::string& error) const {
  if (entries_.empty()) {
    error = "a ZIP archive needs at least one entry";
    return {};
  }
  std::set<std::string> names;
  for (const auto& [name, bytes] : entries_) {
    // The names are checked before libzip sees them, because the overwrite flag used below would
    // let a repeated name replace the earlier entry without an error.
    if (name.empty() || !names.insert(name).second) {
      error = name.empty() ? "an entry without a name" : "entry " + name + " added twice";
      return {};
    }
  }
  zip_error_t zerror;
  zip_error_init(&zerror);
  // A null pointer with length 0 makes an empty buffer that grows as the archive is written.
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &zerror);
  if (!target) {
    error = std::string("cannot make an archive: ") + zip_error_strerror(&zerror);
    zip_error_fini(&zerror);
    return {};
  }
  zip_source_keep(target);  // the archive's bytes are read back from it after zip_close
  zip_t* zip = zip_open_from_source(target, ZIP_TRUNCATE, &zerror);
  if (!zip) {
    error = std::string("cannot make an archive: ") + zip_error_strerror(&zerror);
    zip_source_free(target);
    zip_error_fini(&zerror);
    return {};
  }
  zip_error_fini(&zerror);
  for (const auto& [name, bytes] : entries_) {
    // The entry's bytes stay in this writer until zip_close has read them.
    zip_source_t* data = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    zip_int64_t index =
        data ? zip_file_add(zip, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      error = "cannot add " + name + ": " + zip_strerror(zip);
      // A successful add hands `data` to the archive, so it is freed here only when the add
      // failed.
      if (data) zip_source_free(data);
      zip_discard(zip);
      zip_source_free(target);
      return {};
    }
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
  }
  // The entries are read and compressed during this call. On failure the handle stays open and has
  // to be discarded.
  if (zip_close(zip) != 0) {
    error = std::string("cannot finish the archive: ") + zip_strerror(zip);
    zip_discard(zip);
    zip_source_free(target);
    return {};
  }
  std::string out;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_source_stat(target, &stat) == 0 && zip_source_open(target) == 0) {
    out.resize(stat.size);
    zip_int64_t n = zip_source_read(target, out.data(), out.size());
    zip_source_close(target);
    // A short read counts as a failure. An archive with an entry is never empty, so an empty `out`
    // can stand for the error.
    if (n < 0 || static_cast<zip_uint64_t>(n) != stat.size) out.clear();
  }
  zip_source_free(target);
  if (out.empty()) error = "cannot read the archive back";
  return out;
}

}  // namespace engine
