/*
 * Turns the bytes of a workbook into a dense table of cell texts and kinds. Load checks the file's
 * size, reads it and hands the bytes to FromBytes, which opens the archive and follows
 * relationships from the package to the workbook part, and from there to the first sheet and the
 * shared strings. Parts fetches and parses those XML parts under the caller's limits. The shared
 * strings must be read before the sheet, because its cells name them by index. Cells are collected
 * in a list first and moved into rows_ and kinds_ once the table's size is known and accepted.
 */
#include "engine/archive/Workbook.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include <pugixml.hpp>

#include "engine/archive/ZipArchive.h"

namespace engine {

namespace {

// Both are counts, so they are compared with the 1-based numbers of a reference, before 1 is taken
// off.
constexpr size_t kMaxRows = 1048576;
constexpr size_t kMaxColumns = 16384;

// Element and attribute names without their namespace prefix ("x:sheet" is "sheet").
std::string_view Local(const char* name) {
  std::string_view n(name);
  size_t colon = n.find(':');
  return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// Gives the first direct child element of that local name, or a null node. A null node has no
// children, so calls can be nested and only the last result needs a test.
pugi::xml_node Child(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_node c : node.children())
    if (c.type() == pugi::node_element && Local(c.name()) == name) return c;
  return {};
}

// The r:id of a sheet: an attribute "id" with a namespace prefix.
std::string RelationshipId(pugi::xml_node node) {
  for (pugi::xml_attribute a : node.attributes()) {
    std::string_view n(a.name());
    // The length test demands at least one character of prefix: "r:id" passes, a bare ":id" does
    // not.
    if (n.size() > 3 && n.ends_with(":id")) return a.value();
  }
  return {};
}

// Writes one to three bytes. The one caller parses four hex digits, so cp is at most 0xFFFF. For
// example 0xE9 takes the two-byte branch and gives C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Spreadsheet text escapes characters XML cannot hold as "_xHHHH_" ("_x000D_" is a carriage
// return, "_x005F_" an underscore).
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // An escape is seven characters long, so the last index looked at is i + 6. Anything that does
    // not match in full is copied as plain text.
    if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_' &&
        std::all_of(text.begin() + i + 2, text.begin() + i + 6,
                    [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
      AppendUtf8(
          out, static_cast<uint32_t>(std::stoul(std::string(text.substr(i + 2, 4)), nullptr, 16)));
      // Together with the loop's ++i this passes all seven characters, so the closing underscore
      // cannot open another escape: "_x005F_x000D_" becomes the literal text "_x000D_", not a
      // carriage return.
      i += 6;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The text of a string item: its own <t>, else its rich runs' <t> joined; phonetic runs
// (<rPh>) are readings, not text.
std::string StringItem(pugi::xml_node item) {
  std::string text;
  for (pugi::xml_node c : item.children()) {
    std::string_view name = Local(c.name());
    if (name == "t") {
      text += c.text().get();
    } else if (name == "r") {
      if (pugi::xml_node t = Child(c, "t")) text += t.text().get();
    }
  }
  return Unescape(text);
}

// A part's path inside the archive: `target` relative to the folder of `base` ("/x" from the
// root), with "." and ".." segments resolved inside the archive.
std::string ResolvePart(std::string_view base, std::string_view target) {
  // With base "xl/workbook.xml", the target "worksheets/sheet1.xml" gives
  // "xl/worksheets/sheet1.xml" and "../docProps/app.xml" gives "docProps/app.xml".
  std::string path;
  if (target.starts_with("/")) {
    path = std::string(target.substr(1));
  } else {
    size_t slash = base.rfind('/');
    path =
        (slash == std::string_view::npos ? std::string() : std::string(base.substr(0, slash + 1))) +
        std::string(target);
  }
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    std::string segment =
        path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (segment == "..") {
      // A ".." with no folder left to drop is ignored, so the result cannot climb above the
      // archive's root.
      if (!parts.empty()) parts.pop_back();
    } else if (!segment.empty() && segment != ".") {
      parts.push_back(segment);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". The empty name stands for the package
// itself and gives "_rels/.rels".
std::string RelationshipsOf(std::string_view part) {
  size_t slash = part.rfind('/');
  std::string folder =
      slash == std::string_view::npos ? "" : std::string(part.substr(0, slash + 1));
  std::string name(slash == std::string_view::npos ? part : part.substr(slash + 1));
  return folder + "_rels/" + name + ".rels";
}

// Reads XML parts of one archive for FromBytes. It keeps references to the archive and the limits,
// so both must outlive it.
class Parts {
 public:
  Parts(const ZipArchive& zip, const Workbook::Limits& limits) : zip_(zip), limits_(limits) {}

  bool Xml(const std::string& name, pugi::xml_document& doc, std::string& error) {
    auto bytes = zip_.Read(name, limits_.maxPartBytes, error);
    if (!bytes) return false;
    // By default pugixml drops text that is only whitespace. The extra flag keeps it when it is
    // the element's only child, so a cell text of a single space survives.
    pugi::xml_parse_result result = doc.load_buffer(
        bytes->data(), bytes->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) {
      error = name + " is not well-formed XML: " + result.description() + " at byte " +
              std::to_string(result.offset);
      return false;
    }
    return true;
  }
  bool Has(const std::string& name) const { return zip_.Has(name); }

  // Relationship id -> (target part, type) of `part`; empty when it has none.
  std::map<std::string, std::pair<std::string, std::string>> Relationships(const std::string& part,
                                                                           std::string& error) {
    std::map<std::string, std::pair<std::string, std::string>> out;
    std::string rels = RelationshipsOf(part);
    // Having no relationships part is no failure: the map is empty and `error` stays as it was. A
    // part that cannot be read or parsed also gives an empty map, but with `error` set.
    if (!Has(rels)) return out;
    pugi::xml_document doc;
    if (!Xml(rels, doc, error)) return out;
    for (pugi::xml_node r : Child(doc, "Relationships").children()) {
      if (Local(r.name()) != "Relationship") continue;
      // An external target lies outside the archive, so it must not be resolved to a part name.
      if (std::string_view(r.attribute("TargetMode").value()) == "External") continue;
      out[r.attribute("Id").value()] = {ResolvePart(part, r.attribute("Target").value()),
                                        r.attribute("Type").value()};
    }
    return out;
  }

 private:
  const ZipArchive& zip_;
  const Workbook::Limits& limits_;
};

}  // namespace

// Reads the letters as a number in base 26 with digits 1 to 26, then the decimal row. "AA10" gives
// column 1 * 26 + 1 = 27 and row 10, returned as 26 and 9. The outputs are written only on
// success.
bool Workbook::ParseReference(std::string_view reference, size_t& row, size_t& column) {
  size_t i = 0;
  size_t col = 0;
  while (i < reference.size() && std::isalpha(static_cast<unsigned char>(reference[i]))) {
    col = col * 26 +
          static_cast<size_t>(std::toupper(static_cast<unsigned char>(reference[i])) - 'A' + 1);
    // Testing after each letter keeps col small, so a long run of letters cannot overflow it. The
    // row digits below are bounded in the same way.
    if (col > kMaxColumns) return false;
    ++i;
  }
  // Refuses a reference without letters ("12") and one without digits ("AB"), the empty one
  // included.
  if (i == 0 || i == reference.size()) return false;
  size_t r = 0;
  for (; i < reference.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(reference[i]))) return false;
    r = r * 10 + static_cast<size_t>(reference[i] - '0');
    if (r > kMaxRows) return false;
  }
  if (r == 0) return false;
  row = r - 1;
  column = col - 1;
  return true;
}

const std::string& Workbook::Cell(size_t row, size_t column) const {
  // The result is a reference, so the empty answer must be an object that outlives the call.
  static const std::string kEmpty;
  if (row >= rows_.size() || column >= rows_[row].size()) return kEmpty;
  return rows_[row][column];
}

Workbook::CellKind Workbook::Kind(size_t row, size_t column) const {
  // The column needs its own test because kinds_ is one flat array: a column past the width would
  // otherwise land on a cell of the next row.
  if (row >= rows_.size() || column >= columns_) return CellKind::Text;
  return kinds_[row * columns_ + column];
}

const std::string& Workbook::Cell(std::string_view reference) const {
  static const std::string kEmpty;
  size_t row = 0, column = 0;
  if (!ParseReference(reference, row, column)) return kEmpty;
  return Cell(row, column);
}

std::optional<Workbook> Workbook::Load(const std::filesystem::path& file, std::string& error,
                                       const Limits& limits) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "cannot read " + file.string() + ": " + ec.message();
    return std::nullopt;
  }
  // Tested before the buffer is allocated, so an oversized file costs no memory.
  if (size > limits.maxFileBytes) {
    error = file.string() + " is larger than the bound of " + std::to_string(limits.maxFileBytes) +
            " bytes";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes(static_cast<size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  auto workbook = FromBytes(std::move(bytes), error, limits);
  if (!workbook) error = file.string() + ": " + error;
  return workbook;
}

std::optional<Workbook> Workbook::FromBytes(std::string bytes, std::string& error,
                                            const Limits& limits) {
  // Tested here as well, since callers may pass bytes that did not come through Load.
  if (bytes.size() > limits.maxFileBytes) {
    error = "the workbook is larger than the bound of " + std::to_string(limits.maxFileBytes) +
            " bytes";
    return std::nullopt;
  }
  auto zip = ZipArchive::FromBytes(std::move(bytes), error);
  if (!zip) return std::nullopt;
  Parts parts(*zip, limits);

  // The workbook part: named by the package's relationships, "xl/workbook.xml" by convention.
  std::string workbookPart = "xl/workbook.xml";
  // Only the end of the type is compared, so the namespace in front of it does not matter. If
  // nothing matches, or the relationships cannot be read, the conventional name stays.
  for (const auto& [id, rel] : parts.Relationships("", error))
    if (rel.second.ends_with("/officeDocument")) workbookPart = rel.first;
  pugi::xml_document book;
  if (!parts.Xml(workbookPart, book, error)) return std::nullopt;
  // A missing element at any level makes `first` null, so one test covers all three.
  pugi::xml_node first = Child(Child(Child(book, "workbook"), "sheets"), "sheet");
  if (!first) {
    error = workbookPart + " lists no sheet";
    return std::nullopt;
  }
  auto rels = parts.Relationships(workbookPart, error);
  auto sheetRel = rels.find(RelationshipId(first));
  if (sheetRel == rels.end()) {
    error = "the first sheet's relationship is missing";
    return std::nullopt;
  }

  std::vector<std::string> shared;
  std::string sharedPart;
  for (const auto& [id, rel] : rels)
    if (rel.second.ends_with("/sharedStrings")) sharedPart = rel.first;
  // Falls back to the usual part name when no relationship names the shared strings. A workbook
  // with neither is accepted, and then a cell of type "s" is an error.
  if (sharedPart.empty() && parts.Has("xl/sharedStrings.xml")) sharedPart = "xl/sharedStrings.xml";
  if (!sharedPart.empty()) {
    pugi::xml_document doc;
    if (!parts.Xml(sharedPart, doc, error)) return std::nullopt;
    // An item without text is still added, because cells refer to the items by position and
    // skipping one would shift all that follow.
    for (pugi::xml_node si : Child(doc, "sst").children())
      if (Local(si.name()) == "si") shared.push_back(StringItem(si));
  }

  pugi::xml_document sheet;
  if (!parts.Xml(sheetRel->second.first, sheet, error)) return std::nullopt;
  struct Placed {
    size_t row, column;
    std::string text;
    CellKind kind;
  };
  // Holds only cells with text. The full table is not allocated until its size has passed the
  // limit, so one far-off cell cannot force a huge allocation.
  std::vector<Placed> cells;
  size_t rowCount = 0, columnCount = 0;
  size_t rowIndex = 0;  // 1-based; 0 before the first row
  for (pugi::xml_node row : Child(Child(sheet, "worksheet"), "sheetData").children()) {
    if (Local(row.name()) != "row") continue;
    if (pugi::xml_attribute r = row.attribute("r")) {
      size_t n = r.as_ullong();
      // Row numbers must rise strictly, so no row is filled twice. Gaps are allowed: rows numbered
      // 1, none, 5 become 1, 2 and 5, and rows 3 and 4 stay empty.
      if (n == 0 || n > kMaxRows || n <= rowIndex) {
        error = "row " + std::string(r.value()) + " is out of order or out of range";
        return std::nullopt;
      }
      rowIndex = n;
    } else {
      ++rowIndex;
    }
    rowCount = std::max(rowCount, rowIndex);
    size_t column = 0;  // next column when a cell has no reference
    for (pugi::xml_node c : row.children()) {
      if (Local(c.name()) != "c") continue;
      // Without a reference the cell goes right after the one before it: a bare cell following C1
      // lands in column index 3.
      size_t cellRow = rowIndex - 1, cellColumn = column;
      if (pugi::xml_attribute ref = c.attribute("r")) {
        // The row in the reference must agree with the enclosing row element, so "B4" inside row 3
        // is refused.
        if (!ParseReference(ref.value(), cellRow, cellColumn) || cellRow != rowIndex - 1) {
          error = "bad cell reference " + std::string(ref.value()) + " in row " +
                  std::to_string(rowIndex);
          return std::nullopt;
        }
      }
      // Only a cell without a reference can get this far right, as ParseReference has already
      // bounded the others.
      if (cellColumn >= kMaxColumns) {
        error = "a cell lies past the last column";
        return std::nullopt;
      }
      column = cellColumn + 1;
      std::string_view type = c.attribute("t").value();
      std::string text;
      CellKind kind = CellKind::Text;
      if (type == "inlineStr") {
        text = StringItem(Child(c, "is"));
      } else {
        std::string value = Child(c, "v").text().get();
        if (type == "s") {
          char* end = nullptr;
          unsigned long index = std::strtoul(value.c_str(), &end, 10);
          // Needs a whole number below the item count: with 3 items "2" is accepted, while "3",
          // "2x" and an empty value are refused.
          if (value.empty() || *end || index >= shared.size()) {
            error = "cell " + std::string(c.attribute("r").value()) +
                    " names a shared string that does not exist";
            return std::nullopt;
          }
          text = shared[index];
        } else if (type == "b") {
          // A value other than "1" or "0" is kept as it stands, still with the Boolean kind.
          text = value == "1" ? "True" : value == "0" ? "False" : value;
          kind = CellKind::Boolean;
        } else if (type == "e") {
          text = value;
          kind = CellKind::Error;
        } else if (type == "str" || type == "d") {
          text = Unescape(value);
        } else {
          text = value;  // numbers keep the text they were stored with
          kind = CellKind::Number;
        }
      }
      columnCount = std::max(columnCount, cellColumn + 1);  // an empty cell widens its row too
      // An empty cell is not stored, so it keeps the table's default kind, Text, even if it was
      // typed as a number.
      if (!text.empty()) cells.push_back({cellRow, cellColumn, std::move(text), kind});
    }
  }
  // The product is taken in 64 bits. With the default bound, 2000 rows by 2001 columns make
  // 4,002,000 cells and are refused, while an empty sheet passes as a table of 0 by 0.
  if (static_cast<uint64_t>(rowCount) * columnCount > limits.maxCells) {
    error = "the sheet is " + std::to_string(rowCount) + " rows by " + std::to_string(columnCount) +
            " columns, more than the bound of " + std::to_string(limits.maxCells) + " cells";
    return std::nullopt;
  }
  Workbook out;
  out.sheetName_ = first.attribute("name").value();
  out.columns_ = columnCount;
  out.rows_.assign(rowCount, std::vector<std::string>(columnCount));
  out.kinds_.assign(rowCount * columnCount, CellKind::Text);
  // Cells are placed in file order, so when two in a row share a reference the later one with text
  // wins.
  for (Placed& p : cells) {
    out.rows_[p.row][p.column] = std::move(p.text);
    // Must use the same layout as Kind: with 5 columns, row 2, column 1 is entry 2 * 5 + 1 = 11.
    out.kinds_[p.row * columnCount + p.column] = p.kind;
  }
  return out;
}

}  // namespace engine
