#pragma once
// A ZIP archive read from bytes in memory, for untrusted files (workbooks, content someone sent).
// Nothing is ever extracted to disk: an entry is read by name into memory, and reading stops with
// an error once the inflated bytes pass the caller's bound, whatever size the archive claims (a
// zip bomb costs at most the bound). Entry names are only looked up, never used as paths.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct zip zip_t;

namespace engine {

class ZipArchive {
 public:
  // Null with `error` when the bytes are no ZIP archive.
  static std::unique_ptr<ZipArchive> FromBytes(std::string bytes, std::string& error);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // Entry names in archive order.
  std::vector<std::string> Names() const;
  bool Has(std::string_view name) const;
  // The entry's bytes; nothing with `error` when it is missing, unreadable or inflates past
  // `maxBytes`.
  std::optional<std::string> Read(std::string_view name, uint64_t maxBytes,
                                  std::string& error) const;

 private:
  ZipArchive() = default;
  std::string bytes_;  // the archive; libzip reads it in place
  zip_t* zip_ = nullptr;
};

}  // namespace engine
