#pragma once
// The fold-out bag of the road screens: a panel of tabs (立德, 立功, 立言), each listing named
// entries whose first child shows a count or a picture. What the entries show comes from
// `dictSaveIntoPrefs` (key "TAB-ENTRY", value the entry's text); a reward adds one to an entry
// through PlusOneIntoBag. Only the scene's or template's own events call it.
//
// Fields (file form): "btnStatic" {"ref"} the bag's own toggle (on opens, off folds),
// "highlightLine" / "btnPullUp" {"ref"} the line under the active tab and the close handle,
// "imageSO" the content path of a DataImages (pictures found by sprite name),
// "dictSaveIntoPrefs" [["立德-X", "text"], ...] (in order), "titleAndContents" one record per
// tab, index 0 立德, 1 立功, 2 立言 (see TitleAndContent.h).
//
// Lifecycle: Awake fills the entries, sizes the bag's box collider (when it has one) and makes a
// pointer-down on the handle or the bag fold it. Its tweens target the bag and its pieces and die
// with them; callbacks hold the bag by Ref. Nothing is written to the preference store.
// Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "study/TitleAndContent.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace zuvo {

class DataImages;

// A string map that keeps its keys in the order they were first set (the bag fills its entries
// in that order). File form: an array of [key, value] pairs.
struct OrderedTextMap {
  std::vector<std::pair<std::u16string, std::u16string>> items;

  // The value under `key`, or null.
  const std::u16string* Find(std::u16string_view key) const {
    for (const auto& [k, v] : items)
      if (k == key) return &v;
    return nullptr;
  }
  void Set(std::u16string_view key, std::u16string value) {
    for (auto& [k, v] : items)
      if (k == key) {
        v = std::move(value);
        return;
      }
    items.emplace_back(std::u16string(key), std::move(value));
  }
};

class BagSystem : public engine::Component {
 public:
  static constexpr int kTabLiDe = 0;    // 立德
  static constexpr int kTabLiGong = 1;  // 立功
  static constexpr int kTabLiYan = 2;   // 立言
  static constexpr float kFoldSeconds = 0.5f;

  engine::Ref<engine::Toggle> btnStatic;
  engine::Ref<engine::GameObject> highlightLine;
  engine::Ref<engine::GameObject> btnPullUp;
  std::u16string imageSO;
  OrderedTextMap dictSaveIntoPrefs;
  std::vector<TitleAndContent> titleAndContents;

  static void Describe(engine::FieldList<BagSystem>& f);
  // The component type and the methods its scene may call by name.
  static void Register();

  void OnClickBtnStatic();
  // Opens the panel (grow and slide in over 0.5 s); then, when asked, the first tab.
  void OpenTabMenu(bool openFirstTab);
  // Folds the panel onto the bag's button and hides it at the end; the time it takes (0.5 s).
  float CloseTabMenu();
  void OnClickTab(engine::Toggle* toggle);
  // Switches off the first tab that is on (none: nothing).
  void Agent_OnClickActiveTab();
  // Opens the panel with no tab chosen, ready to receive an item.
  void BeforeCollectItem();
  // One more of `entryName` on the tab that `tabName` rewards ("识字" → 立言, "成语" → 立德):
  // the count is shown, raised and stored. Returns the tab's holder (the title's parent); null
  // for another tab name or an entry the tab lacks (nothing changes).
  engine::GameObject* PlusOneIntoBag(std::u16string_view tabName, std::u16string_view entryName);
  // The sidebar's portrait takes the picture of the button's first child.
  void OnClickItem(engine::Button* button);
  // Fills the entries from dictSaveIntoPrefs, in order.
  void ShowValuesOnBag();

  // The pictures (loaded in Awake from imageSO; null without one).
  const std::shared_ptr<DataImages>& Images() const { return images_; }

 protected:
  void Awake() override;

 private:
  void CloseTabMenuFromEvent() { CloseTabMenu(); }
  // Scene events: "识字-日" for PlusOneIntoBag(识字, 日).
  void PlusOneFromEvent(std::u16string tabAndEntry);
  void ShowValue(int tab, std::u16string_view entryName, const std::u16string& value);
  engine::ToggleGroup* Tabs() const;

  std::shared_ptr<DataImages> images_;
};

}  // namespace zuvo

namespace engine {

template <>
struct FieldTraits<zuvo::OrderedTextMap> {
  static constexpr bool kPlain = true;
  static bool Read(const nlohmann::json& j, zuvo::OrderedTextMap& out, RefContext& ctx);
  static nlohmann::json Write(const zuvo::OrderedTextMap& v);
  static void Remap(zuvo::OrderedTextMap&, RefContext&) {}
};

}  // namespace engine
