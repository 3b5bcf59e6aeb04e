#pragma once
// The learner profile "02弹框/弹框-个人数据" of the course home: who the learner is (name, id,
// first day, avatar by the host player's gender), how regularly they learn (streak, active days,
// learning time), how far they are (level title from the syllabus, finished lessons out of 21)
// and their weakest initials and finals (the mistake book's heaviest weak points, shown in
// table order). Everything comes from the save document; only a changed recount of the finished
// lessons is written back.
//
// Every activation refreshes every line and plays the entry animation; ClosePopup animates out
// and deactivates. Animations run on unscaled time and are bound to the popup's parts. The grid
// items are rebuilt from each grid's item template (its first child not named as an item) on
// every refresh. A part the template lacks skips its line. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "pinyin/PinyinWeakPointRecord_zandor_20260610.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class CourseSyllabus;

class UserProfilePopup : public engine::Component {
 public:
  static constexpr int MAX_LEVEL = 21;
  static constexpr std::u16string_view SHENGMU_GRID_NAME_20260610 = u"声母grid";
  static constexpr std::u16string_view YUNMU_GRID_NAME_20260610 = u"韵母grid";
  static constexpr std::u16string_view WEAK_POINT_ITEM_PREFIX_20260610 =
      u"WeakPointItem_zandor_20260610_";
  static const std::vector<std::u16string_view> SHENGMU_DISPLAY_ORDER_20260610;
  static const std::vector<std::u16string_view> YUNMU_DISPLAY_ORDER_20260610;

  engine::Ref<engine::RectTransform> mainPanel;
  engine::Ref<engine::CanvasGroup> backgroundCanvasGroup;
  engine::Ref<engine::Text> userNameText;
  engine::Ref<engine::Text> userIdText;
  engine::Ref<engine::Text> joinDateText;
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Image> avatarBgImage;
  std::shared_ptr<engine::Sprite> boyAvatar;
  std::shared_ptr<engine::Sprite> girlAvatar;
  engine::Ref<engine::Text> streakText;
  engine::Ref<engine::Text> activeDaysText;
  engine::Ref<engine::Text> learningTimeText;
  std::u16string totalSyllabusPath;  // "totalSyllabus": a course path ("SO/总课程")
  engine::Ref<engine::Text> levelNameText;
  engine::Ref<engine::Text> levelTextMain;
  engine::Ref<engine::Text> levelTextSecondary;
  engine::Ref<engine::Slider> levelProgressSlider;
  engine::Ref<engine::Text> levelProgressText;
  engine::Ref<engine::RectTransform> shengmuWeakPointGrid_zandor_20260610;
  engine::Ref<engine::RectTransform> yunmuWeakPointGrid_zandor_20260610;
  int maxWeakPointGridItems_zandor_20260610 = 15;
  bool enableDebugLog = false;

  static void Describe(engine::FieldList<UserProfilePopup>& f);
  static void Register();

  void RefreshUI();
  void ClosePopup();

  // "{d}d {h}h {m}m", "{h}h {m}m" or "{m}m" (at least 1) for a count of seconds, in 64-bit
  // whole milliseconds (a month of learning does not overflow).
  static std::u16string FormatDuration(double seconds);
  // Display rank of a weak point: its place in its kind's table, then unlisted values, then
  // records without a value; equal ranks by their values.
  static void SortForDisplay(std::vector<PinyinWeakPointRecord_zandor_20260610>& records,
                             std::u16string_view kind);
  static std::u16string LevelTitle(const CourseSyllabus* syllabus, int highestCompletedIndex);

 protected:
  void OnEnable() override;

 private:
  void RefreshWeakPointGrids();
  void RefreshWeakPointGrid(engine::GameObject* grid, std::u16string_view kind);
  engine::GameObject* FindGrid(const engine::Ref<engine::RectTransform>& set,
                               std::u16string_view name) const;
  void PlayEntryAnimation();
  void StopAnimations();

  std::shared_ptr<CourseSyllabus> syllabus_;
};

}  // namespace zuvo::pinyin
