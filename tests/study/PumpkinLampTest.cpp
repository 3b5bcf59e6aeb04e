// The pumpkin-lamp daily review "南瓜灯" in the review scene: the pinyin-first questions and the
// characters, the hat's count, the rolling row and its stop line, right and wrong presses (the
// hat's hop, the cracks, the comeback as "易错题"), the hint ring, the question's sounds, the
// tear-down, and the mended faults (a part of no table, the first lamp lost before it stops, no
// ground at start).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/HZuvoExtension.h"
#include "data/DataConfig.h"
#include "data/MyAudioType.h"
#include "data/MyFlags.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Text.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLamp.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLampMono.h"
#include "study/12PumpkinLamp/FlowLinePumpkinLampOnEveryLamp.h"
#include "study/ReviewGround.h"
#include "tests/study/StudyFixture.h"
#include "util/CharClass.h"

using namespace zuvo;
using E = EnumGeneral;
using LampGame = FlowLinePumpkinLampMono;
using LampPiece = FlowLinePumpkinLampOnEveryLamp;

namespace {

enum class LampEntry { Daily, DailyNoPinyin, Menu };

class PumpkinLampTest : public zuvotest::StudyTest {
 protected:
  // The review scene with the lamps on `words`, entered as the day's review (its notice and
  // count-in first) or from the character library. `ground` false: the scene has none.
  LampGame* Start(std::u16string_view words, LampEntry entry = LampEntry::Daily,
                  bool ground = true) {
    HPrefs::Me().SetLinkConfig(entry == LampEntry::DailyNoPinyin ? u"拼音=False，"
                                                                 : u"拼音=True，");
    Dashboard().SetReviewWords(words);
    if (entry == LampEntry::Menu) {
      Facade().SetPlayingLink(u"点击进入的南瓜灯游戏");
      Facade().SetStartingLinkForStudyScene(E::Click_GameLamp);
    } else {
      Facade().SetFlagIntoDict(MyFlags::NeedEnterDailyReview, true);
      Facade().SetStartingLinkForStudyScene(E::DailyReview);
    }
    FlowLineStudySceneMono* scene = Load(u"03小猫场景");
    EXPECT_TRUE(scene);
    if (!scene) return nullptr;
    // The daily review shows the game after the count-in: the road is set meanwhile.
    if (!ground) {
      scene->catGround.Reset();
    } else {
      if (!scene->catGround) {
        // A scene without its ground of blocks: a stand-in ground over a plain floor.
        auto* g = engine::GameObject::Create(u"测试地面");
        g->SetPosition(Camera() + engine::Vec3{0, kRoad, 0});
        scene->catGround.Reset(g->AddComponent<GroundLoopOnParent>());
        auto* floor = engine::GameObject::Create(u"路面");
        floor->SetPosition(g->Position() + engine::Vec3{0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider2D>()->size = {60, 1};
      }
    }
    for (int i = 0; i < 900 && !LiveLamp(); ++i) Step();
    LampGame* game = LiveLamp();
    EXPECT_TRUE(game) << "the game started";
    return game;
  }
  static constexpr float kRoad = -3.6f;
  static engine::Vec3 Camera() {
    engine::Camera* c = engine::Camera::Main();
    return c ? c->gameObject()->Position() : engine::Vec3{};
  }
  static float StopLine() {
    return engine::Camera::Main()
        ->ScreenToWorldPoint({engine::Screen::Width() * LampPiece::kStopLine, 0, 0})
        .x;
  }

  // The answers asked so far, in order (the game's question lines).
  std::vector<std::u16string> Questions() const {
    return LoggedAfter("[FlowLinePumpkinLampMono] 题目[");
  }
  static std::u16string HatCount(LampGame* game) {
    return game->hat->GetComponentInChildren<engine::Text>(true)->text;
  }
  static std::vector<LampPiece*> Row(LampGame* game) {
    std::vector<LampPiece*> out;
    for (auto& b : game->bricks)
      if (b && b->gameObject()->ActiveInHierarchy()) out.push_back(b.Get());
    return out;
  }
  static LampPiece* RightLamp(LampGame* game) {
    for (LampPiece* l : Row(game))
      if (l->gameObject()->Name() == game->hat->Name()) return l;
    return nullptr;
  }
  static LampPiece* WrongLamp(LampGame* game) {
    for (LampPiece* l : Row(game))
      if (l->gameObject()->Name() != game->hat->Name() && l->canClick) return l;
    return nullptr;
  }
  // Steps until the row has stopped and its right lamp takes presses (false: it never did).
  bool WaitForRow(LampGame* game) {
    for (int i = 0; i < 600; ++i) {
      auto row = Row(game);
      LampPiece* right = RightLamp(game);
      if (right && right->canClick &&
          std::none_of(row.begin(), row.end(), [](LampPiece* l) { return l->IsMoving(); }))
        return true;
      Step();
    }
    return false;
  }
  static void Tap(LampPiece* lamp) {
    lamp->Press();
    lamp->Release();
  }
  // A right press and the steps to the next question (or the end).
  void AnswerRight(LampGame* game) {
    ASSERT_TRUE(WaitForRow(game));
    LampPiece* right = RightLamp(game);
    ASSERT_TRUE(right) << engine::ToUtf8(game->hat->Name());
    const size_t asked = Questions().size();
    Tap(right);
    for (int i = 0; i < 600 && Questions().size() == asked && LiveLamp(); ++i) Step();
  }
  // The sounds the game played under its own object since the last call (their players gone).
  static std::vector<std::shared_ptr<engine::AudioClip>> Sounds(LampGame* game) {
    std::vector<std::shared_ptr<engine::AudioClip>> out;
    engine::GameObject* g = game->gameObject();
    for (size_t i = 0; i < g->ChildCount(); ++i) {
      engine::GameObject* c = g->Child(i);
      if (c->Name() != u"Zuvo音频播放器" || c->IsDestroyPending()) continue;
      if (auto* a = c->GetComponent<engine::AudioSource>()) out.push_back(a->Clip());
      engine::Destroy(c);
    }
    return out;
  }
  engine::AudioSource* Narration() { return AudioManager::Of(Dashboard()).GetPlayerSubtitle(); }
  // Adds (or replaces) a character record of the loaded table.
  void Record(std::u16string_view word, std::u16string pinyin) {
    Facade().myTableDict();
    auto table =
        Facade().MyLoad<DataConfig>(u"跨场景的资源/Table文件多合一", UserType::CurrentGame);
    ASSERT_TRUE(table);
    MyWord record;
    record.pinYin = std::move(pinyin);
    if (MyWord* there = const_cast<MyWord*>(table->allWordsDict.Find(word)))
      *there = record;
    else
      table->allWordsDict.Add(std::u16string(word), record);
  }
};

TEST_F(PumpkinLampTest, PinyinFirstPartByPartThenWholeThenTheCharacters) {
  LampGame* game = Start(u"天地人");
  ASSERT_TRUE(game);
  EXPECT_EQ(HatCount(game), u"7") << "t, i, an, tiān and three characters";
  const std::vector<std::u16string> expected = {u"t", u"i", u"an", u"tiān", u"天", u"地", u"人"};
  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(Questions().size(), k + 1);
    EXPECT_EQ(Questions()[k], expected[k]);
    EXPECT_EQ(game->hat->Name(), expected[k]);
    EXPECT_EQ(HatCount(game), engine::ToUtf16(std::to_string(7 - k)));
    ASSERT_TRUE(WaitForRow(game));
    // Four options of the answer's kind: the parts of its table, pinyins, or characters.
    std::vector<std::u16string> names;
    for (LampPiece* l : Row(game)) names.push_back(l->gameObject()->Name());
    EXPECT_EQ(std::count(names.begin(), names.end(), expected[k]), 1);
    for (const auto& n : names) {
      if (k < 3) {
        EXPECT_EQ(HZuvo::IsShengmu(n), HZuvo::IsShengmu(expected[k])) << engine::ToUtf8(n);
        EXPECT_EQ(HZuvo::IsYunmu(n), HZuvo::IsYunmu(expected[k])) << engine::ToUtf8(n);
      } else {
        EXPECT_EQ(n.size() == 1 && CharClass::IsChinese(n[0]), k > 3) << engine::ToUtf8(n);
      }
    }
    const std::string font =
        Row(game)[0]->gameObject()->GetComponentInChildren<engine::Text>()->font;
    EXPECT_EQ(font, k > 3 ? game->wordFont : game->pinyinFont);
    AnswerRight(game);
  }
  EXPECT_TRUE(Logged("没有复习字了"));
  EXPECT_TRUE(Logged("Flow: PumpkinLamp_Finish"));
  EXPECT_FALSE(LiveLamp());
}

TEST_F(PumpkinLampTest, WithoutPinyinOrFromTheLibraryOnlyCharacters) {
  struct Row {
    const char* name;
    LampEntry entry;
  } rows[] = {{"pinyin off in the plan", LampEntry::DailyNoPinyin},
              {"character library", LampEntry::Menu}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    messages.clear();
    LampGame* game = Start(u"天地人", row.entry);
    ASSERT_TRUE(game);
    EXPECT_EQ(HatCount(game), u"3");
    ASSERT_FALSE(Questions().empty());
    EXPECT_EQ(Questions()[0], u"天");
    EXPECT_TRUE(game->_firstReviewPinyin.empty());
    FlowLinePumpkinLamp::Unistall();
    Step();
  }
}

TEST_F(PumpkinLampTest, OnePartPinyinIsOneWholeQuestion) {
  LampGame* game = Start(u"一人");
  ASSERT_TRUE(game);
  EXPECT_EQ(HatCount(game), u"3");
  ASSERT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Questions()[0], u"yī");
  EXPECT_TRUE(game->_isLastCompletePinyin);
}

TEST_F(PumpkinLampTest, TheWholePinyinPlaysItsPartsThenTheCharacter) {
  struct Row {
    const char16_t* word;
    const char16_t* pinyin;
    std::vector<std::u16string> clips;  // "音频/拼音表/" parts, then the character ("")
  } rows[] = {{u"你", u"nǐ", {u"n0", u"i3", u""}}, {u"一", u"yī", {u"yi1", u""}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::ToUtf8(row.word));
    messages.clear();
    LampGame* game = Start(row.word, LampEntry::Menu);
    ASSERT_TRUE(game);
    // Between questions: nothing else plays on the narration channel.
    ASSERT_TRUE(WaitForRow(game));
    if (auto* a = game->_hatAnimator.Get()) a->SetEnabled(false);
    const float d = game->PlayLastCompletePinyinAudio(row.pinyin);
    EXPECT_FLOAT_EQ(d, 0.6f * (row.clips.size() - 1));
    for (size_t k = 0; k < row.clips.size(); ++k) {
      SCOPED_TRACE(k);
      // Part k starts 0.6 s after the one before it.
      if (k > 0) StepSeconds(0.6);
      Step();
      auto want = row.clips[k].empty()
                      ? Facade().GetAudioByType(row.word, MyAudioType::ZuCi, UserType::CurrentLink)
                      : Facade().GetAudioByType(u"音频/拼音表/" + row.clips[k], std::nullopt,
                                                UserType::CurrentLink);
      ASSERT_TRUE(want);
      EXPECT_EQ(Narration()->Clip(), want);
    }
    FlowLinePumpkinLamp::Unistall();
    Step();
  }
}

TEST_F(PumpkinLampTest, TheRowStopsTogetherAtTheStopLineWhileTheGroundWaits) {
  LampGame* game = Start(u"天地人", LampEntry::DailyNoPinyin);
  ASSERT_TRUE(game);
  GroundLoopOnParent* ground = game->ground.Get();
  ASSERT_TRUE(ground);
  EXPECT_NEAR(game->startPos->Position().y, ground->gameObject()->Position().y + 1.2f, 1e-4);
  EXPECT_TRUE(ground->CanMove()) << "scrolling while the lamps roll in";
  ASSERT_EQ(Row(game).size(), 4u) << "the first row at once, no wait";
  Row(game)[0]->Press();
  EXPECT_FALSE(game->lamp) << "a rolling lamp takes no press";
  ASSERT_TRUE(WaitForRow(game));
  // The hat's clip asks at its start, and again every 6 s.
  auto question = Facade().GetAudioByType(u"天", MyAudioType::ZuCi, UserType::CurrentWord);
  StepSeconds(0.1);
  EXPECT_EQ(Narration()->Clip(), question);
  Narration()->SetClip(nullptr);
  StepSeconds(5.8);
  EXPECT_FALSE(Narration()->Clip());
  StepSeconds(0.3);
  EXPECT_EQ(Narration()->Clip(), question);
  EXPECT_FALSE(ground->CanMove());
  auto row = Row(game);
  const float x0 = row[0]->gameObject()->Position().x;
  EXPECT_LE(x0, StopLine());
  EXPECT_GT(x0, StopLine() - LampPiece::kRollSpeed * 0.02f - 1e-3) << "within one physics step";
  const float spacing = HZuvoExtension::Zuvo_GetScreenSpacing(game, 0.2f).x;
  // Spaced as made; a lamp that bumps over a seam of the moving blocks may lose a few hundredths.
  for (size_t i = 1; i < row.size(); ++i)
    EXPECT_NEAR(row[i]->gameObject()->Position().x - row[i - 1]->gameObject()->Position().x,
                spacing, 0.1);
  for (LampPiece* l : row) EXPECT_FALSE(l->IsMoving());
  EXPECT_TRUE(game->_hatAnimator->Enabled()) << "the question is asked by the hat's clip";
  EXPECT_FALSE(HZuvo::Me().GetPlayerTimer()->IsPlaying()) << "the rumble ends with the roll";
  // The next question: the old row rolls off first, the new one comes 0.5 s later.
  Tap(RightLamp(game));
  for (int i = 0; i < 300 && Questions().size() < 2; ++i) Step();
  ASSERT_EQ(Questions().size(), 2u);
  engine::Ref<LampPiece> old(game->bricks[0]);
  StepSeconds(0.4);
  EXPECT_EQ(game->bricks[0].Get(), old.Get()) << "still the old row";
  StepSeconds(0.2);
  EXPECT_NE(game->bricks[0].Get(), old.Get());
  EXPECT_TRUE(game->bricks[0]->IsFirstMoving());
}

TEST_F(PumpkinLampTest, NewLampsGlideInOverTheRoadAndOldOnesFallAway) {
  // New lamps are made off the screen, where the ground's blocks may not reach: falling there
  // they passed under the blocks and the lost answer left the game waiting for ever.
  LampGame* game = Start(u"天地人", LampEntry::DailyNoPinyin);
  ASSERT_TRUE(game);
  const float road = game->ground->gameObject()->Position().y;
  engine::Ref<LampPiece> previous;
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    // The new row (after an answer the old one rolls off first).
    auto fresh = [&] {
      auto row = Row(game);
      return row.size() == 4u && row[0]->IsFirstMoving() && row[0]->IsMoving();
    };
    for (int i = 0; i < 120 && !fresh(); ++i) Step();
    ASSERT_TRUE(fresh());
    const float made = road + LampGame::kLampHeight;
    float lowest = made;
    for (int i = 0; i < 300 && Row(game).size() == 4u && Row(game)[0]->IsMoving(); ++i) {
      for (LampPiece* l : Row(game)) {
        lowest = std::min(lowest, l->gameObject()->Position().y);
        EXPECT_EQ(l->gameObject()->GetComponent<engine::Rigidbody2D>()->GravityScale(), 0)
            << "no gravity on the way in";
      }
      Step();
    }
    EXPECT_NEAR(lowest, made, 1e-3) << "at the height they were made at, just over the road";
    ASSERT_TRUE(WaitForRow(game));
    for (LampPiece* l : Row(game))
      EXPECT_EQ(l->gameObject()->GetComponent<engine::Rigidbody2D>()->GravityScale(), 3)
          << "standing on the road";
    for (int i = 0; i < 180 && previous; ++i) Step();
    if (q > 0) EXPECT_FALSE(previous) << "the answered lamp rolled off and fell away";
    previous.Reset(RightLamp(game));
    AnswerRight(game);
  }
}

TEST_F(PumpkinLampTest, AWrongLampCracksThenBurstsAndTheQuestionComesBack) {
  LampGame* game = Start(u"天地", LampEntry::DailyNoPinyin);
  ASSERT_TRUE(game);
  ASSERT_TRUE(WaitForRow(game));
  LampPiece* wrong = WrongLamp(game);
  ASSERT_TRUE(wrong);
  engine::Ref<engine::GameObject> wrongObject(wrong->gameObject());
  Sounds(game);
  Tap(wrong);
  EXPECT_FALSE(wrong->canClick);
  std::vector<std::shared_ptr<engine::AudioClip>> heard;
  for (int i = 0; i < 120; ++i) {
    Step();
    for (auto& c : Sounds(game)) heard.push_back(c);
  }
  const std::vector<std::shared_ptr<engine::AudioClip>> cracks = {
      Facade().GetAudioBySO(13, 2), Facade().GetAudioBySO(13, 3), Facade().GetAudioBySO(13, 4),
      Facade().GetAudioBySO(0, 27)};
  EXPECT_EQ(heard, cracks);
  ASSERT_TRUE(wrongObject);
  EXPECT_FALSE(wrongObject->ActiveSelf()) << "burst at 南瓜01";
  EXPECT_FALSE(game->tipCircle->ActiveSelf()) << "no hint for a missed character";
  EXPECT_EQ(HatCount(game), u"2") << "a miss never lowers the count";
  // The others stay pressable; the right one ends the question, which comes back as 易错题.
  AnswerRight(game);
  ASSERT_EQ(Questions().size(), 2u);
  EXPECT_EQ(Questions()[1], u"天");
  EXPECT_EQ(HatCount(game), u"2");
  engine::GameObject* label = game->wrongCount->gameObject();
  EXPECT_TRUE(label->Parent()->ActiveSelf());
  EXPECT_EQ(label->Name(), u"2");
  EXPECT_EQ(game->wrongCount->text, u"易错题\n第2次");
  AnswerRight(game);
  EXPECT_FALSE(label->Parent()->ActiveSelf());
  EXPECT_EQ(label->Name(), u"1");
  ASSERT_EQ(Questions().size(), 3u);
  EXPECT_EQ(Questions()[2], u"地");
  EXPECT_EQ(HatCount(game), u"1");
}

TEST_F(PumpkinLampTest, AMissedPinyinPartShowsTheRingOverTheRightLamp) {
  LampGame* game = Start(u"天");
  ASSERT_TRUE(game);
  ASSERT_TRUE(WaitForRow(game));
  Tap(WrongLamp(game));
  StepSeconds(0.5);
  ASSERT_TRUE(game->tipCircle->ActiveSelf());
  EXPECT_NEAR(game->tipCircle->Position().x, RightLamp(game)->gameObject()->Position().x, 1e-3);
}

TEST_F(PumpkinLampTest, TheHatHopsOverTheLampAndBack) {
  LampGame* game = Start(u"天地", LampEntry::DailyNoPinyin);
  ASSERT_TRUE(game);
  ASSERT_TRUE(WaitForRow(game));
  LampPiece* right = RightLamp(game);
  const engine::Vec3 at = right->gameObject()->LocalPosition();
  const float rest = game->_hatPosY;
  Tap(right);
  // The hat's path, a frame at a time: over the lamp by 0.2 s, on it by 0.4 s, back by 0.5 s.
  int overAt = -1, onAt = -1;
  for (int f = 1; f <= 36; ++f) {
    Step();
    const engine::Vec3 h = game->hat->LocalPosition();
    if (overAt < 0 && std::abs(h.x - at.x) < 0.5f) overAt = f;
    if (onAt < 0 && std::abs(h.y - at.y) < 0.5f) onAt = f;
  }
  EXPECT_NEAR(overAt, 12, 1) << "0.2 s";
  EXPECT_NEAR(onAt, 24, 1) << "0.2 + 0.2 s";
  EXPECT_NEAR(game->hat->LocalPosition().y, rest, 0.5f) << "back 0.1 s later";
  EXPECT_EQ(HatCount(game), u"1");
  EXPECT_FALSE(game->_hatAnimator->Enabled());
}

TEST_F(PumpkinLampTest, TappingTheHatShowsTheRingThenAsksAgain) {
  LampGame* game = Start(u"天地", LampEntry::DailyNoPinyin);
  ASSERT_TRUE(game);
  ASSERT_TRUE(WaitForRow(game));
  game->_hatAnimator->SetEnabled(false);
  EXPECT_FALSE(game->tipCircle->ActiveSelf());
  game->hat->GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(game->tipCircle->ActiveSelf());
  EXPECT_NEAR(game->tipCircle->Position().x, RightLamp(game)->gameObject()->Position().x, 1e-3);
  EXPECT_EQ(Narration()->Clip(),
            Facade().GetAudioByType(u"天", MyAudioType::ZuCi, UserType::CurrentWord));
}

TEST_F(PumpkinLampTest, UnistallStopsTheGameOnceAndLeavesTheGroundStill) {
  FlowLinePumpkinLamp::Unistall();
  FlowLinePumpkinLamp::Unistall();
  EXPECT_FALSE(FlowLinePumpkinLamp::HasInstance()) << "harmless without a game";
  LampGame* game = Start(u"天地", LampEntry::DailyNoPinyin);
  ASSERT_TRUE(game);
  GroundLoopOnParent* ground = game->ground.Get();
  ASSERT_TRUE(ground && ground->CanMove()) << "mid-roll";
  engine::Ref<engine::GameObject> object(game->gameObject());
  FlowLinePumpkinLamp::Unistall();
  Step();
  EXPECT_FALSE(object);
  EXPECT_FALSE(ground->CanMove());
  EXPECT_FALSE(HZuvo::Me().GetPlayerTimer()->IsPlaying());
  EXPECT_FALSE(Logged("Flow: PumpkinLamp_Finish")) << "an uninstall reports nothing";
}

// ---- mended faults
// -------------------------------------------------------------------------------

TEST_F(PumpkinLampTest, APartOfNoTableIsLeftOut) {
  // A pinyin written without its ü: "ue" is no final of the tables.
  Record(u"略", u"luè");
  LampGame* game = Start(u"略");
  ASSERT_TRUE(game);
  EXPECT_EQ(HatCount(game), u"4") << "l, ue, luè and the character";
  AnswerRight(game);
  EXPECT_TRUE(Logged("南瓜灯题目没有选项，跳过[ue]"));
  ASSERT_EQ(Questions().size(), 2u);
  EXPECT_EQ(Questions()[1], u"luè");
  EXPECT_EQ(HatCount(game), u"2");
  ASSERT_TRUE(WaitForRow(game));
  EXPECT_EQ(Row(game).size(), 4u) << "a row of four options";
}

TEST_F(PumpkinLampTest, AFirstLampLostBeforeItStopsMakesTheRowAgain) {
  LampGame* game = Start(u"天地", LampEntry::DailyNoPinyin);
  ASSERT_TRUE(game);
  Step(2);
  ASSERT_TRUE(game->bricks[0]->IsMoving());
  engine::GameObject* first = game->bricks[0]->gameObject();
  first->SetPosition({first->Position().x, -11, 0});
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_TRUE(Logged("南瓜灯第一盏在停下前掉出了画面，重新生成一排"));
  ASSERT_TRUE(WaitForRow(game));
  EXPECT_EQ(Row(game).size(), 4u);
  EXPECT_TRUE(RightLamp(game));
}

TEST_F(PumpkinLampTest, NoGroundAtStartIsLoggedAndTheStartStays) {
  LampGame* game = Start(u"天", LampEntry::DailyNoPinyin, false);
  ASSERT_TRUE(game);
  EXPECT_TRUE(Logged("ground 物体找不到引用了，return"));
  // Where the template puts it: off the right edge, half-way up the link canvas.
  EXPECT_NEAR(game->startPos->Position().y, Camera().y, 1e-3);
  ASSERT_EQ(Questions().size(), 1u) << "the game goes on";
  EXPECT_EQ(Row(game).size(), 4u);
}

TEST_F(PumpkinLampTest, TheWordsSubtitleShowsThePinyinInPlaceOfTheCharacter) {
  LampGame* game = Start(u"天地", LampEntry::DailyNoPinyin);
  ASSERT_TRUE(game);
  ASSERT_TRUE(game->_pinyinSubtitle);
  const std::u16string words = game->_pinyinSubtitle->text;
  EXPECT_EQ(words.find(u"天"), std::u16string::npos) << engine::ToUtf8(words);
  EXPECT_NE(words.find(u"蓝 <font=\"Mulish_Pinyin_Fixed_SDF\">tiān</font> "), std::u16string::npos)
      << engine::ToUtf8(words);
  // On the link canvas in canvas units, at the bottom of the screen (not at the overlay's pixels).
  engine::GameObject* bar = game->_pinyinSubtitle->gameObject()->Parent();
  EXPECT_NEAR(bar->LossyScale().x, game->gameObject()->LossyScale().x, 1e-5) << "1 on a 16:9 phone";
  const engine::Vec3 p = bar->Position() - Camera();
  EXPECT_NEAR(p.x, 0, 1e-3);
  // Under the road (its top on it), behind the lamps standing there; its words on the screen.
  EXPECT_NEAR(bar->Position().y + 0.7f, game->ground->gameObject()->Position().y, 1e-3);
  EXPECT_EQ(bar->SiblingIndex(), 0);
  EXPECT_GT(p.y - 0.3f, -6.21f);
}

}  // namespace
