#pragma once
// Builds a ZIP archive in memory (deflated entries, UTF-8 names), for sending a file as an
// archive without writing one: add entries, then take the archive's bytes.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ZipWriter {
 public:
  // Entries keep the order added; a second entry of the same name is refused at Finish.
  void Add(std::string name, std::string bytes);
  // The archive; empty with `error` on failure (no entry, a repeated or empty name).
  std::string Finish(std::string& error) const;

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace engine
