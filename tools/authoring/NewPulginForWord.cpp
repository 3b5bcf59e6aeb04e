#include "tools/authoring/NewPulginForWord.h"

#include "core/HZuvo.h"
#include "data/DataWordBase.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/TextMesh.h"

namespace zuvo::tools {

std::shared_ptr<DataWordBase> NewPulginForWord::Asset() const {
  return std::dynamic_pointer_cast<DataWordBase>(CurrentFont);
}

void NewPulginForWord::DropCharacter(const std::u16string& character) {
  if (character.empty()) return;
  std::shared_ptr<DataWordBase> asset = HZuvo::Me().GetSOByWord(character);
  if (!asset) {
    engine::Log::Warning(u"[NewPulginForWord] 找不到字资源：" + character);
    return;
  }
  CurrentFont = asset;
}

std::u16string NewPulginForWord::PrefabNames() const {
  std::u16string out;
  for (const auto& ref : AllPrefabsName) {
    if (!out.empty()) out += u"、";
    const std::string& path = ref.Path();
    const size_t slash = path.rfind('/');
    out += ref.IsNone() ? u"无" : engine::ToUtf16(slash == std::string::npos ? path : path.substr(slash + 1));
  }
  return out;
}

void NewPulginForWord::Update() {
  // 1. The fruit tool's snapshot.
  AllPrefabsName = templateSnapshot ? templateSnapshot() : std::vector<ContentAssetRef>{};
  // 2. Nothing else without a current asset.
  std::shared_ptr<DataWordBase> asset = Asset();
  if (!asset) return;
  // 3. Another asset dropped in: the scale and everything built go.
  const std::u16string name = asset->Name();
  if (_beforeFont.empty()) {
    _beforeFont = name;
  } else if (_beforeFont != name) {
    CurrentScale.clear();
    _beforeFont.clear();
    if (dropTemplateSnapshot) dropTemplateSnapshot();
    for (const auto& remove : removeBuilt)
      if (remove) remove();
  }
  // 4. The label shows the asset's name.
  if (engine::TextMesh* text = label.Get(); text && text->text != name) text->text = name;
}

}  // namespace zuvo::tools
