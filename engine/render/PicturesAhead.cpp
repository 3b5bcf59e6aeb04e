#include "engine/render/PicturesAhead.h"

#include <future>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Pictures.h"
#include "engine/render/SdlLibrary.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxBytes = size_t(96) << 20;

struct Offer {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<Bitmap>, std::less<>> pictures;
  size_t bytes = 0;
};

Offer& TheOffer() {
  static Offer offer;
  return offer;
}

std::string KeyOf(const fs::path& file) {
  return file.lexically_normal().string();
}

size_t BytesOf(const Bitmap& b) {
  return size_t(b.Width()) * size_t(b.Height()) * 4;
}

// The pictures pack's table, read once per content root on the loader's side.
std::shared_ptr<const PictureTable> TableFor(const fs::path& root) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const PictureTable>> tables;
  std::lock_guard lock(mutex);
  auto [it, fresh] = tables.try_emplace(root.string());
  if (fresh) {
    nlohmann::json j;
    std::string error;
    auto table = std::make_shared<PictureTable>();
    if (ReadJsonFile(root / (std::string(Pictures::kTable) + ".json"), j, error) &&
        table->ReadJson(j, error))
      it->second = table;
  }
  return it->second;
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The picture a sheet file names, or empty.
fs::path SheetPicture(const fs::path& sheet) {
  if (!IsFile(sheet)) return {};
  nlohmann::json j;
  std::string error;
  if (!ReadJsonFile(sheet, j, error) || !j.is_object()) return {};
  std::string stem = sheet.filename().string();
  std::string image = stem.substr(0, stem.size() - std::string(".sheet.json").size()) + ".png";
  if (auto it = j.find("image"); it != j.end()) {
    if (!it->is_string()) return {};
    image = it->get<std::string>();
  }
  if (!Assets::IsSafePath(image)) return {};
  fs::path picture = sheet.parent_path() / image;
  return IsFile(picture) ? picture : fs::path();
}

// The picture file a sprite field reading `key` would decode, or empty. `sheets` keeps each
// sheet's picture once read (a scene names many sprites of one sheet).
fs::path PictureFileOf(const fs::path& root, std::string key,
                       std::map<std::string, fs::path>& sheets) {
  if (Pictures::IsPictureKey(key)) {
    auto table = TableFor(root);
    key = table ? Pictures::SpriteKeyOf(*table, key) : std::string();
    if (key.empty()) return {};
  }
  if (auto hash = key.find('#'); hash != std::string::npos) {
    auto [known, fresh] = sheets.try_emplace(key.substr(0, hash));
    if (fresh) known->second = SheetPicture(root / (known->first + ".sheet.json"));
    return known->second;
  }
  for (const char* ext : {".png", ".jpg", ".jpeg"}) {
    fs::path picture = root / (key + ext);
    if (IsFile(picture)) return picture;
  }
  return {};
}

void Strings(const nlohmann::json& j, std::set<std::string>& out) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (!s.empty() && s.size() < 256 && Assets::IsSafePath(s)) out.insert(s);
  } else if (j.is_array() || j.is_object()) {
    for (const auto& e : j) Strings(e, out);
  }
}

// Gives back, when dropped, the pictures its decode put on offer that nobody took.
struct Token {
  std::vector<std::pair<std::string, std::weak_ptr<Bitmap>>> offered;
  ~Token() {
    Offer& offer = TheOffer();
    std::lock_guard lock(offer.mutex);
    for (auto& [key, weak] : offered) {
      auto it = offer.pictures.find(key);
      if (it != offer.pictures.end() && it->second == weak.lock()) {
        offer.bytes -= BytesOf(*it->second);
        offer.pictures.erase(it);
      }
    }
  }
};

}  // namespace

void PicturesAhead::Install() {
  static std::once_flag once;
  std::call_once(once, [] {
    SdlLibrary::EnsureImage();  // on this thread, before any loader thread decodes
    SceneManager::SetAheadWork(&PicturesAhead::Decode);
  });
}

std::shared_ptr<void> PicturesAhead::Decode(const nlohmann::json& document, const fs::path& root,
                                            const std::vector<std::string>& aheadAssets) {
  std::set<std::string> strings;
  Strings(document, strings);
  // The strings of the template at `name`, if there is one.
  auto templateStrings = [&](const std::string& name, std::set<std::string>& out) {
    if (!Assets::IsSafePath(name)) return false;
    nlohmann::json templ;
    std::string error;
    const fs::path file = root / (name + ".prefab.json");
    if (!IsFile(file) || !ReadJsonFile(file, templ, error)) return false;
    Strings(templ, out);
    return true;
  };
  // Templates a scene's components load by a path in code while the scene is built: the scene
  // names them in "aheadTemplates" so their pictures are decoded here too.
  const auto ahead = document.is_object() ? document.find("aheadTemplates") : document.end();
  if (ahead != document.end() && ahead->is_array())
    for (const auto& name : *ahead)
      if (name.is_string()) templateStrings(name.get<std::string>(), strings);
  // The caller's: a template, a data asset whose strings name templates, or a picture.
  for (const auto& name : aheadAssets) {
    if (templateStrings(name, strings) || !Assets::IsSafePath(name)) continue;
    nlohmann::json data;
    std::string error;
    const fs::path file = root / (name + ".json");
    if (!IsFile(file) || !ReadJsonFile(file, data, error)) {
      strings.insert(name);
      continue;
    }
    std::set<std::string> named;
    Strings(data, named);
    for (const auto& s : named)
      if (!templateStrings(s, strings)) strings.insert(s);
  }
  std::set<std::string> files;
  std::map<std::string, fs::path> sheets;
  for (const auto& s : strings)
    if (fs::path file = PictureFileOf(root, s, sheets); !file.empty()) files.insert(KeyOf(file));
  auto token = std::make_shared<Token>();
  Offer& offer = TheOffer();
  for (const auto& file : files) {
    {
      std::lock_guard lock(offer.mutex);
      if (offer.pictures.count(file) || offer.bytes >= kMaxBytes) continue;
    }
    // Read already (the screen drew it, or took it from an earlier decode): nothing to offer.
    if (Bitmap::InUse(file)) continue;
    std::string error;
    auto bitmap = Bitmap::Decode(file, error);
    if (!bitmap) continue;  // the build that asks for it reports why
    std::lock_guard lock(offer.mutex);
    if (offer.bytes + BytesOf(*bitmap) > kMaxBytes || Bitmap::InUse(file) ||
        !offer.pictures.emplace(file, bitmap).second)
      continue;
    offer.bytes += BytesOf(*bitmap);
    token->offered.emplace_back(file, bitmap);
  }
  return token;
}

std::shared_ptr<void> PicturesAhead::DecodeInBackground(const fs::path& root,
                                                        std::vector<std::string> assets) {
  // The decode's token, made on its thread; the handle waits for it, then drops it with itself.
  struct Handle {
    std::future<std::shared_ptr<void>> decode;
    ~Handle() {
      if (decode.valid()) decode.wait();
    }
  };
  auto handle = std::make_shared<Handle>();
  handle->decode = std::async(std::launch::async, [root, assets = std::move(assets)] {
    return Decode(nlohmann::json::object(), root, assets);
  });
  return handle;
}

std::shared_ptr<Bitmap> PicturesAhead::Take(const fs::path& file) {
  Offer& offer = TheOffer();
  std::lock_guard lock(offer.mutex);
  if (offer.pictures.empty()) return nullptr;
  auto it = offer.pictures.find(KeyOf(file));
  if (it == offer.pictures.end()) return nullptr;
  auto bitmap = std::move(it->second);
  offer.bytes -= BytesOf(*bitmap);
  offer.pictures.erase(it);
  return bitmap;
}

size_t PicturesAhead::OnOffer() {
  Offer& offer = TheOffer();
  std::lock_guard lock(offer.mutex);
  return offer.pictures.size();
}

}  // namespace engine
