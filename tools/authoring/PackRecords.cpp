/*
 * Turns word and reading tables into the pack's JSON text and reads the all-words table back. A
 * record is first laid out compactly with a running count of UTF-16 units; that count, held
 * against kPackOneLineUnits, decides whether a record, list or table stays on one line or is
 * broken up. Broken forms copy spans out of the compact text, so values need not be escaped again.
 * Reading goes from file bytes through nlohmann::json into a DataConfig, with failures described
 * in `error`.
 */
#include "tools/authoring/PackRecords.h"

#include <array>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Utf.h"
#include "tools/authoring/PackWriter.h"

namespace zuvo::tools {

namespace {

// UTF-16 text straight into its JSON form (escaped as JSON.stringify escapes, non-ASCII as it
// is); returns its UTF-16 units.
size_t AppendJsonText(std::u16string_view text, std::string& out) {
  static const char kHex[] = "0123456789abcdef";
  // Starts with one unit per input unit plus the two quotes; only escapes add to it. Units are not
  // bytes: 好 is one unit but three bytes in `out`.
  size_t units = text.size() + 2;
  // Written through a pointer into room for the longest form (six bytes a unit, "\u001f").
  const size_t start = out.size();
  // Sized for the worst case up front so the loop can write without bounds checks. A new escape
  // form longer than six bytes a unit would overrun this room.
  out.resize(start + text.size() * 6 + 2);
  char* w = out.data() + start;
  *w++ = '"';
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c < 0x80) {
      const char* escape = nullptr;
      switch (c) {
        case '"':
          escape = "\\\"";
          break;
        case '\\':
          escape = "\\\\";
          break;
        case '\b':
          escape = "\\b";
          break;
        case '\f':
          escape = "\\f";
          break;
        case '\n':
          escape = "\\n";
          break;
        case '\r':
          escape = "\\r";
          break;
        case '\t':
          escape = "\\t";
          break;
        default:
          break;
      }
      if (escape) {
        *w++ = escape[0];
        *w++ = escape[1];
        // A short escape turns one unit into two, so one more is counted.
        ++units;
      } else if (c < 0x20) {
        *w++ = '\\';
        *w++ = 'u';
        *w++ = '0';
        *w++ = '0';
        *w++ = kHex[c >> 4];
        *w++ = kHex[c & 15];
        units += 5;
      } else {
        *w++ = static_cast<char>(c);
      }
    } else if (c < 0x800) {
      *w++ = static_cast<char>(0xC0 | (c >> 6));
      *w++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
               text[i + 1] < 0xE000) {
      // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600. `units` needs no change, as both halves were counted at the start.
      const char32_t cp = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      // Passes over the low half, which has just been written as part of the pair.
      ++i;
      *w++ = static_cast<char>(0xF0 | (cp >> 18));
      *w++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *w++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *w++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *w++ = static_cast<char>(0xE0 | (c >> 12));
      *w++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *w++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  *w++ = '"';
  // Cuts off the room that was not used; `w` stands just past the closing quote.
  out.resize(static_cast<size_t>(w - out.data()));
  return units;
}

// A record of texts and lists of texts laid out once in its compact form, the spans of its
// values kept, so that the broken form is cut from it. Reused from record to record.
class PackRecordLayout {
 public:
  void Reset() {
    compact_.assign("{");
    // Counts both braces already, although Finish appends the closing one later.
    units_ = 2;
    fieldCount_ = 0;
    items_.clear();
  }
  void Text(const char* name, const std::u16string& value) {
    // Empty values are left out altogether, so a record with no filled field becomes "{}".
    if (value.empty()) return;
    Field& field = Open(name, false);
    field.units = AppendJsonText(value, compact_);
    Close(field);
  }
  void Lines(const char* name, const std::vector<std::u16string>& lines) {
    if (lines.empty()) return;
    Field& field = Open(name, true);
    compact_ += '[';
    // Two brackets and the commas between the items: three lines start at 4, and the units of each
    // item are added in the loop.
    field.units = 2 + lines.size() - 1;
    field.firstItem = items_.size();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i) compact_ += ',';
      // Spans are kept as offsets, since `compact_` may move in memory as it grows.
      const size_t begin = compact_.size();
      field.units += AppendJsonText(lines[i], compact_);
      items_.push_back({begin, compact_.size()});
    }
    field.itemCount = lines.size();
    compact_ += ']';
    Close(field);
  }
  // After the last field.
  void Finish() { compact_ += '}'; }

  const std::string& Compact() const { return compact_; }
  size_t Units() const { return units_; }

  // Needs a finished layout. `indent` is the depth of the line the record starts on; it is used
  // for the closing brace, and the fields go one space deeper.
  void Pretty(const std::string& indent, std::string& out) const {
    if (units_ <= kPackOneLineUnits) {
      out += compact_;
      return;
    }
    const std::string inner = indent + ' ';
    out += "{\n";
    for (size_t f = 0; f < fieldCount_; ++f) {
      const Field& field = fields_[f];
      if (f) out += ",\n";
      out += inner;
      out += '"';
      out += field.name;
      out += "\": ";
      // A text value stays on its line however long it is; a list alone can be broken, with one
      // item per line.
      if (!field.list || field.units <= kPackOneLineUnits) {
        out.append(compact_, field.begin, field.end - field.begin);
        continue;
      }
      out += "[\n";
      for (size_t i = 0; i < field.itemCount; ++i) {
        const Span& item = items_[field.firstItem + i];
        if (i) out += ",\n";
        out += inner;
        out += ' ';
        out.append(compact_, item.begin, item.end - item.begin);
      }
      out += '\n';
      out += inner;
      out += ']';
    }
    out += '\n';
    out += indent;
    out += '}';
  }

 private:
  struct Span {
    size_t begin, end;
  };
  struct Field {
    const char* name;  // plain ASCII
    bool list;
    size_t begin = 0, end = 0, units = 0;
    size_t firstItem = 0, itemCount = 0;
  };

  Field& Open(const char* name, bool list) {
    // The comma belongs to the field that follows it, so skipped empty fields leave no stray
    // commas.
    if (fieldCount_) {
      compact_ += ',';
      ++units_;
    }
    compact_ += '"';
    compact_ += name;
    compact_ += "\":";
    // The 3 stands for two quotes and the colon, so "page" adds 7 units. Names must be plain ASCII
    // that needs no escaping, since they are copied as they are.
    units_ += std::char_traits<char>::length(name) + 3;
    Field& field = fields_[fieldCount_++];
    // Overwrites the whole slot, so spans of the previous record do not carry over.
    field = Field{name, list};
    field.begin = compact_.size();
    return field;
  }
  void Close(Field& field) {
    field.end = compact_.size();
    units_ += field.units;
  }

  std::string compact_;
  size_t units_ = 0;
  // Fixed room for eight fields, which MyWord can fill completely; another field needs a larger
  // array. Being fixed, it also keeps the reference returned by Open valid.
  std::array<Field, 8> fields_{};
  size_t fieldCount_ = 0;
  std::vector<Span> items_;
};

// The order of the calls is the order of the keys in the file, so moving a line changes the
// written tables.
void DescribePackFields(const MyWord& word, PackRecordLayout& r) {
  r.Text("pinYin", word.pinYin);
  r.Text("subtitle", word.subtitle);
  r.Text("zuCi", word.zuCi);
  r.Text("yellowCofig", word.yellowCofig);
  r.Text("strokes", word.strokes);
  r.Text("fiveElements", word.fiveElements);
  r.Text("wiki", word.wiki);
  r.Text("translation", word.translation);
}

void DescribePackFields(const MyLeveledReading& reading, PackRecordLayout& r) {
  r.Lines("contents", reading.contents);
  r.Text("sort", reading.sort);
  r.Text("index", reading.index);
  r.Text("page", reading.page);
}

template <class V>
void LayOut(const V& value, PackRecordLayout& layout) {
  layout.Reset();
  DescribePackFields(value, layout);
  layout.Finish();
}

// One [key, record] pair: on one line when its compact form fits, else key and record on lines
// of their own.
template <class V>
void AppendPair(const std::u16string& key, const V& value, PackRecordLayout& layout,
                std::string& keyJson, std::string& out) {
  keyJson.clear();
  const size_t keyUnits = AppendJsonText(key, keyJson);
  LayOut(value, layout);
  // The 3 covers the pair's two brackets and its comma.
  if (3 + keyUnits + layout.Units() <= kPackOneLineUnits) {
    out += '[';
    out += keyJson;
    out += ',';
    out += layout.Compact();
    out += ']';
    return;
  }
  out += "[\n   ";
  out += keyJson;
  out += ",\n   ";
  // The indent matches the three spaces written before the record, so its closing brace lines up
  // with the key.
  layout.Pretty("   ", out);
  out += "\n  ]";
}

// {"type": TYPE, FIELD: [[key, record], ...]}. From twelve pairs on, the list (and so the whole)
// cannot fit on one line (a pair is at least 7 units) and is written pair by pair; a shorter one
// is measured first.
template <class V>
std::string PackDictionaryTable(const char* type, const char* field, const ContentDict<V>& dict) {
  PackRecordLayout layout;
  std::string keyJson;
  std::string out;
  if (dict.Size() < 12) {
    std::string list = "[";
    // Two brackets plus one comma fewer than there are pairs: three pairs start at 4. An empty
    // list is just "[]".
    size_t listUnits = dict.Empty() ? 2 : 1 + dict.Size();
    for (const auto& [key, value] : dict) {
      if (list.size() > 1) list += ',';
      keyJson.clear();
      listUnits += 3 + AppendJsonText(key, keyJson);
      LayOut(value, layout);
      listUnits += layout.Units();
      list += '[' + keyJson + ',' + layout.Compact() + ']';
    }
    list += ']';
    const std::string head = std::string("\"type\":\"") + type + "\",\"" + field + "\":";
    // Tries the whole table on one line first, with 2 for the outer braces; `head` can be measured
    // in bytes if type and field names are ASCII.
    if (head.size() + 2 + listUnits <= kPackOneLineUnits) return "{" + head + list + "}\n";
    // The list alone may still fit: the outer object is then broken and the list kept on one line.
    // Otherwise the pairs are written again below.
    if (listUnits <= kPackOneLineUnits)
      return std::string("{\n \"type\": \"") + type + "\",\n \"" + field + "\": " + list + "\n}\n";
  }
  // A rough guess that saves reallocations; it has no effect on the text.
  out.reserve(dict.Size() * 256);
  out += std::string("{\n \"type\": \"") + type + "\",\n \"" + field + "\": [\n";
  bool first = true;
  for (const auto& [key, value] : dict) {
    if (!first) out += ",\n";
    first = false;
    out += "  ";
    AppendPair(key, value, layout, keyJson, out);
  }
  out += "\n ]\n}\n";
  return out;
}

}  // namespace

std::string PackTableJson(const DataConfig& table) {
  return PackDictionaryTable("DataConfig", "allWordsDict", table.allWordsDict);
}

std::string PackTableJson(const DataLeveledReading& table) {
  return PackDictionaryTable("DataLeveledReading", "leveledReadingDict", table.leveledReadingDict);
}

std::string PackRecordJson(const MyWord& word) {
  PackRecordLayout layout;
  LayOut(word, layout);
  std::string out;
  layout.Pretty("", out);
  return out + "\n";
}

std::string PackRecordJson(const MyLeveledReading& reading) {
  PackRecordLayout layout;
  LayOut(reading, layout);
  std::string out;
  layout.Pretty("", out);
  return out + "\n";
}

bool ReadFileBytes(const std::filesystem::path& file, std::string& bytes, std::string& error) {
  // Binary mode keeps line endings as stored, which the byte comparison before a write relies on.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  bytes = std::move(text).str();
  return true;
}

std::shared_ptr<DataConfig> ReadAllWordsTable(const std::filesystem::path& file,
                                              std::string& error) {
  std::string bytes;
  if (!ReadFileBytes(file, bytes, error)) return nullptr;
  // With exceptions turned off, malformed text comes back as a discarded value and is reported
  // through `error`.
  nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
  if (json.is_discarded()) {
    error = file.string() + " is not JSON";
    return nullptr;
  }
  auto table = ContentAsset::Instantiate<DataConfig>(json, error);
  // Either step can fail and leave its reason in `error`, which is then prefixed with the file's
  // name.
  if (!table || !table->ReadJson(json, error)) {
    error = file.string() + ": " + error;
    return nullptr;
  }
  return table;
}

}  // namespace zuvo::tools
