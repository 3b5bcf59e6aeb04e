/*
 * Fills the bag's entries from dictSaveIntoPrefs, folds the panel in and out and switches its
 * tabs. Awake loads the picture table before ShowValuesOnBag, which sends its pairs through
 * ShowValue to the entries found in titleAndContents. A reward goes the opposite way:
 * PlusOneIntoBag raises the number on the screen and writes it back under a "TAB-ENTRY" key. Code
 * that changes a tab's toggle calls OnClickTab itself afterwards, so that page, highlight line and
 * handle follow the toggle's state. Delayed callbacks hold their objects by Ref and test them.
 */
#include "study/BagSystem.h"

#include <array>

#include "core/HZuvoExtension.h"
#include "data/ContentAssetRef.h"
#include "data/DataImages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "engine/render/ui/ToggleGroup.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kActiveTabColor = u"6EADF5";

// The key's non-empty parts between "-".
std::vector<std::u16string_view> SplitKey(std::u16string_view key) {
  // "立德-仁" gives "立德" and "仁"; "--仁" gives only "仁". The last part ends at key.size(), so start
  // becomes size + 1 and the loop stops. The parts are views into key, which must outlive them.
  std::vector<std::u16string_view> parts;
  size_t start = 0;
  while (start <= key.size()) {
    size_t end = key.find(u'-', start);
    if (end == std::u16string_view::npos) end = key.size();
    if (end > start) parts.push_back(key.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

engine::Text* FirstText(engine::GameObject* g) {
  if (!g) return nullptr;
  if (auto* t = g->GetComponent<engine::Text>()) return t;
  return g->GetComponentInChildren<engine::Text>(true);
}

std::shared_ptr<engine::Sprite> PictureNamed(const DataImages* images, std::u16string_view name) {
  if (!images) return nullptr;
  const std::string wanted = engine::ToUtf8(name);
  for (const auto& s : images->sprites)
    if (s && s->SpriteName() == wanted) return s;
  return nullptr;
}

void ShowPicture(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
  if (!image) return;
  // The native size is the sprite's, so the sprite goes in first; alpha 1 shows an image that was
  // left transparent.
  image->SetSprite(std::move(sprite));
  image->SetNativeSize();
  image->SetAlpha(1);
}

// Where an object stands in its parent; a rectangle not laid out yet is placed first.
engine::Vec3 LaidOutLocalPosition(engine::GameObject* g) {
  // Called for its effect of placing the rectangle; the returned position is not used.
  if (auto* rect = g->GetComponent<engine::RectTransform>()) rect->AnchoredPosition();
  return g->LocalPosition();
}

}  // namespace

void BagSystem::Describe(engine::FieldList<BagSystem>& f) {
  f.Field("btnStatic", &BagSystem::btnStatic)
      .Field("highlightLine", &BagSystem::highlightLine)
      .Field("btnPullUp", &BagSystem::btnPullUp)
      .Field("imageSO", &BagSystem::imageSO)
      .Field("dictSaveIntoPrefs", &BagSystem::dictSaveIntoPrefs)
      .Field("titleAndContents", &BagSystem::titleAndContents);
}

void BagSystem::Register() {
  using B = BagSystem;
  engine::ComponentType::Register<B>("BagSystem");
  engine::Methods::Register<B>("OnClickBtnStatic", &B::OnClickBtnStatic);
  engine::Methods::Register<B, bool>("OpenTabMenu", &B::OpenTabMenu);
  engine::Methods::Register<B>("CloseTabMenu", &B::CloseTabMenuFromEvent);
  engine::Methods::Register<B, engine::Toggle*>("OnClickTab", &B::OnClickTab);
  engine::Methods::Register<B>("Agent_OnClickActiveTab", &B::Agent_OnClickActiveTab);
  engine::Methods::Register<B>("BeforeCollectItem", &B::BeforeCollectItem);
  // Scene events pass one string, so this name leads to the wrapper that splits it, not to the
  // two-argument method.
  engine::Methods::Register<B, std::u16string>("PlusOneIntoBag", &B::PlusOneFromEvent);
  engine::Methods::Register<B, engine::Button*>("OnClickItem", &B::OnClickItem);
  engine::Methods::Register<B>("ShowValuesOnBag", &B::ShowValuesOnBag);
}

void BagSystem::Awake() {
  if (!imageSO.empty()) {
    images_ = ContentAssetRef(engine::ToUtf8(imageSO)).Get<DataImages>();
    if (!images_) engine::Log::Warning(u"[BagSystem] 没有图片表：" + imageSO);
  }
  ShowValuesOnBag();
  // The box becomes the parent's rectangle plus 30 on each axis: 400 x 200 gives 430 x 230.
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>())
    if (engine::GameObject* parent = gameObject()->Parent())
      if (auto* rect = parent->GetComponent<engine::RectTransform>())
        box->size = rect->Size() + engine::Vec2{30, 30};
  engine::Ref<BagSystem> self(this);
  // Only the toggle is switched off here; the folding is left to the toggle's own event, so that
  // button and panel agree.
  auto fold = [self] {
    if (BagSystem* bag = self.Get())
      if (engine::Toggle* button = bag->btnStatic.Get()) button->SetIsOn(false);
  };
  if (engine::GameObject* handle = btnPullUp.Get())
    HZuvoExtension::Zuvo_AddEventTrigger(handle, fold);
  HZuvoExtension::Zuvo_AddEventTrigger(gameObject(), fold);
}

void BagSystem::ShowValuesOnBag() {
  for (const auto& [key, value] : dictSaveIntoPrefs.items) {
    const auto parts = SplitKey(key);
    if (parts.size() < 2) {
      engine::Log::Warning(u"[BagSystem] 跳过没有“-”的键：" + key);
      continue;
    }
    const std::u16string_view tab = parts[0];
    if (tab == u"立德" || tab == u"立言") {
      // An empty count leaves the entry as the scene set it up.
      if (value.empty()) continue;
      // "立德-仁" with "3" reaches tab 0, entry "仁", text "3".
      ShowValue(tab == u"立德" ? kTabLiDe : kTabLiYan, parts[1], value);
    } else if (tab == u"立功") {
      ShowValue(kTabLiGong, parts[1], value);
    }
    // "立德和立言都要做的" and any other tab: no tab of the bag shows them.
  }
}

void BagSystem::ShowValue(int tab, std::u16string_view entryName, const std::u16string& value) {
  if (tab >= static_cast<int>(titleAndContents.size())) return;
  engine::GameObject* entry = titleAndContents[tab].Content(entryName);
  if (!entry || entry->ChildCount() == 0) {
    engine::Log::Warning(u"[BagSystem] " + titleAndContents[tab].nodeName + u" 没有这一项：" +
                         std::u16string(entryName));
    return;
  }
  engine::GameObject* first = entry->Child(0);
  if (tab != kTabLiGong) {
    first->SetActive(true);
    if (engine::Text* text = FirstText(first)) text->SetText(value);
    return;
  }
  // A picture, named after it; an empty value names none.
  if (value.empty()) return;
  // Label and object name change before the picture is looked up, so they stay changed even when
  // no sprite has that name.
  if (engine::Text* text = FirstText(entry)) text->SetText(value);
  first->SetName(value);
  auto sprite = PictureNamed(images_.get(), value);
  if (!sprite) {
    engine::Log::Warning(u"[BagSystem] 图片表里没有：" + value);
    return;
  }
  ShowPicture(first->GetComponent<engine::Image>(), std::move(sprite));
}

void BagSystem::OnClickBtnStatic() {
  engine::Toggle* button = btnStatic.Get();
  if (button && button->IsOn())
    OpenTabMenu(true);
  else
    CloseTabMenu();
}

void BagSystem::OpenTabMenu(bool openFirstTab) {
  engine::GameObject* bag = gameObject();
  // A fold still running would work against these tweens and hide the panel at its end.
  engine::TweenManager::Current().Kill(engine::TweenId(bag));
  bag->SetActive(true);
  engine::TweenScale(bag, 1.f, kFoldSeconds).SetEase(engine::Ease::OutQuart);
  engine::Ref<BagSystem> self(this);
  engine::TweenLocalMove(bag, {0, 0, -10}, kFoldSeconds)
      .SetEase(engine::Ease::OutQuart)
      .OnComplete([self, openFirstTab] {
        BagSystem* me = self.Get();
        if (!me || !openFirstTab || me->titleAndContents.empty()) return;
        engine::GameObject* title = me->titleAndContents[kTabLiDe].title.Get();
        engine::Toggle* first = title ? title->GetComponentInParent<engine::Toggle>(true) : nullptr;
        if (!first) return;
        // Listeners run inside SetIsOn and may destroy the toggle, so it is read back through a
        // Ref.
        engine::Ref<engine::Toggle> held(first);
        first->SetIsOn(true);
        // Called directly so that the tab's look is also right when the toggle was already on.
        if (engine::Toggle* t = held.Get()) me->OnClickTab(t);
      });
}

float BagSystem::CloseTabMenu() {
  // The open tab goes off first, which hides its page, the highlight line and the handle before
  // the panel shrinks.
  Agent_OnClickActiveTab();
  engine::GameObject* bag = gameObject();
  engine::TweenManager::Current().Kill(engine::TweenId(bag));
  engine::TweenScale(bag, 0.1f, kFoldSeconds).SetEase(engine::Ease::InQuart);
  const engine::Toggle* button = btnStatic.Get();
  // A world position, unlike the local target in OpenTabMenu; without a button the panel shrinks
  // where it stands.
  const engine::Vec3 to = button ? button->gameObject()->Position() : bag->Position();
  engine::Ref<engine::GameObject> held(bag);
  engine::TweenMove(bag, to, kFoldSeconds).SetEase(engine::Ease::InQuart).OnComplete([held] {
    if (engine::GameObject* g = held.Get()) g->SetActive(false);
    engine::Log::Info("[BagSystem] folded");
  });
  return kFoldSeconds;
}

// Serves both directions, reading the new state from the toggle. The highlight line and the handle
// are shared by the tabs, so when one tab replaces another, the call for the tab going off must
// come before the call for the one going on, or both would end hidden.
void BagSystem::OnClickTab(engine::Toggle* toggle) {
  if (!toggle) return;
  const bool on = toggle->IsOn();
  engine::GameObject* tab = toggle->gameObject();
  if (tab->ChildCount() > 0) tab->Child(0)->SetActive(on);
  engine::GameObject* line = highlightLine.Get();
  if (line) line->SetActive(on);
  if (engine::GameObject* handle = btnPullUp.Get()) handle->SetActive(on);
  const engine::Color color =
      on ? HZuvoExtension::Zuvo_ToColor(kActiveTabColor) : engine::Color::White();
  if (engine::GameObject* label = tab->Find(u"文本"))
    if (auto* text = label->GetComponent<engine::Text>()) text->color = color;
  if (auto* image = tab->GetComponent<engine::Image>()) image->color = color;
  if (on && line)
    engine::TweenLocalMoveX(line, LaidOutLocalPosition(tab).x, 0.2f)
        .SetEase(engine::Ease::InOutQuad);
}

engine::ToggleGroup* BagSystem::Tabs() const {
  return gameObject()->GetComponentInChildren<engine::ToggleGroup>(true);
}

void BagSystem::Agent_OnClickActiveTab() {
  engine::ToggleGroup* group = Tabs();
  if (!group) return;
  for (engine::Toggle* t : group->Toggles()) {
    if (!t->IsOn()) continue;
    engine::Ref<engine::Toggle> held(t);
    t->SetIsOn(false);
    if (engine::Toggle* still = held.Get()) OnClickTab(still);
    // Stopping here also ends the walk before a list that listeners may have changed is read
    // again.
    return;
  }
}

void BagSystem::BeforeCollectItem() {
  OpenTabMenu(false);
}

engine::GameObject* BagSystem::PlusOneIntoBag(std::u16string_view tabName,
                                              std::u16string_view entryName) {
  int tab = -1;
  if (tabName == u"识字") tab = kTabLiYan;
  if (tabName == u"成语") tab = kTabLiDe;
  if (tab < 0 || tab >= static_cast<int>(titleAndContents.size())) return nullptr;
  const TitleAndContent& record = titleAndContents[tab];
  engine::GameObject* entry = record.Content(entryName);
  if (!entry || entry->ChildCount() == 0) {
    engine::Log::Warning(u"[BagSystem] " + record.nodeName + u" 没有这一项：" +
                         std::u16string(entryName));
    return nullptr;
  }
  engine::GameObject* count = entry->Child(0);
  count->SetActive(true);
  engine::Text* text = FirstText(count);
  // The old count is read from the screen, not from dictSaveIntoPrefs: "2" at 日 under 立言 becomes
  // "3" and is stored as "立言-日". An entry without a text object counts from 0, so "1" is stored.
  const int was = text ? HZuvoExtension::Zuvo_ToInt_Maybe_0(text->text) : 0;
  const std::u16string now = engine::ToUtf16(std::to_string(was + 1));
  if (text) text->SetText(now);
  // The key begins with the record's nodeName, which must be a tab name ShowValuesOnBag knows, or
  // the stored count will not be shown again.
  dictSaveIntoPrefs.Set(record.nodeName + u"-" + std::u16string(entryName), now);
  engine::Log::Info(u"[BagSystem] " + record.nodeName + u"-" + std::u16string(entryName) + u" = " +
                    now);
  engine::GameObject* title = record.title.Get();
  return title ? title->Parent() : nullptr;
}

void BagSystem::PlusOneFromEvent(std::u16string tabAndEntry) {
  const size_t dash = tabAndEntry.find(u'-');
  if (dash == std::u16string::npos) {
    engine::Log::Warning(u"[BagSystem] PlusOneIntoBag 要“栏-项”：" + tabAndEntry);
    return;
  }
  PlusOneIntoBag(std::u16string_view(tabAndEntry).substr(0, dash),
                 std::u16string_view(tabAndEntry).substr(dash + 1));
}

void BagSystem::OnClickItem(engine::Button* button) {
  if (!button || button->gameObject()->ChildCount() == 0) return;
  // The picture comes from the button's first child; the button's own image is not looked at.
  auto* from = button->gameObject()->Child(0)->GetComponent<engine::Image>();
  engine::GameObject* portrait = gameObject()->Find(u"边栏/头像");
  if (!from || !portrait) {
    engine::Log::Warning("[BagSystem] OnClickItem: no picture or no 边栏/头像");
    return;
  }
  engine::Log::Info("[BagSystem] 头像：" + (from->sprite ? from->sprite->SpriteName() : ""));
  ShowPicture(portrait->GetComponent<engine::Image>(), from->sprite);
}

}  // namespace zuvo

namespace engine {

bool FieldTraits<zuvo::OrderedTextMap>::Read(const nlohmann::json& j, zuvo::OrderedTextMap& out,
                                             RefContext&) {
  // Null leaves the map as it was and counts as success.
  if (j.is_null()) return true;
  if (!j.is_array()) return false;
  out.items.clear();
  for (const auto& pair : j) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
      return false;
    // Set keeps a repeated key at its first place with its last value: a=1, b=2, a=3 gives a=3,
    // b=2. A bad pair makes Read return false with the pairs before it already stored.
    out.Set(ToUtf16(pair[0].get<std::string>()), ToUtf16(pair[1].get<std::string>()));
  }
  return true;
}

nlohmann::json FieldTraits<zuvo::OrderedTextMap>::Write(const zuvo::OrderedTextMap& v) {
  // Starting from an array makes an empty map write [] rather than null.
  nlohmann::json a = nlohmann::json::array();
  for (const auto& [k, value] : v.items) a.push_back({ToUtf8(k), ToUtf8(value)});
  return a;
}

}  // namespace engine
