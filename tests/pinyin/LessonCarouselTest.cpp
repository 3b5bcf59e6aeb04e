// The lesson carousel on the course home: card looks and stamps, the play button, taps, entering
// a lesson, the remembered focus, and drags on the snapping list.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "HomeTestSupport.h"
#include "engine/core/Prototype.h"
#include "engine/render/input/PointerEventData.h"
#include "engine/render/ui/CanvasGroup.h"
#include "pinyin/HomeCardClickRelay_zandor_20260618.h"
#include "pinyin/PinYinScrollDragForwarder_zandor_20260818.h"
#include "pinyin/SceneTransition.h"

namespace zuvo::pinyin {
namespace {

// Reads a card's state from the built scene, by sprite and stamp object, and counts lesson entries
// by their log line, so the tests check what the carousel did and not its private fields.
class LessonCarouselTest : public testing::HomeTest {
 protected:
  std::shared_ptr<engine::Sprite> LookOf(int card) const {
    return Card(card)->Find(u"Background")->GetComponent<engine::Image>()->sprite;
  }
  // Gives null both for a card without a stamp object and for one whose stamp is switched off;
  // callers need not tell the two apart.
  engine::GameObject* Stamp(int card) const {
    engine::GameObject* s = Card(card)->Find(Carousel::kLearnedStampName);
    return s && s->ActiveSelf() ? s : nullptr;
  }
  // Counts started entries, including those whose scene transition fails afterwards. Taps that are
  // ignored or rejected do not log this line.
  int Entered() const { return Count("[Carousel] 开始课时"); }
};

TEST_F(LessonCarouselTest, CardsShowFinishedCurrentAndToCome) {
  struct Row {
    const char* name;
    int finished;
    int current;
    bool play;
  };
  // The current card is the first unfinished lesson, so 20 finished lessons give index 20. With
  // all 21 finished there is no such lesson: the index stays on the last card, 20, and the play
  // button is hidden.
  const Row rows[] = {{"nothing finished", 0, 0, true},
                      {"lessons 0 to 19 finished", 20, 20, true},
                      {"all 21 finished", 21, 20, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The remembered focus is static and outlives a scene, so without this a row would open on the
    // card the previous row left in the centre.
    Carousel::ClearRuntimeHomeCarouselFocusLessonIndex_zandor_20260609();
    Data().lessonRecords.clear();
    Finish(row.finished);
    LoadHome();
    Carousel* c = TheCarousel();
    ASSERT_EQ(c->GetCardCount(), 21);
    EXPECT_EQ(c->GetCurrentCardIndex(), row.current);
    EXPECT_EQ(c->ResolveCurrentProgressLessonIndexForCards(), row.current);
    for (int i = 0; i < 21; ++i) {
      SCOPED_TRACE(i);
      const bool learned = i < row.finished;
      // Learned is tested first. With 21 finished, card 20 is both learned and current, and it
      // must show the learned sprite.
      const auto& want = learned            ? c->learnedSprite
                         : i == row.current ? c->currentSprite
                                            : c->unlearnedSprite;
      EXPECT_EQ(LookOf(i), want);
      EXPECT_EQ(Stamp(i) != nullptr, learned);
    }
    EXPECT_EQ(PlayButton()->ActiveSelf(), row.play);
    EXPECT_FALSE(c->lockTip->ActiveSelf());
  }
}

TEST_F(LessonCarouselTest, AFirstFinishDropsTheStampInOnce) {
  Finish(5);
  // Index 4 is the last of the five finished lessons, counted from zero.
  Data().pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609 = 4;
  LoadHome();
  EXPECT_EQ(Count("[Carousel] 已学印章落下: index=4"), 1);
  engine::GameObject* stamp = Stamp(4);
  ASSERT_TRUE(stamp);
  EXPECT_NE(stamp->GetComponent<engine::RectTransform>()->AnchoredPosition(),
            Carousel::LearnedStampAnchoredPosition_zandor_20260618)
      << "falling in";
  // The request is used up as soon as the home loads, while the stamp is still falling, so leaving
  // before it lands cannot play it again on the next visit.
  EXPECT_EQ(Data().pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609, -1);
  EXPECT_NE(host.userDataJson.find(
                u"\"pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609\": -1"),
            std::u16string::npos)
      << "saved";
  StepSeconds(0.25);
  EXPECT_EQ(CorrectSounds(), 1) << "the correct sound at the impact";
  EXPECT_TRUE(Card(4)->Find(Carousel::LEARNED_STAMP_IMPACT_PULSE_NAME_20260618)) << "the pulse";
  StepSeconds(1);
  auto* rect = stamp->GetComponent<engine::RectTransform>();
  EXPECT_EQ(rect->AnchoredPosition(), Carousel::LearnedStampAnchoredPosition_zandor_20260618);
  EXPECT_FLOAT_EQ(stamp->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(stamp->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
  EXPECT_FALSE(Card(4)->Find(Carousel::LEARNED_STAMP_IMPACT_PULSE_NAME_20260618));
  // Still one: the sound belongs to the impact, and the settling afterwards adds no other.
  EXPECT_EQ(CorrectSounds(), 1);

  LoadHome();  // the next visit: the stamp is there, no impact
  StepSeconds(1);
  ASSERT_TRUE(Stamp(4));
  EXPECT_FLOAT_EQ(Stamp(4)->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
  // The count covers both visits, so the second one logged no fall.
  EXPECT_EQ(Count("[Carousel] 已学印章落下"), 1);
  EXPECT_EQ(CorrectSounds(), 1);
}

TEST_F(LessonCarouselTest, APendingStampNoCardShowsIsDropped) {
  Finish(2);
  // The cards run from 0 to 20, so nothing can show this stamp. The request still has to be
  // cleared, or it would stay in the save.
  Data().pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609 = 25;
  LoadHome();
  EXPECT_EQ(Data().pendingHomeLearnedStampAnimationLessonIndex_zandor_20260609, -1);
  EXPECT_EQ(Count("[Carousel] 已学印章落下"), 0);
  StepSeconds(1);
  EXPECT_EQ(CorrectSounds(), 0);
}

TEST_F(LessonCarouselTest, TapsOnSideCardsScrollOneCard) {
  Finish(4);
  LoadHome();
  struct Row {
    const char* name;
    int tapped;
    int centre;
  };
  // The rows build on each other and must keep their order. The list starts on card 4; tapping 5
  // centres 5, tapping 7 moves only to 6, and tapping 5 returns to 5.
  const Row rows[] = {{"just right of the centre: forward one", 5, 5},
                      {"two to the right: still one", 7, 6},
                      {"left of the centre: back one", 5, 5}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Tap(Card(row.tapped));
    StepSeconds(0.5);
    EXPECT_EQ(TheCarousel()->GetCurrentCardIndex(), row.centre);
    EXPECT_EQ(Carousel::RuntimeHomeCarouselFocusLessonIndex(), row.centre) << "remembered";
  }
  EXPECT_EQ(Entered(), 0);
  EXPECT_GE(host.Count("SystemSound 2/4"), 3) << "each tap clicks";
}

TEST_F(LessonCarouselTest, TheCardExactlyOppositeScrollsBackward) {
  // Four cards centred on card 1: card 3 is two forward and two backward; ties go back.
  auto* canvas = testing::MakeCanvas();
  auto* listObject = testing::MakeUi(u"List", canvas, {2000, 800});
  auto* container = testing::MakeUi(u"Cards", listObject, {2000, 700});
  auto* surface = container->AddComponent<engine::CarouselScroller>();
  surface->loop = false;
  for (int i = 0; i < 4; ++i) testing::MakeUi(u"x", container, {400, 600});
  auto* list = listObject->AddComponent<SnapScrollList>();
  auto* holder = engine::GameObject::Create(u"Carousel", canvas);
  auto* c = holder->AddComponent<Carousel>();
  c->advancedScroller = list;
  c->cardContainer = container->GetComponent<engine::RectTransform>();
  // The list and container are assigned before this call, which starts the carousel on card 1.
  c->Initialize(1);
  Step(3);
  EXPECT_EQ(list->DragSurface(), surface) << "the container's scroller";
  // The cards were all created as "x"; the carousel has renamed this one after its index.
  EXPECT_EQ(container->Child(3)->Name(), u"3");
  EXPECT_TRUE(container->Child(3)->GetComponent<HomeCardClickRelay_zandor_20260618>());
  c->OnHomeCardPointerClicked_zandor_20260618(
      container->Child(3)->GetComponent<engine::RectTransform>());
  StepSeconds(0.5);
  // On a ring of four, card 3 lies 3 - 1 = 2 steps ahead and 1 + 4 - 3 = 2 steps back. A forward
  // scroll would have ended on card 2.
  EXPECT_EQ(c->GetCurrentCardIndex(), 0);
}

TEST_F(LessonCarouselTest, TheCentredCardEntersItsLessonOnce) {
  Finish(4);
  LoadHome();
  // Two taps before the transition's cover catches the screen.
  auto* relay = Card(4)->GetComponent<HomeCardClickRelay_zandor_20260618>();
  // Both clicks go through the card's relay with no frame between them, so only the carousel's own
  // entering flag can stop the second.
  engine::PointerEventData e;
  relay->OnPointerClick(e);
  relay->OnPointerClick(e);
  EXPECT_EQ(Entered(), 1);
  EXPECT_TRUE(log.Contains("[Carousel] 已经在进入课时，忽略重复点击: index=4"));
  EXPECT_TRUE(log.Contains("[Carousel] 开始课时: selectedIndex=4, id=流程：第五课时"));
  // Index and flow are handed over at the tap itself, before the scene load is requested, so they
  // are ready when the lesson scene opens.
  EXPECT_EQ(LessonController::PendingLessonIndex_zandor_20260609, 4);
  ASSERT_TRUE(LessonController::PendingLessonFlow);
  EXPECT_EQ(LessonController::PendingLessonFlow->AssetName(), u"流程：第五课时");
  EXPECT_TRUE(SceneTransition::Instance()->IsTransitioning());
  StepSeconds(0.6);
  EXPECT_EQ(host.Count("LoadSceneAsync 01Lesson"), 1);

  // Leaving that lesson brings the home back to its card.
  LoadHome();
  EXPECT_EQ(TheCarousel()->GetCurrentCardIndex(), 4);
  EXPECT_FALSE(TheCarousel()->IsEnteringLesson());
}

TEST_F(LessonCarouselTest, ThePlayButtonEntersTheCentredLesson) {
  Finish(2);
  // With two lessons finished the home centres card 2, the lesson the play button is expected to
  // enter.
  LoadHome();
  ASSERT_TRUE(PlayButton()->ActiveSelf());
  Tap(PlayButton());
  EXPECT_TRUE(log.Contains("[Carousel] 开始课时: selectedIndex=2"));
  EXPECT_EQ(LessonController::PendingLessonIndex_zandor_20260609, 2);
}

TEST_F(LessonCarouselTest, ATransitionThatCouldNotStartLetsTheLearnerTapAgain) {
  // Makes the host refuse the asynchronous load, which the carousel learns only after the
  // transition has begun.
  host.sceneLoadsAsync = false;
  LoadHome();
  Tap(Card(0));
  // The tap itself succeeds, so the carousel is still locked here; the lock is released once the
  // load has failed.
  EXPECT_TRUE(TheCarousel()->IsEnteringLesson());
  StepSeconds(0.7);
  EXPECT_EQ(host.Count("LoadSceneAsync 01Lesson"), 1);
  EXPECT_FALSE(TheCarousel()->IsEnteringLesson());
  // Index and flow are both withdrawn, since a later lesson scene would otherwise pick up the
  // lesson that failed to open.
  EXPECT_EQ(LessonController::PendingLessonIndex_zandor_20260609, -1) << "nothing handed over";
  EXPECT_FALSE(LessonController::PendingLessonFlow);
  EXPECT_TRUE(log.Contains("[Carousel] 场景过渡未能开始，已恢复选课: index=0"));
  // A second entry line shows that the lock was really released and that the tap was not ignored
  // as a repeat.
  Tap(Card(0));
  EXPECT_EQ(Entered(), 2);
}

TEST_F(LessonCarouselTest, AFlowThatFailsOrBelongsToAnotherLessonIsNotEntered) {
  // A syllabus whose first lesson has no flow and whose second names the first one's flow.
  testing::ScratchContent scratch("carousel");
  // Path 0 names a flow that is not written below, while paths 1 and 2 share one flow. Looking
  // that flow up gives the first match, index 1, so a tap on card 2 is a mismatch.
  scratch.Write("总课程", R"({"levelTitles": [], "resourcePaths": ["SO/没有的流程",
                "SO/流程：第一课时", "SO/流程：第一课时"], "schedule": []})");
  // The shared flow is a copy of the real lesson file, so it loads normally and only the index
  // check can reject card 2.
  std::ifstream flow(std::string(ZUVO_CONTENT_DIR) + "/ZuvoPinYin/SO/流程：第一课时.json");
  scratch.Write("流程：第一课时", std::string(std::istreambuf_iterator<char>(flow), {}));
  testing::ScopedCourseContent course(scratch.Root());
  auto* canvas = testing::MakeCanvas();
  auto* listObject = testing::MakeUi(u"List", canvas, {2000, 800});
  auto* container = testing::MakeUi(u"Cards", listObject, {2000, 700});
  container->AddComponent<engine::CarouselScroller>()->loop = false;
  for (int i = 0; i < 3; ++i) testing::MakeUi(u"x", container, {400, 600});
  auto* list = listObject->AddComponent<SnapScrollList>();
  auto* tip = testing::MakeUi(u"Tip", canvas);
  auto* c = engine::GameObject::Create(u"Carousel", canvas)->AddComponent<Carousel>();
  c->advancedScroller = list;
  c->cardContainer = container->GetComponent<engine::RectTransform>();
  c->lockTip = tip;
  struct Row {
    const char* name;
    int card;
    const char* error;
  };
  const Row rows[] = {
      {"no flow", 0, "[Carousel] 课时加载失败，无法进入课程: index=0, path=SO/没有的流程"},
      {"another lesson's flow", 2,
       "[Carousel] 课时资源与点击索引不一致，已阻止进课: clickIndex=2, resolvedIndex=1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Switched on for each row, so finding it inactive afterwards proves that the failed entry hid
    // it.
    tip->SetActive(true);
    // Starts with the tapped card in the centre; a tap on a side card would scroll and would not
    // try to enter.
    c->Initialize(row.card);
    Step(3);
    c->OnHomeCardPointerClicked_zandor_20260618(
        container->Child(row.card)->GetComponent<engine::RectTransform>());
    EXPECT_TRUE(log.Contains(row.error));
    EXPECT_FALSE(tip->ActiveSelf());
    EXPECT_FALSE(c->IsEnteringLesson());
    EXPECT_EQ(LessonController::PendingLessonIndex_zandor_20260609, -1);
  }
  EXPECT_EQ(Entered(), 0);
}

TEST_F(LessonCarouselTest, DraggingHidesThePlayButtonAndRefreshesOnRelease) {
  LoadHome();
  Carousel* c = TheCarousel();
  // The drag surface behind the cards, built two frames after the start.
  engine::GameObject* zone =
      c->advancedScroller->gameObject()->Find(Carousel::DRAG_HOT_ZONE_NAME_20260818);
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->SiblingIndex(), 0) << "behind the cards";
  EXPECT_EQ(zone->GetComponent<PinYinScrollDragForwarder_zandor_20260818>()->target.Get(),
            Surface());
  ASSERT_TRUE(PlayButton()->ActiveSelf());
  // Loading the home has refreshed the cards already, so the test compares against this starting
  // count.
  const int refreshes = c->RefreshCount();
  // Across three cards: the centre changes three times, the refresh runs once, at the release.
  engine::Input::Inject(engine::InputEvent::Down({1500, 621}));
  Step();
  // Twenty moves of 85 add up to 1700. At the twelfth the pointer has travelled 1020, and card 2
  // is nearest the centre.
  for (int i = 1; i <= 20; ++i) {
    engine::Input::Inject(engine::InputEvent::Move({1500 - 85.f * i, 621}));
    Step();
    if (i == 12) {
      EXPECT_TRUE(c->IsDragging());
      EXPECT_FALSE(PlayButton()->ActiveSelf());
      EXPECT_EQ(c->GetCurrentCardIndex(), 2) << "the card nearest the centre, mid-drag";
    }
  }
  engine::Input::Inject(engine::InputEvent::Up({1500 - 1700, 621}));
  StepSeconds(0.5);
  EXPECT_EQ(c->GetCurrentCardIndex(), 3);
  // Only the difference matters: passing cards 1, 2 and 3 must not refresh the looks each time.
  EXPECT_EQ(c->RefreshCount() - refreshes, 1);
  EXPECT_FALSE(PlayButton()->ActiveSelf()) << "card 3 is not the current lesson";
  // The strip under the cards drags them too (screen points count from the bottom).
  Drag(600, 8, {1400, 250});
  StepSeconds(0.5);
  EXPECT_EQ(c->GetCurrentCardIndex(), 2);
}

}  // namespace
}  // namespace zuvo::pinyin
