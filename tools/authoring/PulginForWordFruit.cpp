/*
 * Builds a word's strokes and their fruit pictures under a canvas from the slots and tables of its
 * asset, then writes the places the pictures have been moved to back into that asset. CreatFruit
 * checks the tables, fills empty slots, removes the previous pieces, instantiates the strokes and
 * colours them; FruitDataApply reads those pieces back and saves. The two meet in Fruit and
 * placeholder_, parallel lists whose index is also the slot index in the asset's tables, so an
 * apply must follow a build from the same asset. Slot decides whether a slot holds a group
 * spanning several strokes or a single stroke template, and both halves rely on its answer.
 */
#include "tools/authoring/PulginForWordFruit.h"

#include <algorithm>
#include <string>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/DataWordBase.h"
#include "data/DataWordStrokeConfig.h"
#include "data/UserType.h"
#include "data/WordGroupScreens.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ui/Text.h"
#include "tools/authoring/ConfigResourcesManager.h"
#include "tools/authoring/WordFruitParts.h"

namespace zuvo::tools {

namespace {

constexpr std::u16string_view kFruitToolLog = u"[PulginForWordFruit] ";

std::u16string FruitToolNumber(size_t n) {
  return engine::ToUtf16(std::to_string(n));
}

// A TextMesh wins over a UI Text, and a label with neither is left as it is.
void FruitToolLabel(engine::GameObject& label, const std::u16string& text) {
  if (auto* mesh = label.GetComponentInChildren<engine::TextMesh>(true)) {
    mesh->SetText(text);
  } else if (auto* ui = label.GetComponentInChildren<engine::Text>(true)) {
    ui->text = text;
  }
}

// Removes the objects now; one already gone with an ancestor of the list is passed over.
void FruitToolDestroyAll(const std::vector<engine::GameObject*>& objects) {
  // Refs are taken for the whole list before the first removal, because a raw pointer to a child
  // would dangle once its parent is destroyed.
  std::vector<engine::Ref<engine::GameObject>> held(objects.begin(), objects.end());
  for (auto& ref : held)
    if (engine::GameObject* g = ref.Get()) engine::DestroyImmediate(g);
}

void FruitToolRemove(PulginForWordFruit::Objects& list) {
  for (auto& ref : list)
    if (engine::GameObject* g = ref.Get()) engine::DestroyImmediate(g);
  list.clear();
}

}  // namespace

// Resolves a slot through a cache keyed by its path. At most one of group and stroke is set; both
// stay null for an empty slot, without a current engine, or when nothing loads.
const PulginForWordFruit::SlotContent& PulginForWordFruit::Slot(const ContentAssetRef& slot) {
  static const SlotContent kNothing;
  if (slot.IsNone() || !engine::Engine::HasCurrent()) return kNothing;
  // The entry is inserted before loading, so a path that fails to load is remembered as empty and
  // not tried again while the entry exists.
  auto [at, added] = slots_.try_emplace(slot.Path());
  if (!added) return at->second;
  // A template file ends in ".prefab.json"; any other record there is read as a stroke group.
  if (!engine::Engine::Current().Assets().Exists(slot.Path(), {".prefab.json"}) &&
      slot.Is<DataWordStrokeConfig>())
    at->second.group = slot.Get<DataWordStrokeConfig>();
  if (!at->second.group) at->second.stroke = slot.Get<engine::Template>();
  return at->second;
}

void PulginForWordFruit::Init() {
  canvas = WordFruitCanvas();
}

void PulginForWordFruit::GetOrderOfStroke(const DataWordBase& asset) {
  strokePrefab = WordFruitStrokeNames(asset);
}

// Fills empty slots with the template path built from the stroke name at the same index, so
// GetOrderOfStroke must have run for this asset. It changes the asset in memory only; saving is
// left to FruitDataApply.
void PulginForWordFruit::GetArrayPreFab(DataWordBase& asset) {
  auto& slots = asset.GOSOForStroke;
  if (slots.empty()) {
    engine::Log::Error(std::u16string(kFruitToolLog) + u"检查预制体数组");
    return;
  }
  // Slots spanned by a group stay empty on purpose. A group of 3 strokes in slot 2 covers slots 2,
  // 3 and 4; filling 3 or 4 would name a second source for a stroke the group already supplies.
  std::vector<bool> covered(slots.size(), false);
  for (size_t i = 0; i < slots.size(); ++i) {
    if (auto group = Slot(slots[i]).group) {
      const size_t n = std::max<size_t>(group->strokes.size(), 1);
      for (size_t k = i; k < slots.size() && k < i + n; ++k) covered[k] = true;
    }
  }
  for (size_t i = 0; i < slots.size() && i < strokePrefab.size(); ++i) {
    if (!slots[i].IsNone() || covered[i]) continue;
    const std::u16string path = std::u16string(AllConst::Path_FruitPrefab) + strokePrefab[i];
    // The load only tests that the template exists. A slot whose template is missing stays empty
    // and becomes a placeholder in CreatFruit.
    if (HZuvo::Me().MyLoad<engine::Template>(path, UserType::CurrentWord))
      slots[i] = ContentAssetRef(engine::ToUtf8(path));
  }
}

// Stands in for a stroke without a template, so the strokes after it keep their index in Fruit.
// ConfigStrokeTran must reach `slot`, which CreatFruit checks before building.
engine::GameObject* PulginForWordFruit::Placeholder(const DataWordBase& asset, size_t slot,
                                                    engine::GameObject* parent) {
  const std::u16string name = slot < strokePrefab.size() ? strokePrefab[slot] : u"";
  engine::Log::Warning(std::u16string(kFruitToolLog) + asset.Name() + u"第" +
                       FruitToolNumber(slot + 1) + u"笔没有水果笔画模板（" + name +
                       u"），放空笔画");
  engine::GameObject* empty = engine::GameObject::Create(name, parent);
  empty->SetLocalPosition(asset.ConfigStrokeTran[slot].LocalPosition);
  return empty;
}

// Returns nullopt when the asset is null, has no slots or has tables that don't fit them; the
// pieces of the previous build then stay. A finished build returns the fruits of the last single
// stroke that had a saved row, which may be an empty list; strokes from groups don't count towards
// it.
std::optional<PulginForWordFruit::Objects> PulginForWordFruit::CreatFruit(
    DataWordBase* asset, const engine::GameObject* label, const engine::GameObject* fruitModel) {
  Init();
  if (!asset) return std::nullopt;
  if (asset->GOSOForStroke.empty()) {
    engine::Log::Error(std::u16string(kFruitToolLog) + u"分组指针为0");
    return std::nullopt;
  }
  GetOrderOfStroke(*asset);
  const size_t slots = asset->GOSOForStroke.size();
  // The loops below index all three tables by slot without further checks. Names must match the
  // slots exactly, while the two place tables may be longer.
  if (strokePrefab.size() != slots || asset->ConfigStrokeTran.size() < slots ||
      asset->ConfigFruitTran.size() < slots) {
    engine::Log::Error(std::u16string(kFruitToolLog) + u"笔画配置表缺失：" + asset->Name() +
                       u" 槽" + FruitToolNumber(slots) + u"，笔画名" +
                       FruitToolNumber(strokePrefab.size()) + u"，白笔画位置" +
                       FruitToolNumber(asset->ConfigStrokeTran.size()) + u"，水果行" +
                       FruitToolNumber(asset->ConfigFruitTran.size()));
    return std::nullopt;
  }
  GetArrayPreFab(*asset);
  DelFruitStroke();

  engine::GameObject* parent = canvas.Get();
  std::vector<engine::GameObject*> last;
  // Each pass handles one slot or a whole group, and adds exactly one entry to Fruit and
  // placeholder_ for each slot it consumes.
  for (size_t b = 0; b < slots;) {
    const ContentAssetRef& slot = asset->GOSOForStroke[b];
    if (auto group = Slot(slot).group) {
      engine::GameObject* box =
          engine::GameObject::Create(group->Name(), parent);
      box->SetLocalScale({1, 1, 1});
      box->SetLocalPosition({0, 0, 0});
      Compent.emplace_back(box);
      // A group running past the last slot is cut: with 7 slots, a group of 4 strokes at slot 5
      // builds only 2.
      const size_t m = std::min(slots - b, group->strokes.size());
      // A group without strokes still takes up its own slot; without this step b would not advance
      // and the loop would not end.
      if (m == 0) {
        Fruit.emplace_back(Placeholder(*asset, b, box));
        placeholder_.push_back(true);
        ++b;
        continue;
      }
      for (size_t i = 0; i < m; ++i) {
        const StrokeConfigEntry& entry = group->strokes[i];
        engine::GameObject* made = entry.storke && entry.storke->Root()
                                       ? engine::Instantiate(entry.storke->Root(), box)
                                       : nullptr;
        if (!made) {
          Fruit.emplace_back(Placeholder(*asset, b + i, box));
          placeholder_.push_back(true);
          continue;
        }
        const ConfigFruit& row = asset->ConfigFruitTran[b + i];
        // The asset's saved row takes precedence over the group's own layout, and the plain stroke
        // position is used only when both are empty.
        if (!row.fruitConfigTrans.empty()) {
          CreatAllFruit(made, row, label, fruitModel);
        } else if (!entry.ConfigFruitTran.empty()) {
          // The group's own layout: the first place of each of its fruits, unnumbered.
          const auto own = WordFruitSpriteBearers(*made);
          if (!own.empty()) {
            for (const ConfigFruit& fruit : entry.ConfigFruitTran) {
              if (fruit.fruitConfigTrans.empty()) continue;
              engine::GameObject* copy = engine::Instantiate(own.front(), made);
              if (!copy) continue;
              copy->SetPosition(fruit.fruitConfigTrans.front().LocalPosition);
              copy->SetLocalScale(fruit.fruitConfigTrans.front().LocalScale);
            }
            // The originals go only after the copying, since the first of them is the model for
            // the copies.
            FruitToolDestroyAll(own);
          }
        } else {
          made->SetLocalPosition(asset->ConfigStrokeTran[b + i].LocalPosition);
        }
        Fruit.emplace_back(made);
        placeholder_.push_back(false);
      }
      b += m;
      continue;
    }
    const std::shared_ptr<engine::Template>& stroke = Slot(slot).stroke;
    engine::GameObject* made =
        stroke && stroke->Root() ? engine::Instantiate(stroke->Root(), parent) : nullptr;
    if (!made) {
      Fruit.emplace_back(Placeholder(*asset, b, parent));
      placeholder_.push_back(true);
      ++b;
      continue;
    }
    // The stroke is placed before its fruits are made. They are set with SetPosition rather than
    // relative to the stroke, so moving the stroke afterwards would carry them away from their
    // saved places.
    made->SetLocalPosition(asset->ConfigStrokeTran[b].LocalPosition);
    const ConfigFruit& row = asset->ConfigFruitTran[b];
    if (!row.fruitConfigTrans.empty()) last = CreatAllFruit(made, row, label, fruitModel);
    Fruit.emplace_back(made);
    placeholder_.push_back(false);
    ++b;
  }
  // Colouring waits until all strokes exist, because it finds a stroke's screen group from its
  // index in Fruit.
  SetFruitSprite(*asset);
  return Objects(last.begin(), last.end());
}

// Replaces the stroke's own pictures with one copy for each place in the row, named "0", "1" and
// so on, with the label showing the same number. The first own picture is the model, and
// fruitModel serves only a stroke that has none; with neither, the stroke is left unchanged and
// the result is empty.
std::vector<engine::GameObject*> PulginForWordFruit::CreatAllFruit(
    engine::GameObject* stroke, const ConfigFruit& row, const engine::GameObject* label,
    const engine::GameObject* fruitModel) {
  std::vector<engine::GameObject*> made;
  if (!stroke) return made;
  // Collected before any copy is made, so the removal at the end takes only the originals.
  const std::vector<engine::GameObject*> own = WordFruitSpriteBearers(*stroke);
  const engine::GameObject* model = own.empty() ? fruitModel : own.front();
  if (!model) {
    engine::Log::Warning(std::u16string(kFruitToolLog) + stroke->Name() + u"没有水果图，不摆水果");
    return made;
  }
  for (size_t n = 0; n < row.fruitConfigTrans.size(); ++n) {
    engine::GameObject* copy = engine::Instantiate(model, stroke);
    if (!copy) continue;
    copy->SetPosition(row.fruitConfigTrans[n].LocalPosition);
    copy->SetLocalScale(row.fruitConfigTrans[n].LocalScale);
    copy->SetName(FruitToolNumber(n));
    if (model == fruitModel) copy->SetActive(true);
    if (label) {
      if (engine::GameObject* tag = engine::Instantiate(label, copy)) {
        tag->SetActive(true);
        tag->SetName(u"序号");
        FruitToolLabel(*tag, FruitToolNumber(n));
      }
    }
    made.push_back(copy);
  }
  FruitToolDestroyAll(own);
  return made;
}

// Writes the current pictures into the asset's rows, clears the rows of slots whose content has
// changed since the last apply, and saves.
void PulginForWordFruit::FruitDataApply(const std::shared_ptr<DataWordBase>& asset) {
  if (!asset) return;
  for (size_t i = 0; i < Fruit.size() && i < asset->ConfigFruitTran.size(); ++i) {
    engine::GameObject* stroke = Fruit[i].Get();
    // A removed stroke or a placeholder has no pictures to read, so its saved row is kept instead
    // of being overwritten with an empty one.
    if (!stroke || (i < placeholder_.size() && placeholder_[i])) continue;
    // The row is rebuilt from nothing, so pictures the author deleted drop out and duplicated ones
    // are added.
    ConfigFruit row;
    for (const WordFruitPicture& p : WordFruitPictures(*stroke)) {
      ConfigTran place;
      // Position is read here because building uses SetPosition; switching only one side to local
      // coordinates would shift the fruits on each round trip.
      place.LocalPosition = p.object->Position();
      place.LocalScale = p.object->LocalScale();
      row.fruitConfigTrans.push_back(place);
    }
    asset->ConfigFruitTran[i] = std::move(row);
  }
  auto& slots = asset->GOSOForStroke;
  if (slots.empty()) {
    HZuvoExtension::Zuvo_Save(asset);
    return;
  }
  // Comparison needs an earlier apply with the same number of slots. It runs after the rows are
  // written, so a changed slot loses even the places just read. If slot 2 now holds a group of 3
  // strokes, rows 2, 3 and 4 are cleared; a slot that became empty keeps its row.
  if (snapshot_ && snapshot_->size() == slots.size()) {
    for (size_t i = 0; i < slots.size(); ++i) {
      if ((*snapshot_)[i].Path() == slots[i].Path()) continue;
      if (auto group = Slot(slots[i]).group) {
        for (size_t k = i; k < i + group->strokes.size() && k < asset->ConfigFruitTran.size(); ++k)
          asset->ConfigFruitTran[k].fruitConfigTrans.clear();
      } else if (!slots[i].IsNone() && i < asset->ConfigFruitTran.size()) {
        asset->ConfigFruitTran[i].fruitConfigTrans.clear();
      }
    }
  }
  snapshot_ = slots;
  HZuvoExtension::Zuvo_Save(asset);
}

// Single strokes hang directly under the canvas and group strokes under a box in Compent, so both
// lists must be emptied. placeholder_ is cleared with them to stay parallel to Fruit.
void PulginForWordFruit::DelFruitStroke() {
  FruitToolRemove(Fruit);
  FruitToolRemove(Compent);
  placeholder_.clear();
}

std::vector<int> PulginForWordFruit::GetAllScreenIntList(const DataWordBase& asset) const {
  return WordGroupScreens(asset.WordGroup, static_cast<int>(asset.ConfigStrokeTran.size()));
}

// Gives the active pictures of each stroke the sprite of its screen group; inactive ones keep
// theirs. whiteGroup is refreshed even when there is no colour source.
void PulginForWordFruit::SetFruitSprite(const DataWordBase& asset) {
  whiteGroup = GetAllScreenIntList(asset);
  ConfigResourcesManager* colours = ConfigResourcesManager::Instance();
  if (!colours) {
    engine::Log::Warning(std::u16string(kFruitToolLog) + u"场景里没有ConfigResourcesManager，水果不上色");
    return;
  }
  size_t group = 0;
  std::shared_ptr<engine::Sprite> sprite = colours->GetCurKindSprite(0, 4);
  for (size_t k = 0; k < Fruit.size(); ++k) {
    // Each whiteGroup value is the index just past its group's last stroke. With {3, 5}, strokes 0
    // to 2 are group 0, strokes 3 and 4 group 1, and later ones group 2. A loop is needed because
    // a group without strokes repeats the previous end and has to be stepped over.
    while (group < whiteGroup.size() && static_cast<int>(k) >= whiteGroup[group]) {
      ++group;
      // The seventh group and those after it get no picture.
      sprite = group < 6 ? colours->GetCurKindSprite(static_cast<int>(group), 4) : nullptr;
    }
    engine::GameObject* stroke = Fruit[k].Get();
    if (!stroke) continue;
    for (const WordFruitPicture& p : WordFruitPictures(*stroke))
      if (p.object->ActiveInHierarchy()) p.Set(sprite);
  }
}

}  // namespace zuvo::tools
