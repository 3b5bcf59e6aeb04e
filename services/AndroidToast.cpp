/*
 * Shows a toast, writes and reads whole text files, and decodes four-digit hex escapes. Text is
 * UTF-16 at the interface and UTF-8 on disk. FileOf builds the path for both file methods, so the
 * same path and name reach the same file.
 */
#include "services/AndroidToast.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/FileWrite.h"
#include "engine/core/Utf.h"
#include "engine/render/DeviceServices.h"

namespace zuvo {

namespace {
std::filesystem::path FileOf(std::u16string_view path, std::u16string_view name) {
  return std::filesystem::u8path(engine::ToUtf8(path) + "/" + engine::ToUtf8(name));
}
int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}
}  // namespace

void AndroidToast::MakeToast(std::u16string_view info) {
  engine::DeviceServices::Current().ShowToast(info, true);
}

void AndroidToast::WriteFile(std::u16string_view path, std::u16string_view name,
                             std::u16string_view info) {
  std::filesystem::path file = FileOf(path, name);
  std::string error;
  // The added newline stays in the file, so writing abc and reading it back gives abc plus a line
  // feed.
  if (!engine::WriteFileAtomically(file, engine::ToUtf8(info) + "\n", error))
    throw std::runtime_error("[AndroidToast] " + error);
}

std::u16string AndroidToast::ReadFile(std::u16string_view path, std::u16string_view name) {
  std::filesystem::path file = FileOf(path, name);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("[AndroidToast] cannot read " + file.string());
  std::ostringstream all;
  all << in.rdbuf();
  return engine::ToUtf16(all.str());
}

std::u16string AndroidToast::UnicodeToString(std::u16string_view s) {
  std::u16string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // An escape takes six characters, so the last index read, i + 5, must still be inside the
    // text.
    if (s[i] == u'\\' && i + 5 < s.size() && (s[i + 1] == u'u' || s[i + 1] == u'U')) {
      int v = 0;
      bool ok = true;
      for (size_t k = 2; k < 6; ++k) {
        int d = HexDigit(s[i + k]);
        if (d < 0) {
          ok = false;
          break;
        }
        // Digits 0041 give 0, 0, 4, then 4 * 16 + 1 = 65, the letter A.
        v = v * 16 + d;
      }
      if (ok) {
        out += static_cast<char16_t>(v);
        i += 5;
        continue;
      }
    }
    // A malformed escape loses nothing: its backslash is copied and the scan goes on at the next
    // character.
    out += s[i];
  }
  return out;
}

}  // namespace zuvo
