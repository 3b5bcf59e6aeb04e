/*
 * Turns a JSON value into the pack's text and puts finished bytes on disk. PackJson hands the
 * value to AppendPretty, which asks FitsWithin at each level whether the compact form fits the
 * one-line budget, then either calls AppendCompact or opens the value and recurses into its
 * members. Measuring and writing are separate code that must agree: StringUnits has to count what
 * AppendString emits, and FitsWithin what AppendCompact emits, or values break at the wrong
 * length. WritePackFile knows nothing of the layout and takes the bytes as they come.
 */
#include "tools/authoring/PackWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace zuvo::tools {

namespace {

constexpr size_t kOneLineUnits = kPackOneLineUnits;

bool NeedsEscape(unsigned char c) {
  return c < 0x20 || c == '"' || c == '\\';
}

void AppendString(std::string_view text, std::string& out) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  size_t run = 0;  // start of the characters copied as they are
  for (size_t i = 0; i < text.size(); ++i) {
    // Compared as unsigned: where char is signed, UTF-8 bytes from 0x80 up would be negative and
    // pass for control characters.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!NeedsEscape(c)) continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
  }
  out.append(text.data() + run, text.size() - run);
  out += '"';
}

// UTF-16 units of a text's JSON form, quotes and escapes included.
size_t StringUnits(std::string_view text) {
  size_t units = 2;
  for (unsigned char c : text) {
    if (NeedsEscape(c)) {
      units +=
          (c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t')
              ? 2
              : 6;
      continue;
    }
    // Bytes of the form 10xxxxxx continue a character and add nothing. A lead byte adds one unit,
    // and one of 0xF0 or more adds a second, because a character of four UTF-8 bytes is a
    // surrogate pair in UTF-16.
    if ((c & 0xC0) != 0x80) ++units;
    if (c >= 0xF0) ++units;
  }
  return units;
}

// Takes the compact form's units of `v` from `budget`; false as soon as it runs out (the value
// does not fit on one line), without building the text.
bool FitsWithin(const nlohmann::ordered_json& v, size_t& budget);

bool TakeUnits(size_t units, size_t& budget) {
  // Tested before subtracting, since an unsigned budget would wrap round to a huge value.
  if (units > budget) return false;
  budget -= units;
  return true;
}

void AppendCompact(const nlohmann::ordered_json& v, std::string& out) {
  using T = nlohmann::ordered_json::value_t;
  switch (v.type()) {
    case T::object: {
      out += '{';
      bool first = true;
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ',';
        first = false;
        AppendString(it.key(), out);
        out += ':';
        AppendCompact(it.value(), out);
      }
      out += '}';
      break;
    }
    case T::array: {
      out += '[';
      for (size_t i = 0; i < v.size(); ++i) {
        if (i) out += ',';
        AppendCompact(v[i], out);
      }
      out += ']';
      break;
    }
    case T::string:
      AppendString(v.get_ref<const std::string&>(), out);
      break;
    case T::boolean:
      out += v.get<bool>() ? "true" : "false";
      break;
    case T::number_integer:
      out += std::to_string(v.get<int64_t>());
      break;
    // Kept apart from the signed case so that values above the int64_t maximum print correctly.
    case T::number_unsigned:
      out += std::to_string(v.get<uint64_t>());
      break;
    case T::number_float:
      out += JavaScriptNumber(v.get<double>());
      break;
    default:
      out += "null";
      break;
  }
}

bool FitsWithin(const nlohmann::ordered_json& v, size_t& budget) {
  using T = nlohmann::ordered_json::value_t;
  switch (v.type()) {
    case T::object: {
      // Two braces and n - 1 commas make n + 1 units. The colon is counted with its key: {"a":1}
      // takes 2 here, 3 + 1 for the key and 1 for the value, 7 in all.
      if (!TakeUnits(v.empty() ? 2 : 1 + v.size(), budget)) return false;  // braces and commas
      for (auto it = v.begin(); it != v.end(); ++it)
        if (!TakeUnits(StringUnits(it.key()) + 1, budget) || !FitsWithin(it.value(), budget))
          return false;
      return true;
    }
    case T::array: {
      if (!TakeUnits(v.empty() ? 2 : 1 + v.size(), budget)) return false;
      for (const auto& item : v)
        if (!FitsWithin(item, budget)) return false;
      return true;
    }
    case T::string:
      return TakeUnits(StringUnits(v.get_ref<const std::string&>()), budget);
    // Numbers, booleans and null print as ASCII, so their byte count is also their UTF-16 count.
    default: {
      std::string text;
      AppendCompact(v, text);
      return TakeUnits(text.size(), budget);
    }
  }
}

void AppendPretty(const nlohmann::ordered_json& v, const std::string& indent, std::string& out) {
  // A fresh budget for this value alone. Indent and a preceding key are not counted, so a finished
  // line can be longer than the limit.
  size_t budget = kOneLineUnits;
  // A scalar has nothing to open, so even a very long text stays on its line.
  if (!v.is_structured() || FitsWithin(v, budget)) {
    AppendCompact(v, out);
    return;
  }
  const std::string inner = indent + ' ';
  if (v.is_array()) {
    out += "[\n";
    for (size_t i = 0; i < v.size(); ++i) {
      if (i) out += ",\n";
      out += inner;
      AppendPretty(v[i], inner, out);
    }
  } else {
    out += "{\n";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (!first) out += ",\n";
      first = false;
      out += inner;
      AppendString(it.key(), out);
      out += ": ";
      AppendPretty(it.value(), inner, out);
    }
  }
  out += '\n';
  out += indent;
  out += v.is_array() ? ']' : '}';
}

}  // namespace

std::string JavaScriptNumber(double number) {
  if (std::isnan(number) || std::isinf(number)) return "null";
  if (number == 0) return "0";
  // The shortest digits that read back as the number, with their decimal exponent.
  char buffer[64];
  // Works on the absolute value and adds the sign later. 150 gives 1.5e+02, from which the digits
  // 15 and the exponent 2 are taken.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(number),
                                 std::chars_format::scientific);
  std::string_view sci(buffer, static_cast<size_t>(end - buffer));
  const size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  std::string_view exp = sci.substr(e + 1);
  // from_chars does not accept a leading plus sign.
  if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
  std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  const int k = static_cast<int>(digits.size());
  const int n = exponent + 1;  // the decimal point sits after n digits
  std::string out = number < 0 ? "-" : "";
  // Whole numbers are filled up with zeros: 150 has k = 2 and n = 3, so one zero follows 15.
  if (k <= n && n <= 21) {
    out += digits + std::string(static_cast<size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    // The point falls inside the digits: 12.5 has digits 125 and n = 2.
    out += digits.substr(0, static_cast<size_t>(n)) + "." + digits.substr(static_cast<size_t>(n));
  } else if (-6 < n && n <= 0) {
    // 0.000001 has n = -5 and gets five zeros after the point. 1e-7 has n = -6 and goes to the
    // exponent form below.
    out += "0." + std::string(static_cast<size_t>(-n), '0') + digits;
  } else {
    out += digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    out += "e";
    out += n - 1 >= 0 ? "+" : "-";
    out += std::to_string(std::abs(n - 1));
  }
  return out;
}

size_t AppendJsonString(std::string_view utf8, std::string& out) {
  AppendString(utf8, out);
  return StringUnits(utf8);
}

std::string CompactJson(const nlohmann::ordered_json& value) {
  std::string out;
  AppendCompact(value, out);
  return out;
}

std::string PackJson(const nlohmann::ordered_json& value) {
  std::string out;
  AppendPretty(value, "", out);
  out += '\n';
  return out;
}

bool WritePackFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = "cannot make " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  std::filesystem::path temporary = file;
  // The process id keeps two processes writing the same file from sharing a temporary.
  temporary += ".tmp-" + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, because buffered bytes may fail to reach the disk only at this
    // point.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, ec);
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    // The message is built before the clean-up, which overwrites ec.
    error = "cannot replace " + file.string() + ": " + ec.message();
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace zuvo::tools
