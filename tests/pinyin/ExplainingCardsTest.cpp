// The cards that explain rather than ask: the letter hint, the result and reward interludes, the
// opening guide with its bubbles, the section transition and the four tones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "LessonTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Image.h"
#include "pinyin/CourseSyllabus.h"
#include "pinyin/LetterResourceCollection.h"
#include "pinyin/cards/DisplayHintCard.h"
#include "pinyin/cards/DisplayResultCard.h"
#include "pinyin/cards/DisplayRewardCard.h"
#include "pinyin/cards/GuideToneIntroCard.h"
#include "pinyin/cards/GuideToneIntroView.h"
#include "pinyin/cards/GuideTransitionCard.h"
#include "pinyin/cards/GuideTutorialCard.h"

namespace zuvo::pinyin {
namespace {

namespace fs = std::filesystem;

// A 16 kHz mono WAV of `seconds` of a tone.
void WriteWav(const fs::path& file, double seconds) {
  // For 2.0 s this gives 32000 frames of two bytes each, so 64000 bytes of samples.
  fs::create_directories(file.parent_path());
  const int rate = 16000, frames = static_cast<int>(seconds * rate);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
  // data chunk's header make 36, plus the samples. A 2 s file therefore says 64036.
  u32(36 + frames * 2);
  out << "WAVEfmt ";
  // A 16-byte format chunk: PCM, one channel, the sample rate, bytes per second (32000), 2 bytes
  // per frame and 16 bits per sample. The order and widths are fixed by the format.
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(frames * 2);
  // A step of 0.1 radians per frame at 16 kHz is a tone of about 255 Hz. Going through int16_t
  // keeps the bit pattern of negative samples when they are written as unsigned.
  for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>(int16_t(8000 * std::sin(i * 0.1))));
}

// Returns the card on an inactive object, so a test can set fields and add children before
// anything that runs on activation. The caller has to activate it, and then call Initialize and
// StartCard.
template <class T>
T* MakeCard(engine::GameObject* parent, std::u16string name = u"Card") {
  auto* g = testing::MakeUi(std::move(name), parent, {2208, 1242});
  g->SetActive(false);
  T* card = g->AddComponent<T>();
  return card;
}

// A lesson with its own small content folder: three clips of known length, five letter pictures
// and a letter collection held in memory. The clip lengths set the timings that the tests below
// step through.
class ExplainingCardsTest : public testing::LessonTest {
 protected:
  ExplainingCardsTest() : scratch("explaining") {
    WriteWav(scratch.Root() / "ZuvoPinYin/Audio/guide2s.wav", 2.0);
    WriteWav(scratch.Root() / "ZuvoPinYin/Audio/tone.wav", 1.2);
    WriteWav(scratch.Root() / "ZuvoPinYin/Audio/short.wav", 0.4);
    fs::create_directories(scratch.Root() / "ZuvoPinYin/Art");
    // All five letters get a copy of the same picture. The tests measure size and placement, so it
    // does not matter what it shows. There is deliberately no "c".
    for (const char* name : {"z", "h", "a", "n", "g"})
      fs::copy_file(ZUVO_CONTENT_DIR "/ZuvoPinYin/Art/字母/a0.png",
                    scratch.Root() / "ZuvoPinYin/Art" / (std::string(name) + ".png"));
    // Opened in the constructor body and not as a plain member, so that the files are written
    // before the content root is switched to them.
    content = std::make_unique<testing::ScopedCourseContent>(scratch.Root());
    collection = std::make_shared<LetterResourceCollection>();
    for (const char16_t* l : {u"z", u"h", u"a", u"n", u"g"})
      collection->letterResources.push_back(
          {l, u"", u"Art/" + std::u16string(l), u"Audio/short", u""});
    // "zh" and "ang" have no picture of their own but can be put together from single letters.
    // "ch" cannot, as there is no entry for "c". "zh" and "ch" have the 2 s guide clip, while
    // "ang" and the single letters have none.
    collection->letterResources.push_back({u"zh", u"", u"", u"Audio/short", u"Audio/guide2s"});
    collection->letterResources.push_back({u"ang", u"", u"", u"Audio/short", u""});
    collection->letterResources.push_back({u"ch", u"", u"", u"Audio/short", u"Audio/guide2s"});
    auto* object = engine::GameObject::Create(u"Resources");
    resources = object->AddComponent<LessonResourceManager>();
    resources->SetLetterResourceCollection(collection);
  }
  std::shared_ptr<CardDef> Def(std::u16string title, std::u16string text = u"") {
    auto def = std::make_shared<CardDef>();
    def->title = std::move(title);
    def->content = std::move(text);
    return def;
  }
  // Builds an initialized hint card and leaves StartCard to the test, which can still change
  // fields such as displayDuration first. Only the sticker is assigned by hand. The Title and
  // Content texts are merely placed as named children.
  DisplayHintCard* MakeHint(const std::u16string& letter) {
    auto* card = MakeCard<DisplayHintCard>(canvas);
    auto* sticker = testing::MakeUi(u"Sticker", card->gameObject(), {300, 300});
    card->stickerImage = sticker->AddComponent<engine::Image>();
    testing::MakeUi(u"Title", card->gameObject())->AddComponent<engine::Text>();
    testing::MakeUi(u"Content", card->gameObject(), {800, 700})->AddComponent<engine::Text>();
    card->gameObject()->SetActive(true);
    card->Initialize(Def(letter), resources);
    return card;
  }

  // Declared before content, so the folder outlives the scope that reads from it.
  testing::ScratchContent scratch;
  std::unique_ptr<testing::ScopedCourseContent> content;
  std::shared_ptr<LetterResourceCollection> collection;
  LessonResourceManager* resources = nullptr;
  // The frame is made from the canvas, so the canvas has to be declared first. Both exist before
  // the constructor body runs.
  engine::GameObject* canvas = testing::MakeCanvas();
  testing::Frame frame = testing::MakeFrame(canvas);
};

// --- Display hint -----------------------------------------------------------------------------

TEST_F(ExplainingCardsTest, HintDefaultsAndLetterPictures) {
  // An empty title and empty text make the card fall back to its placeholder wording, and with no
  // letter there is no picture.
  DisplayHintCard* defaults = MakeHint(u"");
  defaults->StartCard();
  EXPECT_EQ(defaults->Letter(), u"知识点讲解");
  EXPECT_EQ(defaults->contentText->text, u"在这里填写讲解内容...");
  EXPECT_EQ(defaults->LetterImage(), nullptr);

  // The characters column counts the child pictures. "a" has a picture of its own and so no
  // children, while "zh" and "ang" are composed of 2 and 3. With three characters the scale falls
  // to 1.26, which is 0.7 of 1.8.
  struct Row {
    const char* name;
    std::u16string letter;
    float scale;
    size_t characters;
  } rows[] = {{"zh", u"zh", 1.8f, 2}, {"ang", u"ang", 1.26f, 3}, {"a", u"a", 1.8f, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DisplayHintCard* card = MakeHint(row.letter);
    card->StartCard();
    // An assertion, since the picture is dereferenced by the checks that follow.
    ASSERT_TRUE(card->LetterImage());
    EXPECT_FLOAT_EQ(card->LetterImage()->gameObject()->LocalScale().x, row.scale);
    EXPECT_EQ(card->LetterImage()->gameObject()->ChildCount(), row.characters);
    if (row.characters == 3) {
      // Three characters overlapping by 30 %: each 0.7 of a side further on.
      auto x = [&](size_t i) {
        return card->LetterImage()
            ->gameObject()
            ->Child(i)
            ->GetComponent<engine::RectTransform>()
            ->AnchoredPosition()
            .x;
      };
      const float side = card->LetterImage()
                             ->gameObject()
                             ->Child(0)
                             ->GetComponent<engine::RectTransform>()
                             ->Size()
                             .x;
      EXPECT_NEAR(x(1) - x(0), side * 0.7f, 0.01f);
      EXPECT_NEAR(x(2) - x(1), side * 0.7f, 0.01f);
    }
  }
  // "ch": c has no picture: no letter picture, no hand, the sticker takes no taps.
  DisplayHintCard* card = MakeHint(u"ch");
  // Composing needs a picture for each character, so one missing part drops the whole picture and
  // does not leave a lone "h".
  card->StartCard();
  EXPECT_EQ(card->LetterImage(), nullptr);
  EXPECT_EQ(card->HandHint(), nullptr);
  EXPECT_EQ(card->stickerImage->GetComponent<engine::Button>(), nullptr);
}

TEST_F(ExplainingCardsTest, HintGuideHopsFourTimesAndATapEndsTheSequence) {
  DisplayHintCard* card = MakeHint(u"zh");
  card->handHintSprites = {Resource::LoadSO<engine::Sprite>(u"Art/z")};
  card->StartCard();
  // The hand needs a sprite to show, which is why one is set before StartCard.
  ASSERT_TRUE(card->HandHint());
  auto* sticker = card->stickerImage->GetComponent<engine::RectTransform>();
  const float y0 = sticker->AnchoredPosition().y;
  // Hops add up: the sticker stands 40.1 higher after each, so 160.4 above its start after the
  // fourth. The extra 0.02 s in the first round moves the samples to 0.27, 0.77, 1.27 and 1.77 s,
  // just past the end of each hop.
  for (int beat = 1; beat <= 4; ++beat) {
    StepSeconds(0.25 + (beat == 1 ? 0.02 : 0));  // each hop is 0.25 s long...
    EXPECT_NEAR(sticker->AnchoredPosition().y, y0 + 40.1f * beat, 0.5f) << "beat " << beat;
    StepSeconds(0.25);  // ...and one starts every 0.5 s
  }
  ASSERT_TRUE(card->SequenceRunning());  // the letter sounds follow
  // A tap stops the sequence and puts the sticker back at its starting height, undoing the four
  // hops.
  card->OnImageClicked();
  EXPECT_FALSE(card->SequenceRunning());
  EXPECT_NEAR(sticker->AnchoredPosition().y, y0, 0.01f);
  card->OnImageClicked();  // inside the 0.5 s tap animation: ignored
  StepSeconds(3);
  EXPECT_FALSE(card->HandHint()->gameObject()->ActiveSelf());  // never comes back after a tap
}

// The card has two ways to finish, its timer and the Continue button. Continue is pressed first,
// then time runs past the 1 s timer. A timer still able to complete the card would make the count
// 2.
TEST_F(ExplainingCardsTest, HintWithADurationCompletesOnceWhicheverComesFirst) {
  DisplayHintCard* card = MakeHint(u"a");
  card->displayDuration = 1;
  int completions = 0;
  card->CardCompleted().Add([&](bool ok, const CardCompletionData& d) {
    ++completions;
    EXPECT_TRUE(ok);
    EXPECT_EQ(d.additionalData, nullptr);  // the frame's Continue carries no record
  });
  card->StartCard();
  frame.view->OnUnifiedButtonClick();  // the frame's Continue
  StepSeconds(1.5);
  EXPECT_EQ(completions, 1);
}

TEST_F(ExplainingCardsTest, HintWithAGuideButNoPictureBobsAtItsFourthHop) {
  DisplayHintCard* card = MakeHint(u"ch");  // a guide clip, but c has no picture
  card->StartCard();
  auto* sticker = card->stickerImage->GetComponent<engine::RectTransform>();
  const float y0 = sticker->AnchoredPosition().y;
  // The guide clip lasts 2 s and no letter sounds follow it here, so by 2.1 s the sequence is
  // over.
  StepSeconds(2.1);
  EXPECT_FALSE(card->SequenceRunning());
  // Four samples 0.37 s apart catch the bob at different heights. Each must lie between the fourth
  // hop, 160.4 above the start, and bounceHeight more. Falling back to the starting height would
  // fail the lower bound.
  for (int i = 0; i < 4; ++i) {
    StepSeconds(0.37);
    EXPECT_GE(sticker->AnchoredPosition().y, y0 + 4 * 40.1f - 0.5f);
    EXPECT_LE(sticker->AnchoredPosition().y, y0 + 4 * 40.1f + card->bounceHeight + 0.5f);
  }
}

// --- Result and reward ----------------------------------------------------------------------

TEST_F(ExplainingCardsTest, ResultCompletesByItselfWithoutAButtonAndRewardOnce) {
  auto* result = MakeCard<DisplayResultCard>(canvas);
  result->gameObject()->SetActive(true);
  int done = 0;
  result->CardCompleted().Add([&](bool, const CardCompletionData&) { ++done; });
  result->Initialize(Def(u""), resources);
  result->StartCard();
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::Disabled);
  // The default duration is pinned between two samples: nothing at 2.9 s, one completion at 3.1 s.
  StepSeconds(2.9);
  EXPECT_EQ(done, 0);
  StepSeconds(0.2);
  EXPECT_EQ(done, 1);

  auto* still = MakeCard<DisplayResultCard>(canvas);
  // A duration of 0 means that the card never completes by itself, not that it completes at once.
  still->autoCompleteDuration = 0;
  still->gameObject()->SetActive(true);
  still->Initialize(Def(u""), resources);
  still->StartCard();
  StepSeconds(5);
  EXPECT_TRUE(still->IsRunning());

  auto* reward = MakeCard<DisplayRewardCard>(canvas);
  auto* icon = testing::MakeUi(u"Icon", reward->gameObject());
  icon->AddComponent<engine::Text>();
  // A scale other than 1 shows that the throb returns to the icon's own scale and not to a fixed
  // 1.
  icon->SetLocalScale({2, 2, 2});
  reward->gameObject()->SetActive(true);
  int rewards = 0;
  reward->CardCompleted().Add([&](bool, const CardCompletionData&) { ++rewards; });
  reward->Initialize(Def(u""), resources);
  reward->StartCard();
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::NormalNext);
  // Midway through the throb the scale has to be away from 2, and at 2.1 s it has to be back.
  StepSeconds(1);
  EXPECT_NE(icon->LocalScale().x, 2.0f);
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(icon->LocalScale().x, 2.0f);  // the throb ends at its start
  // Continue is pressed at 2.1 s, and the card then runs to 3.6 s. The count of 1 shows that the
  // two ways to finish do not both count.
  frame.view->OnUnifiedButtonClick();
  StepSeconds(1.5);  // the timer comes later: ignored
  EXPECT_EQ(rewards, 1);
}

// --- Guide tutorial -------------------------------------------------------------------------

TEST_F(ExplainingCardsTest, GuideLettersSyllabusRowsAndBackgroundPaths) {
  using Letters = std::vector<std::u16string>;
  // With commas the text splits there and spaces are trimmed, which keeps "zh" whole. Without a
  // separator each character is a letter, so "bpmf" gives four.
  EXPECT_EQ(GuideTutorialCard::SplitLetters(u"b,p,m,f"), (Letters{u"b", u"p", u"m", u"f"}));
  EXPECT_EQ(GuideTutorialCard::SplitLetters(u"bpmf"), (Letters{u"b", u"p", u"m", u"f"}));
  EXPECT_EQ(GuideTutorialCard::SplitLetters(u"b, p ,m"), (Letters{u"b", u"p", u"m"}));
  EXPECT_EQ(GuideTutorialCard::SplitLetters(u"zh, ch, sh"), (Letters{u"zh", u"ch", u"sh"}));
  CourseSyllabus syllabus;
  // Eight rows, with the label "7" on the third. Looking for "7" finds that label at index 2. "07"
  // matches no label, so it is read as the number 7, the seventh row, index 6.
  for (int i = 0; i < 8; ++i) syllabus.schedule.emplace_back();
  syllabus.schedule[2].dayLabel = u"7";
  EXPECT_EQ(GuideTutorialCard::MatchSyllabusIndex(syllabus, u"7"), 2);  // its dayLabel first
  EXPECT_EQ(GuideTutorialCard::MatchSyllabusIndex(syllabus, u"07"), 6);
  syllabus.schedule[2].dayLabel.clear();
  EXPECT_EQ(GuideTutorialCard::MatchSyllabusIndex(syllabus, u"7"), 6);
  // The number is past the eight rows, so the answer is -1 and not the nearest row.
  EXPECT_EQ(GuideTutorialCard::MatchSyllabusIndex(syllabus, u"99"), -1);
  // The result is a path as content is loaded by: the project prefix and the file extension go,
  // outer spaces are trimmed and backslashes become slashes.
  EXPECT_EQ(GuideTutorialCard::NormalizeBackgroundPath(u"Assets/Resources/bg/day1.png"),
            u"bg/day1");
  EXPECT_EQ(GuideTutorialCard::NormalizeBackgroundPath(u" bg\\day1 "), u"bg/day1");
}

TEST_F(ExplainingCardsTest, GuideLayoutStaysFiniteAndOnScreen) {
  GuideTutorialCard* card = MakeCard<GuideTutorialCard>(canvas);
  card->destinationContainer = testing::MakeUi(u"Container", card->gameObject(), {1500, 700});
  card->gameObject()->SetActive(true);
  // A lone bubble has nothing to be packed around and belongs exactly at the centre.
  std::vector<GuideTutorialCard::BubbleData> one(1);
  one[0].radius = 100;
  card->CalculateBubbleLayout(one);
  EXPECT_EQ(one[0].initialPosition.x, 0);
  EXPECT_EQ(one[0].initialPosition.y, 0);
  // Bubbles that start on one point (the forced placement and the relaxation meet zero
  // distances): every position stays a number, and the bubbles are pushed apart.
  engine::Random::Seed(1);
  std::vector<GuideTutorialCard::BubbleData> many(6);
  for (auto& b : many) b.radius = 150;
  // With no tries allowed, the normal search for a free place never succeeds, so the fallback
  // placement is exercised for each bubble.
  card->maxPackingIterations = 0;  // every bubble is placed by force
  card->CalculateBubbleLayout(many);
  for (const auto& b : many) {
    // Dividing by a distance of zero would give NaN or infinity, which then spreads through later
    // positions. Finiteness is the check that catches it.
    EXPECT_TRUE(std::isfinite(b.position.x) && std::isfinite(b.position.y));
  }
  // A margin past half the screen gives its centre, never a point outside.
  const engine::Vec3 p = card->ClampToScreen({-5000, 9000, 0}, 2000);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_NEAR(p.x, engine::Screen::Width() / 2.0f, 1);
  EXPECT_NEAR(p.y, engine::Screen::Height() / 2.0f, 1);
  // The point lies left of the screen and above it, so with a margin of 50 it ends at x = 50 and y
  // = height - 50. Each axis is clamped by itself.
  const engine::Vec3 q = card->ClampToScreen({-5000, 9000, 0}, 50);
  EXPECT_NEAR(q.x, 50, 1);
  EXPECT_NEAR(q.y, engine::Screen::Height() - 50.0f, 1);
}

// Radii of 10 and a distance of 1000 leave the bubbles far from touching. The relaxation may only
// push overlapping bubbles apart, so neither may move here, not even towards the other.
TEST_F(ExplainingCardsTest, GuideRelaxationLeavesBubblesThatAreFarEnoughApart) {
  GuideTutorialCard* card = MakeCard<GuideTutorialCard>(canvas);
  std::vector<GuideTutorialCard::BubbleData> two(2);
  two[0].radius = two[1].radius = 10;
  two[1].position = {1000, 0};
  card->OptimizeLayoutWithForces(two);
  EXPECT_EQ(two[0].position.x, 0);
  EXPECT_EQ(two[1].position.x, 1000);
}

TEST_F(ExplainingCardsTest, GuideBubblesSkipALetterWithoutAPictureAndIgnoreTapsInFlight) {
  // "b" has a sound but no picture, which is what makes the card skip it. "p" gets the 1.2 s clip
  // and "m" the 0.4 s one.
  scratch.Write("测试字母", R"({"letterResources": [
    {"letter": "b", "audioClip": "Audio/short"},
    {"letter": "p", "imageSprite": "Art/a", "audioClip": "Audio/tone"},
    {"letter": "m", "imageSprite": "Art/a", "audioClip": "Audio/short"}]})");
  // The folder has to exist before the template can be written into it. The template is a bare 200
  // by 200 image, enough for a bubble to be made from.
  fs::create_directories(scratch.Root() / "ZuvoPinYin/Prefabs");
  std::ofstream(scratch.Root() / "ZuvoPinYin/Prefabs/泡泡.prefab.json")
      << R"({"name": "泡泡", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]},
           {"type": "Image"}]})";
  GuideTutorialCard* card = MakeCard<GuideTutorialCard>(canvas);
  card->letterResourceCollectionPath = u"SO/测试字母";
  card->letterImagePrefab = u"Prefabs/泡泡";
  card->destinationContainer = testing::MakeUi(u"Container", card->gameObject(), {1500, 700});
  card->startPosition = testing::MakeUi(u"Start", card->gameObject(), {10, 10}, {-900, -450});
  card->gameObject()->SetActive(true);
  card->Initialize(Def(u"", u"b p m"), resources);
  card->StartCard();
  EXPECT_TRUE(log.Contains("[GuideTutorialCard] 找不到字母 'b' 的图片资源，已跳过"));
  // The skipped letter leaves no gap: bubble 0 is "p", the second letter of the content. Indexes
  // passed to OnBubbleClicked count bubbles, not letters.
  ASSERT_EQ(card->Bubbles().size(), 2u);
  EXPECT_EQ(card->Bubbles()[0].letterContent, u"p");
  EXPECT_EQ(card->Bubbles()[1].letterContent, u"m");
  auto* source = card->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(source);
  EXPECT_EQ(source->OneShotCount(), 1);  // p as it flies out
  Step(5);
  // A few frames after the start the bubble is still on its way. The checks at the end show that
  // this tap neither shrank it nor left it marked as animating.
  card->OnBubbleClicked(0);  // in flight: nothing
  StepSeconds(0.6);
  EXPECT_EQ(source->OneShotCount(), 2);  // and m half a second later
  StepSeconds(1);
  engine::GameObject* p = card->Bubbles()[0].gameObject.Get();
  // The tolerance of 0.06 leaves room for the breathing, which moves the scale a little around 1.
  EXPECT_NEAR(p->LocalScale().x, 1, 0.06f);  // landed and breathing, never shrunk by the tap
  EXPECT_FALSE(card->Bubbles()[0].isAnimating);
}

// --- Transition and tones -------------------------------------------------------------------

TEST_F(ExplainingCardsTest, TransitionWithoutABarStillCompletesAfterTwoSeconds) {
  // Hiding the bar may only hide it. The card must still finish between 1.9 s and 2.1 s, and the
  // slider's value stays untouched at 0.
  auto* card = MakeCard<GuideTransitionCard>(canvas);
  auto* bar = testing::MakeUi(u"Bar", card->gameObject());
  auto* slider = bar->AddComponent<engine::Slider>();
  card->showProgressBar = false;
  card->gameObject()->SetActive(true);
  bool done = false;
  card->CardCompleted().Add([&](bool, const CardCompletionData&) { done = true; });
  card->Initialize(Def(u""), resources);
  card->StartCard();
  EXPECT_FALSE(bar->ActiveSelf());
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::Disabled);
  StepSeconds(1.9);
  EXPECT_FALSE(done);
  EXPECT_EQ(slider->Value(), 0);
  StepSeconds(0.2);
  EXPECT_TRUE(done);
}

// Adds a tone card whose view can be given too few bears or names, or left out altogether. The
// completion count and text are shared by all cards made in one test, so a test that makes a
// second card resets what it compares.
class ToneIntroTest : public ExplainingCardsTest {
 protected:
  // A tone card with `bears` bears, `names` tone names and four 1.2 s clips.
  GuideToneIntroCard* MakeToneCard(int bears, int names, bool withView = true) {
    auto* card = MakeCard<GuideToneIntroCard>(canvas);
    if (withView) {
      auto* holder = testing::MakeUi(u"ToneIntro", card->gameObject());
      view = holder->AddComponent<GuideToneIntroView>();
      view->toneAudioClips.assign(4, Resource::LoadSO<engine::AudioClip>(u"Audio/tone"));
      view->bearImages.clear();
      for (int i = 0; i < bears; ++i) view->bearImages.push_back(testing::MakeUi(u"Bear", holder));
      view->toneNames.resize(names);
      // The test keeps this pointer only to measure the object. Nothing hands it to the view,
      // which moves it in the tablet test below. It starts at x = 10 so that a shift can be told
      // from an absolute position.
      path = testing::MakeUi(u"背景", holder)->GetComponent<engine::RectTransform>();
      path->SetAnchoredPosition({10, 0});
    }
    card->gameObject()->SetActive(true);
    card->CardCompleted().Add([this](bool, const CardCompletionData& d) {
      ++completions;
      // The text travels in a second completion record carried as additional data. Without one,
      // userInput keeps its old value.
      if (auto* own = d.AdditionalAs<CardCompletionData>()) userInput = own->userInput;
    });
    card->Initialize(Def(u""), resources);
    return card;
  }
  GuideToneIntroView* view = nullptr;
  engine::RectTransform* path = nullptr;
  int completions = 0;
  std::u16string userInput;
};

TEST_F(ToneIntroTest, FourTonesThenContinueWithTheCompletionText) {
  GuideToneIntroCard* card = MakeToneCard(4, 4);
  card->StartCard();
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::Disabled);
  // A second start may not restart or overlap the tones. If it did, Continue would not appear at
  // the time computed below.
  view->StartExplanation();  // again while playing: ignored
  EXPECT_TRUE(log.Contains("[GuideToneIntroView] 已经在播放中，忽略重复调用"));
  StepSeconds(6.2);
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::Disabled);  // 4 x 1.2 + 3 x 0.5 = 6.3 s
  // The two steps bracket the computed end of 6.3 s: the button is still disabled at 6.2 s and
  // offers Continue at 6.4 s.
  StepSeconds(0.2);
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::NormalNext);
  for (const auto& bear : view->bearImages) EXPECT_TRUE(bear->ActiveSelf());
  frame.view->OnUnifiedButtonClick();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(userInput, u"四声调讲解_完成");
}

TEST_F(ToneIntroTest, ShortArraysCountAsUnsetAndAMissingViewStillOffersContinue) {
  // Two bears and no names. The message about the third bear is already logged before StartCard,
  // so the gap is noticed while setting up.
  GuideToneIntroCard* card = MakeToneCard(2, 0);
  EXPECT_TRUE(log.Contains("[GuideToneIntroView] 第3个小熊图片未设置"));
  card->StartCard();
  // Longer than the 6.3 s of a full run. Missing bears and names may not stop the explanation
  // before Continue is offered.
  StepSeconds(7);
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::NormalNext);

  // With no view there is nothing to play, so Continue has to be there straight after StartCard,
  // with no time stepped. Otherwise the lesson would be stuck on this card. It completes with the
  // same text as a full run.
  GuideToneIntroCard* bare = MakeToneCard(0, 0, false);
  EXPECT_TRUE(log.Contains("[GuideToneIntroCard] GuideToneIntroView组件未找到"));
  completions = 0;
  bare->StartCard();
  EXPECT_EQ(frame.view->CurrentState(), ButtonState::NormalNext);
  frame.view->OnUnifiedButtonClick();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(userInput, u"四声调讲解_完成");
}

TEST_F(ToneIntroTest, TheTonePathMovesRightOnTabletsOnce) {
  // 4:3 is a ratio of about 1.33 and 16:9 about 1.78. The path moves by 120, from 10 to 130, in
  // the first two rows and stays in the third, so a ratio of 1.65 still counts as a tablet.
  struct Row {
    const char* name;
    int w, h;
    float x;
  } rows[] = {{"4:3", 2048, 1536, 130}, {"1.65", 1650, 1000, 130}, {"16:9", 1920, 1080, 10}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The size is set before the card is made, because the view works out the shift during its
    // initialization.
    engine::Screen::SetSize(row.w, row.h);
    MakeToneCard(4, 4);
    // A second shift on top of the first would give 250 on the tablet rows.
    view->Initialize(nullptr);  // twice: never adds up
    EXPECT_FLOAT_EQ(path->AnchoredPosition().x, row.x);
    EXPECT_FLOAT_EQ(view->appearAnimationDuration, 0.3f);
  }
}

}  // namespace
}  // namespace zuvo::pinyin
