/*
 * Runs the course home against a recording host and checks what it shows and where its buttons
 * lead. Most tests seed the save document or the host first and then load the home, because the
 * header, the avatar and the centred card are checked as they stand after a load. The save
 * document and the carousel's remembered card outlive a load, so tests that load repeatedly either
 * reset them or rely on them. Taps go through injected pointer input, and scene changes are read
 * from the host's call list.
 */
#include "pinyin/HomePageController.h"

#include <gtest/gtest.h>

#include "HomeTestSupport.h"
#include "engine/render/ui/Slider.h"
#include "pinyin/HZuvoExtension.h"
#include "pinyin/UserProfilePopup.h"

namespace zuvo::pinyin {
namespace {

using engine::Color;

class HomePageControllerTest : public testing::HomeTest {
 protected:
  // Looked up through the current home on each call, so after another load it gives the new home's
  // button and not one from the previous scene.
  engine::Button* Back() const { return Home()->backToZuvoShiZiButton_zandor_20260529.Get(); }
  int Loads(const std::string& scene) const { return host.Count("LoadScene " + scene); }
};

TEST_F(HomePageControllerTest, TheHeaderCountsFinishedLessonsOnce) {
  struct Row {
    const char* name;
    std::vector<std::u16string> ids;
    int stars;
    std::u16string level;
    float bar;
    int centre;
  };
  std::vector<std::u16string> all;
  for (int i = 0; i < 21; ++i)
    all.push_back(Carousel::ResolveCanonicalLessonIdByIndex_zandor_20260609(i));
  // In the last row three spellings of lesson 1 count once and the two unknown ids not at all, so
  // the level is 1 and card 1 is centred. With all 21 finished the centre stays on the last card,
  // 20.
  const Row rows[] = {
      {"first visit ever", {}, 0, u"Lv.0", 0, 0},
      {"all 21 finished", all, 63, u"Lv.21", 21, 20},
      {"unknown ids and repeats",
       {u"流程：第一课时", u"01", u"day_01", u"流程：第九十课时", u"abc"},
       5,
       u"Lv.1",
       1,
       1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A card remembered from an earlier row would take precedence over the records when the home
    // picks its centre.
    Carousel::ClearRuntimeHomeCarouselFocusLessonIndex_zandor_20260609();
    Data().lessonRecords.clear();
    for (const auto& id : row.ids) Data().lessonRecords.push_back({id, 3, 60, 1});
    // The star total is a saved figure of its own: the last row shows 5, although its records hold
    // 3 stars each.
    Data().totalStarsEarned = row.stars;
    LoadHome();
    EXPECT_EQ(TextOf(Home()->levelText), row.level);
    EXPECT_EQ(TextOf(Home()->scoreText), engine::ToUtf16(std::to_string(row.stars)));
    EXPECT_FLOAT_EQ(Home()->levelProgressBar->maxValue, 21);
    EXPECT_FLOAT_EQ(Home()->levelProgressBar->Value(), row.bar);
    EXPECT_EQ(TheCarousel()->GetCurrentCardIndex(), row.centre);
    // The test never sets this field; loading the home writes the recounted number into the save
    // document.
    EXPECT_EQ(Data().totalLessonsCompleted, static_cast<int>(row.bar)) << "the recount is kept";
  }
}

TEST_F(HomePageControllerTest, TheAvatarFollowsTheHostGender) {
  struct Row {
    const char* name;
    std::u16string gender;
    bool boy;
    std::u16string disc;
  };
  const Row rows[] = {{"男", u"男", true, u"#B7E8FF"},
                      {"女", u"女", false, u"#FFCED4"},
                      {"anything else", u"未知", false, u"#FFCED4"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set before the load, so that the home being loaded sees this row's gender. Any value other
    // than 男 gets the girl's picture and disc.
    host.gender = row.gender;
    LoadHome();
    EXPECT_EQ(Home()->avatarImage->sprite, row.boy ? Home()->boyAvatar : Home()->girlAvatar);
    const Color c = Home()->avatarBgImage->color;
    const Color want = HZuvoExtension::Zuvo_ToColor(row.disc);
    // The channels are compared with a small tolerance, and alpha is left out.
    EXPECT_NEAR(c.r, want.r, 1e-3);
    EXPECT_NEAR(c.g, want.g, 1e-3);
    EXPECT_NEAR(c.b, want.b, 1e-3);
  }
}

TEST_F(HomePageControllerTest, TheBackButtonIsBuiltAndLeavesOnce) {
  LoadHome();
  ASSERT_TRUE(Back());
  EXPECT_EQ(Back()->gameObject()->Name(), HomePageController::kBackPlaceholderName);
  Tap(Back()->gameObject());
  Tap(Back()->gameObject());  // before the load: ignored
  EXPECT_EQ(Loads("01首页面"), 1);
  EXPECT_FALSE(Back()->interactable);
}

TEST_F(HomePageControllerTest, TheWayBackFallsBackAndNeverLeavesADeadButton) {
  // The stored scene name is tried first, and 01首页面 is the fallback when the host does not know
  // it.
  host.enginePrefs[u"PinYinReturnScene_zandor_20260603"] = u"旧场景";
  struct Row {
    const char* name;
    std::set<std::u16string> unknown;
    bool leaving;
  };
  const Row rows[] = {{"unknown stored scene: the fallback loads", {u"旧场景"}, true},
                      {"both unknown: the button works again", {u"旧场景", u"01首页面"}, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    host.unknownScenes = row.unknown;
    // Starts each row's load counts from zero; otherwise the second row would also count the first
    // row's attempts.
    host.calls.clear();
    LoadHome();
    Tap(Back()->gameObject());
    EXPECT_EQ(Loads("旧场景"), 1);
    EXPECT_EQ(Loads("01首页面"), 1);
    // Both rows attempt both scenes. Only when one of them is accepted does the home stay in its
    // returning state with the button disabled.
    EXPECT_EQ(Home()->IsReturning(), row.leaving);
    EXPECT_EQ(Back()->interactable, !row.leaving);
    if (!row.leaving) {
      EXPECT_TRUE(log.Contains("[HomePageController] 返回主工程失败，返回按钮已恢复"));
      Tap(Back()->gameObject());
      // The calls are not cleared between the two taps, so one further attempt makes 2.
      EXPECT_EQ(Loads("01首页面"), 2) << "a second tap tries again";
    }
  }
}

TEST_F(HomePageControllerTest, ComingBackFromTheMainAppCentresTheCurrentLesson) {
  // Lessons 0 to 3 are finished, so the current lesson is 4.
  Finish(4);
  LoadHome();
  EXPECT_EQ(TheCarousel()->GetCurrentCardIndex(), 4);
  Tap(Card(5));  // one card on
  StepSeconds(0.5);
  Tap(Card(6));
  StepSeconds(0.5);
  // The card in view must differ from the current lesson here, or the two loads below could not be
  // told apart.
  ASSERT_EQ(TheCarousel()->GetCurrentCardIndex(), 6);
  LoadHome();  // as a lesson's end does: the card last looked at
  EXPECT_EQ(TheCarousel()->GetCurrentCardIndex(), 6);
  // Leaving through the back button drops the remembered card, so the next load centres by
  // progress again.
  Tap(Back()->gameObject());
  LoadHome();  // entered again from the main app
  EXPECT_EQ(TheCarousel()->GetCurrentCardIndex(), 4);
}

TEST_F(HomePageControllerTest, TheAvatarOpensTheProfileOnceAndShowsItAgain) {
  LoadHome();
  Tap(Home()->avatarButton->gameObject());
  engine::GameObject* popup = Home()->UserProfilePopupInstance();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->Parent(), Home()->uiRoot->gameObject());
  // The popup is the last child of the UI root, after all its siblings.
  EXPECT_EQ(popup->SiblingIndex(), static_cast<int>(popup->Parent()->ChildCount()) - 1);
  popup->GetComponent<UserProfilePopup>()->ClosePopup();
  // Closing takes a moment; afterwards the popup is inactive but not destroyed, which lets the
  // next tap show the same object.
  StepSeconds(0.4);
  EXPECT_FALSE(popup->ActiveSelf());
  Tap(Home()->avatarButton->gameObject());
  EXPECT_EQ(Home()->UserProfilePopupInstance(), popup) << "made once, shown again";
  EXPECT_TRUE(popup->ActiveSelf());

  // A template that is missing: the avatar does nothing.
  LoadHome();
  // Changed after the fresh load and before the tap: the new home has no popup yet, so the tap has
  // to look the template up by this path.
  Home()->userProfilePrefabPath = u"02弹框/没有这个弹框";
  Tap(Home()->avatarButton->gameObject());
  EXPECT_FALSE(Home()->UserProfilePopupInstance());
}

TEST_F(HomePageControllerTest, WithoutACarouselTheHeaderStillFills) {
  Finish(2);
  auto* canvas = testing::MakeUi(u"Canvas", nullptr, {2208, 1242});
  canvas->AddComponent<engine::Canvas>();
  auto* object = engine::GameObject::Create(u"Home", canvas);
  // Kept inactive until the level text is bound, so the component does not start with that field
  // empty.
  object->SetActive(false);
  auto* home = object->AddComponent<HomePageController>();
  auto* level = testing::MakeUi(u"Level", canvas)->AddComponent<engine::Text>();
  home->levelText = level;
  object->SetActive(true);
  Step(2);
  // The level comes from the two finished records, without any help from a carousel.
  EXPECT_EQ(level->text, u"Lv.2");
  EXPECT_TRUE(log.Contains("[HomePage] 未绑定 Carousel 组件！"));
  EXPECT_TRUE(host.cloudOpList.empty()) << "course lines stay in the course";
  ASSERT_TRUE(home->backToZuvoShiZiButton_zandor_20260529.Get()) << "built under the canvas";
  EXPECT_EQ(home->backToZuvoShiZiButton_zandor_20260529->gameObject()->Parent(), canvas);
}

}  // namespace
}  // namespace zuvo::pinyin
