/*
 * Converts JSON values into the typed fields of a content record and refuses input of the wrong
 * kind. Each Read overload checks the JSON kind before converting, and reports a bad value through
 * Fail, whose false result it passes on. Finish runs once the fields are declared and rejects keys
 * that nobody declared. An asset that can't be found is milder than a bad value: it is logged, the
 * pointer stays null and reading goes on.
 */
#include "data/ContentReader.h"

#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"

namespace zuvo {

namespace {
// Needs exactly n numbers, so a shorter or longer array is refused. A bad element can leave out
// partly written, which is why the callers pass a local array and copy it only on success.
bool ReadFloats(const nlohmann::json& j, float* out, size_t n) {
  if (!j.is_array() || j.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

// Gives 0 to 15 for a digit in either case ('b' and 'B' both give 11), or -1 for other characters.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

ContentReader::ContentReader(const nlohmann::json& object, std::string path, std::string& error,
                             std::string record)
    : object_(object), path_(std::move(path)), error_(error), record_(std::move(record)) {}

// Keeps only the first error, so later failures can't hide the original cause. The result is false
// every time, which lets callers write "return Fail(...)". An empty position is shown as
// "(record)".
bool ContentReader::Fail(const std::string& at, const std::string& what) {
  if (error_.empty()) error_ = "field " + (at.empty() ? std::string("(record)") : at) + ": " + what;
  return false;
}

// An earlier error wins over the checks here. Names must match exactly: with only "clipPaths"
// declared, a key "clipPath" fails the record instead of being silently ignored.
bool ContentReader::Finish() {
  if (Failed()) return false;
  if (!object_.is_object()) return Fail(path_, "expected an object");
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    bool known = false;
    for (const auto& d : declared_)
      if (d == it.key()) {
        known = true;
        break;
      }
    if (!known) return Fail(Join(it.key()), "unknown field of " + record_);
  }
  return true;
}

// Only warns and leaves error_ alone, so a record with a missing asset still loads.
void ContentReader::Missing(const std::string& at, const std::string& kind,
                            const std::string& path) const {
  engine::Log::Warning("[ContentReader] " + record_ + " field " + at + ": no " + kind + " at " +
                       path + "; left empty");
}

bool ContentReader::Read(const nlohmann::json& j, std::u16string& out, const std::string& at) {
  if (!j.is_string()) return Fail(at, "expected a text");
  out = engine::ToUtf16(j.get_ref<const std::string&>());
  return true;
}

bool ContentReader::Read(const nlohmann::json& j, int32_t& out, const std::string& at) {
  // A number written with a fraction, such as 3.0, is a float to the JSON library and is refused.
  if (j.is_number_integer()) {
    int64_t v = j.get<int64_t>();
    // Compared while still 64 bits wide, because narrowing first would lose the overflow:
    // 2147483648 is one above the largest int32_t and fails here.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
      return Fail(at, "integer out of range");
    out = static_cast<int32_t>(v);
    return true;
  }
  return Fail(at, "expected an integer");
}

bool ContentReader::Read(const nlohmann::json& j, float& out, const std::string& at) {
  // Whole numbers pass too, so 3 is read as 3.0.
  if (!j.is_number()) return Fail(at, "expected a number");
  double v = j.get<double>();
  if (!std::isfinite(v)) return Fail(at, "expected a finite number");
  out = static_cast<float>(v);
  return true;
}

bool ContentReader::Read(const nlohmann::json& j, bool& out, const std::string& at) {
  if (!j.is_boolean()) return Fail(at, "expected true or false");
  out = j.get<bool>();
  return true;
}

bool ContentReader::Read(const nlohmann::json& j, engine::Vec2& out, const std::string& at) {
  float v[2];
  if (!ReadFloats(j, v, 2)) return Fail(at, "expected [x, y]");
  out = {v[0], v[1]};
  return true;
}

bool ContentReader::Read(const nlohmann::json& j, engine::Vec3& out, const std::string& at) {
  float v[3];
  if (!ReadFloats(j, v, 3)) return Fail(at, "expected [x, y, z]");
  out = {v[0], v[1], v[2]};
  return true;
}

bool ContentReader::Read(const nlohmann::json& j, engine::Vec4& out, const std::string& at) {
  float v[4];
  if (!ReadFloats(j, v, 4)) return Fail(at, "expected [x, y, z, w]");
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool ContentReader::Read(const nlohmann::json& j, engine::Color& out, const std::string& at) {
  if (!j.is_string()) return Fail(at, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
  const std::string& s = j.get_ref<const std::string&>();
  if (s.size() != 7 && s.size() != 9) return Fail(at, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
  if (s[0] != '#') return Fail(at, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
  // Alpha starts at 1, so the six-digit form gives an opaque colour.
  float c[4] = {0, 0, 0, 1};
  // One round per pair of digits: three for "#RRGGBB", four with alpha. For "#FF8000", k = 1 reads
  // characters 3 and 4, "80", which is 8 * 16 + 0 = 128 and gives 128 / 255, about 0.5, for green.
  for (size_t k = 0; k < (s.size() - 1) / 2; ++k) {
    int hi = HexDigit(s[1 + 2 * k]), lo = HexDigit(s[2 + 2 * k]);
    if (hi < 0 || lo < 0) return Fail(at, "not a hexadecimal colour");
    c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

bool ContentReader::Read(const nlohmann::json& j, std::shared_ptr<engine::Sprite>& out,
                         const std::string& at) {
  if (!j.is_string()) return Fail(at, "expected a sprite path");
  const std::string& key = j.get_ref<const std::string&>();
  // Cleared first, so a sprite held from before can't survive an empty path or a failed lookup.
  out.reset();
  // An empty path means no sprite and is valid. With no engine running the field also stays null,
  // without a warning.
  if (key.empty() || !engine::Engine::HasCurrent()) return true;
  out = engine::Sprite::Find(engine::Engine::Current().Assets(), key);
  if (!out) Missing(at, "sprite", key);
  return true;
}

bool ContentReader::Read(const nlohmann::json& j, std::shared_ptr<engine::AudioClip>& out,
                         const std::string& at) {
  if (!j.is_string()) return Fail(at, "expected an audio clip path");
  const std::string& key = j.get_ref<const std::string&>();
  out.reset();
  if (key.empty() || !engine::Engine::HasCurrent()) return true;
  // The clip is loaded while the record is being read, unlike a ContentAssetRef, which waits until
  // it is used.
  out = engine::Engine::Current().Assets().Load<engine::AudioClip>(std::string_view(key));
  if (!out) Missing(at, "audio clip", key);
  return true;
}

bool ContentReader::Read(const nlohmann::json& j, std::shared_ptr<engine::Template>& out,
                         const std::string& at) {
  if (!j.is_string()) return Fail(at, "expected a template path");
  const std::string& key = j.get_ref<const std::string&>();
  out.reset();
  if (key.empty() || !engine::Engine::HasCurrent()) return true;
  // Follows the same rule as sprites and clips: a template that isn't found leaves null and a
  // warning, not an error.
  out = engine::Engine::Current().Assets().Load<engine::Template>(std::string_view(key));
  if (!out) Missing(at, "template", key);
  return true;
}

bool ContentReader::Read(const nlohmann::json& j, ContentAssetRef& out, const std::string& at) {
  if (!j.is_string()) return Fail(at, "expected an asset path");
  const std::string& key = j.get_ref<const std::string&>();
  // The path is checked here though nothing is loaded yet, and a refused path fails the whole
  // record. Whether the asset exists isn't tested, so a wrong name shows up only when the
  // reference is used.
  if (!key.empty() && !engine::Assets::IsSafePath(key))
    return Fail(at, "asset path outside the content root");
  out = ContentAssetRef(key);
  return true;
}

}  // namespace zuvo
