/*
 * Fills and animates the learner's profile popup. When the object is enabled, RefreshUI copies the
 * saved data into the labels, avatar, level bar and weak-point grids, and then the entry animation
 * plays. Refreshing can also write: a stored count of finished lessons that differs from a recount
 * is corrected and saved. Closing shrinks the panel and then deactivates the object, so that the
 * next activation begins again at OnEnable. Labels, images and the slider are optional, and one
 * that isn't set is skipped.
 */
#include "pinyin/UserProfilePopup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/LayoutRebuilder.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "pinyin/AppSave.h"
#include "pinyin/CourseSyllabus.h"
#include "pinyin/FeatureShowcaseCarouselMono.h"
#include "pinyin/HZuvoExtension.h"
#include "pinyin/MistakeBook_zandor_20260604.h"
#include "pinyin/Resource.h"
#include "pinyin/TextUtil.h"
#include "pinyin/ZuvoPinYinHostBridge_zandor_20260608.h"

namespace zuvo::pinyin {

namespace {

using Bridge = ZuvoPinYinHostBridge_zandor_20260608;
using Carousel = FeatureShowcaseCarouselMono;
using Book = MistakeBook_zandor_20260604;

std::u16string N(long long v) {
  return text::Number(v);
}

void SetText(const engine::Ref<engine::Text>& label, const std::u16string& value) {
  if (engine::Text* t = label.Get()) t->SetText(value);
}

// The first descendant named `name`, depth first with children in order, a child before its own
// descendants; inactive ones count.
engine::GameObject* FindDescendant(engine::GameObject* root, std::u16string_view name) {
  for (const auto& child : root->Children()) {
    // An object marked for destruction can still be listed among the children, so it is passed
    // over together with its descendants.
    if (child->IsDestroyPending()) continue;
    if (child->Name() == name) return child.get();
    if (engine::GameObject* found = FindDescendant(child.get(), name)) return found;
  }
  return nullptr;
}

// `value` on one line of `label`; cut with an ellipsis when it is wider than the label.
void SetOneLine(engine::Text* label, const std::u16string& value) {
  // Without wrapping, the sum of the character advances is the width of the whole text.
  label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
  label->SetText(value);
  auto* rect = label->gameObject()->GetComponent<engine::RectTransform>();
  const float width = rect ? rect->Size().x : 0;
  // Without a usable width there is nothing to fit to, so the full text stays.
  if (width <= 0) return;
  auto advance = [&] {
    float sum = 0;
    for (float a : label->CharacterAdvances()) sum += a;
    return sum;
  };
  if (advance() <= width) return;
  // For a text of four characters this tries 3, 2, 1 and then 0 of them plus the ellipsis, and
  // stops at the first that fits. If even the bare ellipsis is too wide, it is what remains.
  for (size_t keep = value.size(); keep-- > 0;) {
    label->SetText(value.substr(0, keep) + u"…");
    if (advance() <= width) return;
  }
}

}  // namespace

// A value's position here is its rank in SortForDisplay: b is 0 and zh is 14.
const std::vector<std::u16string_view> UserProfilePopup::SHENGMU_DISPLAY_ORDER_20260610 = {
    u"b", u"p", u"m",  u"f",  u"d",  u"t", u"n", u"l", u"g", u"k", u"h", u"j",
    u"q", u"x", u"zh", u"ch", u"sh", u"r", u"z", u"c", u"s", u"y", u"w"};
const std::vector<std::u16string_view> UserProfilePopup::YUNMU_DISPLAY_ORDER_20260610 = {
    u"a",  u"o",  u"e",  u"i",  u"u",  u"ü",  u"ai", u"ei", u"ui",  u"ao",  u"ou",  u"iu",
    u"ie", u"üe", u"er", u"an", u"en", u"in", u"un", u"ün", u"ang", u"eng", u"ing", u"ong"};

void UserProfilePopup::Describe(engine::FieldList<UserProfilePopup>& f) {
  // These texts are separate from the member names: "totalSyllabus" fills totalSyllabusPath, which
  // RefreshUI later loads from.
  f.Field("mainPanel", &UserProfilePopup::mainPanel)
      .Field("backgroundCanvasGroup", &UserProfilePopup::backgroundCanvasGroup)
      .Field("userNameText", &UserProfilePopup::userNameText)
      .Field("userIdText", &UserProfilePopup::userIdText)
      .Field("joinDateText", &UserProfilePopup::joinDateText)
      .Field("avatarImage", &UserProfilePopup::avatarImage)
      .Field("avatarBgImage", &UserProfilePopup::avatarBgImage)
      .Field("boyAvatar", &UserProfilePopup::boyAvatar)
      .Field("girlAvatar", &UserProfilePopup::girlAvatar)
      .Field("streakText", &UserProfilePopup::streakText)
      .Field("activeDaysText", &UserProfilePopup::activeDaysText)
      .Field("learningTimeText", &UserProfilePopup::learningTimeText)
      .Field("totalSyllabus", &UserProfilePopup::totalSyllabusPath)
      .Field("levelNameText", &UserProfilePopup::levelNameText)
      .Field("levelTextMain", &UserProfilePopup::levelTextMain)
      .Field("levelTextSecondary", &UserProfilePopup::levelTextSecondary)
      .Field("levelProgressSlider", &UserProfilePopup::levelProgressSlider)
      .Field("levelProgressText", &UserProfilePopup::levelProgressText)
      .Field("shengmuWeakPointGrid_zandor_20260610",
             &UserProfilePopup::shengmuWeakPointGrid_zandor_20260610)
      .Field("yunmuWeakPointGrid_zandor_20260610",
             &UserProfilePopup::yunmuWeakPointGrid_zandor_20260610)
      .Field("maxWeakPointGridItems_zandor_20260610",
             &UserProfilePopup::maxWeakPointGridItems_zandor_20260610)
      .Field("enableDebugLog", &UserProfilePopup::enableDebugLog);
}

void UserProfilePopup::Register() {
  engine::ComponentType::Register<UserProfilePopup>("UserProfilePopup");
  engine::Methods::Register<UserProfilePopup>("ClosePopup", &UserProfilePopup::ClosePopup);
}

// ---- texts ----

std::u16string UserProfilePopup::FormatDuration(double seconds) {
  constexpr int64_t kMinute = 60'000, kHour = 60 * kMinute, kDay = 24 * kHour;
  // NaN, infinite and negative times count as 0. Rounding to milliseconds comes before the
  // divisions, so 3599.9996 seconds becomes a full hour and not 59 minutes.
  const int64_t ms = std::isfinite(seconds) && seconds > 0
                         ? static_cast<int64_t>(std::llround(seconds * 1000))
                         : 0;
  // These are totals, not remainders, hence the % below. 93,780 seconds give 1 day, 26 hours and
  // 1563 minutes, shown as "1d 2h 3m".
  const int64_t days = ms / kDay, hours = ms / kHour, minutes = ms / kMinute;
  if (days >= 1) return N(days) + u"d " + N(hours % 24) + u"h " + N(minutes % 60) + u"m";
  if (hours >= 1) return N(hours) + u"h " + N(minutes % 60) + u"m";
  // Anything under a minute, zero included, shows as "1m".
  return N(std::max<int64_t>(1, minutes)) + u"m";
}

std::u16string UserProfilePopup::LevelTitle(const CourseSyllabus* syllabus,
                                            int highestCompletedIndex) {
  // A negative index stands for no completed lesson and gets the beginner's title, as does a
  // syllabus that is absent or lacks lessons or titles.
  if (!syllabus || syllabus->schedule.empty() || highestCompletedIndex < 0 ||
      syllabus->levelTitles.empty())
    return u"拼音萌新";
  const int last = static_cast<int>(syllabus->levelTitles.size()) - 1;
  // An index past the end takes the last title: with 5 titles, index 7 gives title 4.
  return syllabus->levelTitles[std::clamp(highestCompletedIndex, 0, last)];
}

void UserProfilePopup::SortForDisplay(std::vector<PinyinWeakPointRecord_zandor_20260610>& records,
                                      std::u16string_view kind) {
  // Any kind other than shengmu is ranked by the yunmu list.
  const auto& order = kind == Book::KIND_SHENGMU_20260610 ? SHENGMU_DISPLAY_ORDER_20260610
                                                          : YUNMU_DISPLAY_ORDER_20260610;
  auto rank = [&order](const PinyinWeakPointRecord_zandor_20260610& r) {
    // Empty values go to the very end. Values not in the list share one rank just before them (24
    // for the 23 shengmu) and are ordered among themselves by their text.
    if (r.value.empty()) return INT_MAX;
    auto it = std::find(order.begin(), order.end(), std::u16string_view(r.value));
    return it == order.end() ? static_cast<int>(order.size()) + 1
                             : static_cast<int>(it - order.begin());
  };
  std::stable_sort(records.begin(), records.end(), [&](const auto& a, const auto& b) {
    const int ra = rank(a), rb = rank(b);
    return ra != rb ? ra < rb : a.value < b.value;
  });
}

// ---- refresh ----

void UserProfilePopup::OnEnable() {
  RefreshUI();
  PlayEntryAnimation();
}

void UserProfilePopup::RefreshUI() {
  UserData* d = AppSave::Data();
  // Without loaded data the popup keeps whatever it showed before.
  if (!d) return;
  SetText(userNameText, u"Zuvo学员");
  SetText(userIdText, d->userId);
  // "2024-03-05 10:20:30" is cut to "2024-03-05". With no blank, find returns npos and substr
  // keeps the whole text; an empty date is shown as today.
  const size_t blank = d->firstLoginDate.find(u' ');
  const std::u16string date = d->firstLoginDate.substr(0, blank);
  SetText(joinDateText, u"入学日期：" + (date.empty() ? std::u16string(u"今天") : date));

  const bool male = Bridge::IsMainUserMale_zandor_20260609();
  if (engine::Image* image = avatarImage.Get()) {
    const std::shared_ptr<engine::Sprite>& picture = male ? boyAvatar : girlAvatar;
    // A picture that isn't set leaves the image's current sprite in place.
    if (picture) image->sprite = picture;
  }
  if (engine::Image* disc = avatarBgImage.Get())
    disc->color = HZuvoExtension::Zuvo_ToColor(male ? u"#B7E8FF" : u"#FFCED4");

  SetText(streakText, N(d->currentStreak));
  SetText(activeDaysText, N(d->totalActiveDays));
  SetText(learningTimeText, FormatDuration(d->totalLearningSeconds));

  const int finished = Carousel::CountCompletedLessons_zandor_20260608(d);
  // Saving happens on a difference alone, so opening the popup doesn't normally write. Without an
  // AppSave instance the correction stays in memory.
  if (finished != d->totalLessonsCompleted) {
    d->totalLessonsCompleted = finished;
    if (AppSave* save = AppSave::Instance()) save->Save();
  }
  // The syllabus is kept after its first load; if loading gave null, the next refresh tries again.
  if (!syllabus_ && !totalSyllabusPath.empty())
    syllabus_ = Resource::LoadSO<CourseSyllabus>(totalSyllabusPath);
  const std::u16string title =
      LevelTitle(syllabus_.get(), Carousel::ResolveHighestCompletedLessonIndex_zandor_20260609(d));
  SetText(levelNameText, title);
  // The clamp is for the slider alone; the labels show the real count even above MAX_LEVEL.
  const int shown = std::clamp(finished, 0, MAX_LEVEL);
  SetText(levelTextMain, N(finished));
  SetText(levelTextSecondary, u"Lv." + N(finished));
  if (engine::Slider* slider = levelProgressSlider.Get()) {
    // The range is set before the value, so the value is placed on the new scale. Setting it
    // without notification keeps a refresh from looking like a user's drag to listeners.
    slider->minValue = 0;
    slider->maxValue = MAX_LEVEL;
    slider->SetValueWithoutNotify(static_cast<float>(shown));
  }
  SetText(levelProgressText, N(finished) + u"/" + N(MAX_LEVEL));
  RefreshWeakPointGrids();
}

engine::GameObject* UserProfilePopup::FindGrid(const engine::Ref<engine::RectTransform>& set,
                                               std::u16string_view name) const {
  // A grid set in the fields wins; the search by name is the fallback.
  if (engine::RectTransform* rect = set.Get()) return rect->gameObject();
  return FindDescendant(gameObject(), name);
}

void UserProfilePopup::RefreshWeakPointGrids() {
  std::u16string shown;
  auto refresh = [&](engine::GameObject* grid, std::u16string_view kind, std::u16string_view name) {
    if (!grid) return;
    RefreshWeakPointGrid(grid, kind);
    if (!enableDebugLog) return;
    shown += std::u16string(shown.empty() ? u"" : u"; ") + std::u16string(name) + u":";
    for (const auto& child : grid->Children()) {
      // Items just removed by the rebuild may still be children, so inactive and dying ones are
      // left out and the log lists what is on show.
      if (!child->ActiveSelf() || child->IsDestroyPending() ||
          !text::StartsWith(child->Name(), WEAK_POINT_ITEM_PREFIX_20260610))
        continue;
      if (auto* label = child->GetComponentInChildren<engine::Text>(true))
        shown += u" " + label->text + u",";
    }
    // Drops the comma after the last item, so that a grid reads like "name: b 3次, p 2次".
    if (!shown.empty() && shown.back() == u',') shown.pop_back();
  };
  refresh(FindGrid(shengmuWeakPointGrid_zandor_20260610, SHENGMU_GRID_NAME_20260610),
          Book::KIND_SHENGMU_20260610, SHENGMU_GRID_NAME_20260610);
  refresh(FindGrid(yunmuWeakPointGrid_zandor_20260610, YUNMU_GRID_NAME_20260610),
          Book::KIND_YUNMU_20260610, YUNMU_GRID_NAME_20260610);
  if (enableDebugLog) {
    const UserData* d = AppSave::Data();
    const int finished = Carousel::CountCompletedLessons_zandor_20260608(d);
    engine::Log::Info(u"[UserProfilePopup] 刷新: " +
                      (userNameText ? userNameText->text : std::u16string()) + u", " +
                      (levelNameText ? levelNameText->text : std::u16string()) + u", " +
                      N(finished) + u"/" + N(MAX_LEVEL) + u"; " + shown);
  }
}

void UserProfilePopup::RefreshWeakPointGrid(engine::GameObject* grid, std::u16string_view kind) {
  // The template is the first live child whose name lacks the item prefix; the items are copies of
  // it.
  engine::GameObject* itemTemplate = nullptr;
  for (const auto& child : grid->Children()) {
    if (child->IsDestroyPending()) continue;
    if (!text::StartsWith(child->Name(), WEAK_POINT_ITEM_PREFIX_20260610)) {
      itemTemplate = child.get();
      break;
    }
  }
  // Counting down keeps the remaining indexes valid even if a child leaves the list. Old items go
  // before the early returns below, so a grid with no records ends up empty and not stale.
  for (size_t i = grid->ChildCount(); i-- > 0;) {
    engine::GameObject* child = grid->Child(i);
    if (child->IsDestroyPending() ||
        !text::StartsWith(child->Name(), WEAK_POINT_ITEM_PREFIX_20260610))
      continue;
    // Destruction may take effect later, so the item is hidden at once to keep it from showing
    // beside its replacements.
    child->SetActive(false);
    engine::Destroy(child);
  }
  if (!itemTemplate) return;
  // The template is hidden even when no items follow, since it is a pattern and not a record.
  itemTemplate->SetActive(false);
  const int most = std::max(0, maxWeakPointGridItems_zandor_20260610);
  if (most == 0) return;
  auto records = Book::GetTopWeakPoints_zandor_20260610(most, kind, false);
  if (records.empty()) return;
  // The query decides which records appear; the sort then puts them in the display order of their
  // kind.
  SortForDisplay(records, kind);
  int made = 0;
  for (const auto& record : records) {
    if (made >= most) break;
    // Skipped records don't advance `made`, so the item names stay numbered without gaps.
    if (record.value.empty() || record.wrongCount <= 0) continue;
    engine::GameObject* item = engine::Instantiate(itemTemplate, grid, false);
    // The prefix is what lets the next refresh recognise this item as removable; without it the
    // item could be taken for the template.
    item->SetName(std::u16string(WEAK_POINT_ITEM_PREFIX_20260610) + std::u16string(kind) + u"_" +
                  N(made));
    // The template was deactivated above, so its copy has to be switched on.
    item->SetActive(true);
    if (auto* label = item->GetComponentInChildren<engine::Text>(true))
      SetOneLine(label, record.value + u" " + N(record.wrongCount) + u"次");
    ++made;
  }
  // The layout is rebuilt once, after the last item has its text, so it is up to date without
  // waiting for a later pass.
  if (auto* rect = grid->GetComponent<engine::RectTransform>())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// ---- animations ----

void UserProfilePopup::StopAnimations() {
  auto& tweens = engine::TweenManager::Current();
  // The targets must match those the tweens are started on: the panel's game object for scaling,
  // the canvas group for fading.
  if (engine::RectTransform* panel = mainPanel.Get()) tweens.Kill(panel->gameObject());
  if (engine::CanvasGroup* group = backgroundCanvasGroup.Get()) tweens.Kill(group);
}

void UserProfilePopup::PlayEntryAnimation() {
  // A closing animation still running would go on shrinking the panel and then deactivate the
  // popup that has just opened.
  StopAnimations();
  if (engine::CanvasGroup* group = backgroundCanvasGroup.Get()) {
    // The start values are set before the tweens, so that each opening plays from transparent and
    // zero size whatever the last close left behind.
    group->SetAlpha(0);
    engine::TweenFade(backgroundCanvasGroup, &engine::CanvasGroup::Alpha,
                      &engine::CanvasGroup::SetAlpha, 1.f, 0.3f)
        .SetClock(engine::TweenClock::Unscaled);
  }
  if (engine::RectTransform* panel = mainPanel.Get()) {
    panel->gameObject()->SetLocalScale({0, 0, 0});
    engine::TweenScale(panel->gameObject(), 1.f, 0.5f)
        .SetEase(engine::Ease::OutBack)
        .SetClock(engine::TweenClock::Unscaled);
  }
}

void UserProfilePopup::ClosePopup() {
  StopAnimations();
  if (backgroundCanvasGroup.Get()) {
    engine::TweenFade(backgroundCanvasGroup, &engine::CanvasGroup::Alpha,
                      &engine::CanvasGroup::SetAlpha, 0.f, 0.2f)
        .SetClock(engine::TweenClock::Unscaled);
  }
  engine::RectTransform* panel = mainPanel.Get();
  // With no panel there is no scaling whose end could deactivate the popup, so it is done at once.
  if (!panel) {
    gameObject()->SetActive(false);
    return;
  }
  // The popup can be destroyed before the tween ends, so the callback holds a Ref and checks it
  // instead of capturing `this`.
  engine::Ref<engine::GameObject> self(gameObject());
  // Lasts 0.2 seconds like the fade above, so the background has time to fade before the object is
  // deactivated.
  engine::TweenScale(panel->gameObject(), 0.f, 0.2f)
      .SetEase(engine::Ease::InBack)
      .SetClock(engine::TweenClock::Unscaled)
      .OnComplete([self] {
        if (engine::GameObject* g = self.Get()) g->SetActive(false);
      });
}

}  // namespace zuvo::pinyin
