/*
 * Turns a font name, pixel size and boldness into an open face, and picks a face that can draw a
 * given character. A JSON table, from the content or built in, is checked in full before it
 * replaces the members the lookups read, and lookups load one on first use. Face searches a few
 * recent answers, then the map of open faces, and only then opens a file; FaceFor builds on it to
 * walk the preferred, requested and fallback fonts. Raw face pointers are handed out, so whatever
 * closes faces must first clear the recent answers, and pinned faces outlive their removal from
 * the map.
 */
#include "engine/render/text/FontLibrary.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// There is no "preferred" list here, so under this table a character is tried in the text's own
// font first.
const char* kBuiltIn = R"({
  "fonts": {
    "Mulish_Pinyin_Fixed_SDF": {"files": ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"],
                                "boldFiles": ["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]},
    "FangZheng_Kaiti_SDF": {"files": ["/usr/share/fonts/truetype/arphic/ukai.ttc"], "face": 0},
    "FangZheng_Heiti_SDF": {"files": ["/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"], "face": 0,
                            "fallback": ["Mulish_Pinyin_Fixed_SDF", "FangZheng_Kaiti_SDF"]}
  },
  "default": "FangZheng_Kaiti_SDF",
  "fallback": ["FangZheng_Kaiti_SDF", "FangZheng_Heiti_SDF", "Mulish_Pinyin_Fixed_SDF"]
})";

// Empty when nothing exists, which callers read as "no file". A lone string is wrapped in a list
// and takes the same path; entries that are not strings are skipped.
std::string FirstExisting(const nlohmann::json& files, const fs::path& base) {
  if (files.is_string()) return FirstExisting(nlohmann::json::array({files}), base);
  if (!files.is_array()) return {};
  std::error_code ec;
  for (const auto& f : files) {
    if (!f.is_string()) continue;
    fs::path p = f.get<std::string>();
    if (p.is_relative()) p = base / p;
    // The error_code overload makes an unreadable path count as missing instead of throwing.
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

// "0020-007E" or a single "00E9"; false for anything else.
bool ParseRange(const std::string& text, char32_t& first, char32_t& last) {
  auto hex = [](std::string_view t, char32_t& out) {
    // Six digits give at most 0xFFFFFF, so v cannot overflow before the code point check below.
    if (t.empty() || t.size() > 6) return false;
    uint32_t v = 0;
    for (char ch : t) {
      int d = ch >= '0' && ch <= '9'   ? ch - '0'
              : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
              : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                       : -1;
      if (d < 0) return false;
      v = v * 16 + uint32_t(d);
    }
    if (v > 0x10FFFF) return false;
    out = char32_t(v);
    return true;
  };
  std::string_view t = text;
  size_t dash = t.find('-');
  // A single "00E9" sets both ends to 0xE9. With a dash, "0020-007E" gives 0x20 to 0x7E, while
  // "-007E" fails on its empty half and "1-2-3" on the second dash.
  if (dash == std::string_view::npos) return hex(t, first) && hex(t, last);
  return hex(t.substr(0, dash), first) && hex(t.substr(dash + 1), last) && first <= last;
}
}  // namespace

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

void FontLibrary::UseBuiltInTable() {
  std::string error;
  LoadTable(nlohmann::json::parse(kBuiltIn), "/", error);
  configured_ = true;
}

void FontLibrary::Configure(const fs::path& contentRoot) {
  configured_ = true;
  fs::path file = contentRoot / "fonts" / "fonts.json";
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    UseBuiltInTable();
    return;
  }
  nlohmann::json j;
  std::string error;
  // Whichever step fails fills `error`. A broken file does not keep a table loaded earlier: the
  // built-in one replaces it.
  if (!ReadJsonFile(file, j, error) || !LoadTable(j, contentRoot, error)) {
    Log::Error("[FontLibrary] " + file.string() + ": " + error + "; using the built-in fonts");
    UseBuiltInTable();
  }
}

// Everything is parsed into locals and the members are assigned only after the last check, so any
// return of false leaves the table in use untouched.
bool FontLibrary::LoadTable(const nlohmann::json& j, const fs::path& base, std::string& error) {
  if (!j.is_object() || !j.contains("fonts") || !j["fonts"].is_object()) {
    error = "expected {\"fonts\": {NAME: {\"files\": [...]}}}";
    return false;
  }
  std::map<std::string, Entry, std::less<>> fonts;
  for (auto& [name, entry] : j["fonts"].items()) {
    if (!entry.is_object()) {
      error = "font " + name + " is not an object";
      return false;
    }
    Entry e;
    // Checked here because FirstExisting answers a wrong type with an empty path, which would look
    // like a missing file.
    for (const char* key : {"files", "boldFiles"}) {
      auto it = entry.find(key);
      if (it != entry.end() && !it->is_array() && !it->is_string()) {
        error = "font " + name + ": field \"" + key + "\" must be a list of file names";
        return false;
      }
    }
    e.file = FirstExisting(entry.value("files", nlohmann::json()), base);
    e.boldFile = FirstExisting(entry.value("boldFiles", nlohmann::json()), base);
    if (auto it = entry.find("face"); it != entry.end()) {
      if (!it->is_number_integer() || !ReadNumber(*it, e.face) || e.face < 0 || e.face > 1000) {
        error = "font " + name + ": field \"face\" must be a face number from 0 to 1000";
        return false;
      }
    }
    if (auto it = entry.find("fallback"); it != entry.end()) {
      if (!it->is_array()) {
        error = "font " + name + ": field \"fallback\" must be a list of font names";
        return false;
      }
      for (auto& n : *it)
        if (n.is_string()) e.fallback.push_back(n.get<std::string>());
    }
    // The font stays in the table: its name still resolves, Face returns null for it, and FaceFor
    // goes on to the fallback order.
    if (e.file.empty()) Log::Warning("[FontLibrary] no file found for font " + name);
    fonts[name] = e;
  }
  // Choosing the default below may take fonts.begin(), so the table must hold at least one font.
  if (fonts.empty()) {
    error = "no fonts";
    return false;
  }
  std::vector<std::string> fallback;
  if (auto it = j.find("fallback"); it != j.end()) {
    if (!it->is_array()) {
      error = "field \"fallback\" must be a list of font names";
      return false;
    }
    // Runs after all fonts are read, so an order may name any of them wherever they stand in the
    // file.
    for (auto& n : *it)
      if (n.is_string() && fonts.count(n.get<std::string>()))
        fallback.push_back(n.get<std::string>());
  }
  // A face's own order keeps only names the table has.
  for (auto& [name, e] : fonts)
    std::erase_if(e.fallback, [&fonts](const std::string& n) { return !fonts.count(n); });
  std::vector<Preferred> preferred;
  if (auto it = j.find("preferred"); it != j.end()) {
    const char* shape =
        "field \"preferred\" must be a list of {\"font\": NAME, \"ranges\": [\"0020-007E\"]}";
    if (!it->is_array()) {
      error = shape;
      return false;
    }
    for (auto& p : *it) {
      if (!p.is_object() || !p.contains("font") || !p["font"].is_string() ||
          !p.contains("ranges") || !p["ranges"].is_array()) {
        error = shape;
        return false;
      }
      const std::string font = p["font"].get<std::string>();
      for (auto& r : p["ranges"]) {
        Preferred pr{font};
        // The range is parsed before the name is looked up, so a bad range rejects the table even
        // for a font it lacks.
        if (!r.is_string() || !ParseRange(r.get<std::string>(), pr.first, pr.last)) {
          error = "field \"preferred\": font " + font + " has a bad range " + r.dump();
          return false;
        }
        // A name the table lacks is skipped, as in the fallback orders.
        if (fonts.count(font)) preferred.push_back(pr);
      }
    }
  }
  std::string def;
  if (auto it = j.find("default"); it != j.end()) {
    if (!it->is_string()) {
      error = "field \"default\" must be a font name";
      return false;
    }
    def = it->get<std::string>();
  }
  // A missing or unknown default becomes the first fallback, else the first name in map order:
  // with fonts A and B and fallback [B] it is B, with no fallback A.
  if (!fonts.count(def)) def = fallback.empty() ? fonts.begin()->first : fallback.front();
  // The same table again (every display install reads it) keeps the faces and their glyphs.
  const bool same =
      fonts == fonts_ && fallback == fallback_ && preferred == preferred_ && def == default_;
  // The comparison above has to come first, since these moves empty the locals and overwrite the
  // old table.
  fonts_ = std::move(fonts);
  fallback_ = std::move(fallback);
  preferred_ = std::move(preferred);
  default_ = def;
  // Open faces are keyed by name, not by file, so under a changed table a name could go on
  // returning the old file's face.
  if (!same) CloseFaces();
  failed_.clear();
  unknown_.clear();
  return true;
}

void FontLibrary::EnsureConfigured() {
  if (configured_) return;
  if (Engine::HasCurrent())
    Configure(Engine::Current().Assets().Root());
  else
    UseBuiltInTable();
}

std::vector<std::string> FontLibrary::Names() const {
  std::vector<std::string> out;
  for (auto& [n, e] : fonts_) out.push_back(n);
  return out;
}

// The reference points at a key of fonts_ or at default_, so it must not be kept across a table
// load. An empty name takes the default silently; an unknown one is warned about once.
const std::string& FontLibrary::Resolve(std::string_view name) {
  auto it = fonts_.find(name);
  if (it != fonts_.end()) return it->first;
  if (!name.empty() && unknown_.insert(std::string(name)).second)
    Log::Warning("[FontLibrary] unknown font \"" + std::string(name) + "\"; using " + default_);
  return default_;
}

FontFace* FontLibrary::Face(std::string_view name, int pixelSize, bool bold) {
  // Matches the name as asked, before resolving, so a repeated unknown name also hits. Null
  // results are never remembered.
  for (const Recent& r : recent_)
    if (r.face && r.pixelSize == pixelSize && r.bold == bold && r.name == name) return r.face;
  EnsureConfigured();
  const std::string& resolved = Resolve(name);
  auto remember = [&](FontFace* face) {
    // Slots are reused in turn: the fifth remembered lookup overwrites the first.
    Recent& r = recent_[nextRecent_++ % std::size(recent_)];
    r.name.assign(name);
    r.pixelSize = pixelSize;
    r.bold = bold;
    r.face = face;
    return face;
  };
  auto it = faces_.find(FaceKeyView{resolved, pixelSize, bold});
  if (it != faces_.end()) return remember(it->second.get());
  auto entry = fonts_.find(resolved);
  if (entry == fonts_.end() || entry->second.file.empty()) return nullptr;
  // Without a bold file, bold opens the regular file and asks FontFace to synthesise it. The
  // table's face index belongs to the regular file, so a real bold file opens at index 0.
  bool realBold = bold && !entry->second.boldFile.empty();
  const std::string& file = realBold ? entry->second.boldFile : entry->second.file;
  std::string error;
  auto face =
      FontFace::Open(file, realBold ? 0 : entry->second.face, pixelSize, bold && !realBold, error);
  if (!face) {
    // Keyed by file, so one bad file asked for in many sizes is logged once.
    if (failed_.insert(file).second) Log::Error("[FontLibrary] " + error);
    return nullptr;
  }
  FontFace* raw = face.get();
  faces_[FaceKey{resolved, pixelSize, bold}] = std::move(face);
  return remember(raw);
}

void FontLibrary::CloseFaces() {
  // Must precede the closing, or recent_ would keep pointers to freed faces.
  ForgetRecent();
  for (auto& [key, face] : faces_)
    if (face->Pins()) retired_.push_back(std::move(face));
  faces_.clear();
  std::erase_if(retired_, [](const auto& f) { return f->Pins() == 0; });
}

void FontLibrary::SetCacheLimit(size_t bytes) {
  // Resetting trimAt_ too makes the new limit count at once instead of the threshold left by the
  // last eviction.
  limit_ = trimAt_ = bytes;
  TrimCaches();
}

size_t FontLibrary::CacheBytes() const {
  size_t n = 0;
  for (const auto& [key, face] : faces_) n += face->Bytes();
  for (const auto& face : retired_) n += face->Bytes();
  return n;
}

void FontLibrary::Evict() {
  std::erase_if(retired_, [](const auto& f) { return f->Pins() == 0; });
  // Down to three quarters of the limit, so that a full cache is not sorted at every layout.
  const size_t target = limit_ / 4 * 3;
  // Retired faces without pins are already gone, so they do not push out live glyphs. With a 32
  // MiB limit the target is 24 MiB.
  size_t bytes = CacheBytes();
  if (bytes > target) {
    // What can go, oldest first: glyphs nobody pins, and faces nobody pins (their own share).
    struct Cold {
      uint64_t lastUse;
      size_t bytes;
    };
    std::vector<Cold> cold;
    for (const auto& [key, face] : faces_) {
      face->ForEachUnpinned([&cold](uint64_t t, size_t b) { cold.push_back({t, b}); });
      if (!face->Pins()) {
        size_t glyphs = 0;
        face->ForEachUnpinned([&glyphs](uint64_t, size_t b) { glyphs += b; });
        // The face's own share leaves out its glyphs, which were listed separately, so no byte is
        // counted twice.
        cold.push_back({face->LastUse(), face->Bytes() - glyphs});
      }
    }
    std::sort(cold.begin(), cold.end(),
              [](const Cold& a, const Cold& b) { return a.lastUse < b.lastUse; });
    // Everything last used before `before` goes.
    uint64_t before = 0;
    size_t freed = 0;
    for (const Cold& c : cold) {
      if (bytes - freed <= target) break;
      freed += c.bytes;
      // The + 1 takes this entry in under the strict comparisons below, along with others of the
      // same age. With 40 bytes held, a target of 27 and entries of 10 at time 5, then 4 and 6 at
      // time 7, the loop stops at 26 with `before` 8, and both entries of time 7 go.
      before = c.lastUse + 1;
    }
    ForgetRecent();
    for (auto it = faces_.begin(); it != faces_.end();) {
      FontFace& face = *it->second;
      if (!face.Pins() && face.LastUse() < before) {
        it = faces_.erase(it);
        continue;
      }
      face.DropGlyphsBefore(before);
      ++it;
    }
    // Counted again, because ties can free more than the loop added up.
    bytes = CacheBytes();
  }
  // Faces opened outside the library count in the live bytes but are not this cache's. Held
  // above the limit by pins, the next look waits for some growth.
  const size_t others = FontFace::LiveBytes() - std::min(FontFace::LiveBytes(), bytes);
  // With a 32 MiB limit and 2 MiB of outside faces, a cache trimmed to 24 is looked at again past
  // 34 MiB; one held at 30 by pins, past 2 + 38 = 40.
  trimAt_ = others + (bytes <= target ? limit_ : std::max(limit_, bytes + limit_ / 4));
}

std::string_view FontLibrary::PreferredFor(char32_t c) const {
  for (const auto& p : preferred_)
    if (c >= p.first && c <= p.last) return p.font;
  return {};
}

FontFace* FontLibrary::FaceFor(char32_t c, std::string_view name, int pixelSize, bool bold) {
  // Needed before PreferredFor, which reads the table without loading it.
  EnsureConfigured();
  if (std::string_view preferred = PreferredFor(c); !preferred.empty()) {
    FontFace* p = Face(preferred, pixelSize, bold);
    if (p && p->CanDraw(c)) return p;
  }
  FontFace* first = Face(name, pixelSize, bold);
  if (first && first->CanDraw(c)) return first;
  // The face's own order when it has one (a sans text falls back to a sans face), else the table's.
  auto entry = fonts_.find(Resolve(name));
  // A font's own order replaces the table's and is not extended by it: when none of its fonts can
  // draw `c`, the result is null.
  const auto& order =
      entry != fonts_.end() && !entry->second.fallback.empty() ? entry->second.fallback : fallback_;
  for (const auto& n : order) {
    FontFace* f = Face(n, pixelSize, bold);
    // `first` has already failed for this character, so an order that names it again skips it.
    if (f && f != first && f->CanDraw(c)) return f;
  }
  return nullptr;
}

}  // namespace engine
