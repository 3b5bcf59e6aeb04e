// The authored course as the lesson scene plays it: every lesson loads by its index, each of its
// cards (and every card a trigger inserts) finds a template that exists and carries a card, and
// every letter and syllable the course shows or sounds has its own sticker, picture and sound
// (hint letters also a guide recording), which load and sound for a sensible time; every item and
// hint that is not a letter shows its own picture of the pictures pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>

#include <nlohmann/json.hpp>

#include "PinyinTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Prototype.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"
#include "engine/render/anim/Animator.h"
#include "pinyin/ILessonCard.h"
#include "pinyin/LessonFlowResolver.h"
#include "pinyin/LessonResourceManager.h"
#include "pinyin/PinyinComponents.h"
#include "pinyin/PinyinUtils.h"
#include "pinyin/cards/CardParts.h"
#include "pinyin/cards/GuideTutorialCard.h"

namespace zuvo::pinyin {
namespace {

using testing::U8;

// The lesson scene's resource manager, as authored in content/scenes/01Lesson.json.
LessonResourceManager* SceneResources(std::shared_ptr<engine::Prototype>& keep) {
  // The returned component belongs to the tree held by keep, so the caller has to hold on to keep
  // for as long as it uses the pointer. Null means that the scene did not parse or has no such
  // component.
  std::ifstream in(std::string(ZUVO_CONTENT_DIR) + "/scenes/01Lesson.json");
  // With the last argument false, malformed JSON gives a discarded value instead of throwing.
  nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
  std::string error;
  keep = engine::Prototype::Parse(scene, "01Lesson.json", error);
  EXPECT_TRUE(keep) << error;
  if (!keep) return nullptr;
  for (const auto& root : keep->Roots())
    if (auto* found = root->GetComponentInChildren<LessonResourceManager>(true)) return found;
  return nullptr;
}

// True when each character is a to z, "ü" or a toned form known to LookupTone. So "zh" is letter
// text, while "八" and "23 个声母" are not. Empty text is not either, which lets callers pass optional
// fields such as an unset shengmu. It splits the course between the two resource tests below: one
// takes what passes here, the other what does not.
bool IsLetterText(std::u16string_view text) {
  if (text.empty()) return false;
  for (char16_t c : text) {
    char16_t plain;
    int tone;
    // LookupTone needs somewhere to put the plain letter and the tone. Only its yes or no is used.
    if (!((c >= u'a' && c <= u'z') || c == u'ü' || PinyinUtils::LookupTone(c, plain, tone)))
      return false;
  }
  return true;
}

// Members are built before SetUp runs, so here the engine already exists when the types are
// registered. The engine is declared after the content and is therefore destroyed before it.
class CourseContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterRenderTypes();
    engine::AudioSystem::RegisterComponents();
    engine::Animator::Register();
    RegisterComponents();
  }
  testing::ScopedCourseContent content;
  engine::Engine engine;
};

TEST_F(CourseContentTest, EveryLessonLoadsAndEachCardHasAPlayableTemplate) {
  // Holds the scene for the whole test, since resources points into it.
  std::shared_ptr<engine::Prototype> scene;
  LessonResourceManager* resources = SceneResources(scene);
  ASSERT_TRUE(resources);
  for (int index = 0; index < FeatureShowcaseCarouselMono::kLessonCount; ++index) {
    SCOPED_TRACE("lesson index " + std::to_string(index));
    std::shared_ptr<LessonFlow> flow;
    std::u16string path;
    ASSERT_TRUE(
        FeatureShowcaseCarouselMono::TryLoadLessonFlowByIndex_zandor_20260619(index, flow, path));
    // The way back from flow to index has to agree with the way in, so no two lessons may resolve
    // to the same index.
    EXPECT_EQ(FeatureShowcaseCarouselMono::ResolveLessonIndexByFlow_zandor_20260609(flow.get()),
              index);
    // The resource manager is given each flow before it is asked for that flow's prefabs. Skipping
    // this would look up one lesson's cards with another lesson's flow.
    resources->SetLessonFlow(flow);
    LessonFlowResolver resolver;
    resolver.Initialize(flow, 0);
    std::vector<std::shared_ptr<const CardDef>> defs;
    for (const auto& card : resolver.GetAllResolvedCards()) defs.push_back(card->cardDef);
    // Cards that a trigger inserts are taken from the triggers themselves, so they are checked
    // even though nothing fires here. Triggers without a target are passed over.
    for (const auto& trigger : flow->triggers)
      if (trigger->targetCard) defs.push_back(trigger->targetCard);
    EXPECT_GE(defs.size(), 3u);
    for (const auto& def : defs) {
      SCOPED_TRACE(U8(def->GetFullDisplayName()));
      const std::u16string prefab = resources->GetPrefabByCardDef(*def);
      ASSERT_FALSE(prefab.empty());
      auto tpl = Resource::LoadSO<engine::Template>(prefab);
      ASSERT_TRUE(tpl && tpl->Root()) << U8(prefab);
      // Only components on the template's root are looked at. A card placed on a child object
      // would fail this test.
      bool hasCard = false;
      for (const auto& c : tpl->Root()->Components())
        hasCard = hasCard || dynamic_cast<ILessonCard*>(c.get()) != nullptr;
      EXPECT_TRUE(hasCard) << U8(prefab);
    }
  }
}

TEST_F(CourseContentTest, EveryLetterUsedHasItsOwnStickerPictureAndSound) {
  // Sets, because the same letter turns up in many lessons and needs checking once. Text in hints
  // is also in letters, and additionally has to have a guide recording.
  std::set<std::u16string> letters, hints;
  auto add = [&](const std::u16string& t) {
    if (IsLetterText(t)) letters.insert(t);
  };
  // Adds the text and, when it is longer than one character, each character on its own: "zh" adds
  // "zh", "z" and "h". Text shown this way needs resources for its parts as well as for the whole.
  auto addWithCharacters = [&](const std::u16string& t) {
    if (!IsLetterText(t)) return;
    add(t);
    if (t.size() > 1)
      for (char16_t c : t) add(std::u16string(1, c));
  };
  for (int index = 0; index < FeatureShowcaseCarouselMono::kLessonCount; ++index) {
    std::shared_ptr<LessonFlow> flow;
    std::u16string path;
    ASSERT_TRUE(
        FeatureShowcaseCarouselMono::TryLoadLessonFlowByIndex_zandor_20260619(index, flow, path));
    ASSERT_TRUE(flow->lessonContent);
    for (const auto& item : flow->lessonContent->primaryContent)
      if (item.type == ContentType::Pinyin) add(item.content);
    for (const auto& item : flow->lessonContent->reviewContent)
      if (item.type == ContentType::Pinyin) add(item.content);
    // Flow cards and trigger targets are gathered in one list so that both get the same treatment.
    // A trigger may have no target, hence the null test in the loop.
    std::vector<std::shared_ptr<const CardDef>> cards(flow->cards.begin(), flow->cards.end());
    for (const auto& t : flow->triggers) cards.push_back(t->targetCard);
    for (const auto& card : cards) {
      if (!card) continue;
      if (card->type == CardType::DisplayHint && IsLetterText(card->title)) {
        addWithCharacters(card->title);
        hints.insert(card->title);
      }
      if (card->type == CardType::GuideTutorial)
        for (const auto& letter : GuideTutorialCard::SplitLetters(card->content))
          addWithCharacters(letter);
      if (card->listenAssembleOptions) {
        for (const auto& option : card->listenAssembleOptions->optionTexts) add(option);
        add(card->listenAssembleOptions->shengmu);
      }
    }
  }
  // Guards against the collection above silently finding little or nothing, in which case the
  // checks below would prove nothing.
  EXPECT_GT(letters.size(), 60u);
  auto collection = Resource::LoadSO<LetterResourceCollection>(u"SO/字母资源");
  ASSERT_TRUE(collection);
  for (const auto& letter : letters) {
    SCOPED_TRACE(U8(letter));
    const LetterResourceSet* set = collection->GetLetterResource(letter);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->letter, letter);  // its own, not a look-alike of another case
    std::u16string file = PinyinUtils::GetAudioFileName(letter);
    file.resize(file.size() - 4);  // ".mp3"
    // The clip path has to be the one derived from the letter's audio file name, so a letter
    // cannot borrow another letter's recording.
    EXPECT_EQ(set->audioClip, u"Audio/拼音表/" + file);
    EXPECT_TRUE(Resource::LoadSO<engine::Sprite>(set->sticker));
    EXPECT_TRUE(Resource::LoadSO<engine::Sprite>(set->imageSprite));
    auto clip = Resource::LoadSO<engine::AudioClip>(set->audioClip);
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->Length(), 0.2f);
    EXPECT_LE(clip->Length(), 2.0f);
    // The peak sample is taken over the whole clip. A recording that loads with a sensible length
    // but is silent has a peak near 0 and fails.
    float loudest = 0;
    for (float s : clip->Data()) loudest = std::max(loudest, std::abs(s));
    EXPECT_GT(loudest, 0.05f);
    if (hints.count(letter)) {
      auto guide = Resource::LoadSO<engine::AudioClip>(set->guideAudioClip);
      ASSERT_TRUE(guide);
      EXPECT_GT(guide->Length(), 0.2f);
      EXPECT_LT(guide->Length(), 6.0f);
    }
  }
}

TEST_F(CourseContentTest, EveryItemAndHintThatIsNotALetterShowsItsOwnPicture) {
  auto collection = Resource::LoadSO<LetterResourceCollection>(u"SO/字母资源");
  ASSERT_TRUE(collection);
  auto neutral = cards::LoadSprite(collection->defaultSticker);
  ASSERT_TRUE(neutral);  // anything unlisted gets the pack's neutral frame, never a blank disc
  std::set<std::u16string> seen;
  auto check = [&](const std::u16string& text) {
    // Letter text is left to the test above. For the rest, insert reports whether the text is new,
    // so each one is checked once however many lessons use it.
    if (IsLetterText(text) || !seen.insert(text).second) return;
    SCOPED_TRACE(U8(text));
    const LetterResourceSet* set = collection->GetLetterResource(text);
    ASSERT_TRUE(set);
    EXPECT_TRUE(engine::Pictures::IsPictureKey(set->sticker));
    auto sticker = cards::LoadSprite(collection->GetSticker(text));
    ASSERT_TRUE(sticker);
    EXPECT_NE(sticker, neutral);
  };
  for (int index = 0; index < FeatureShowcaseCarouselMono::kLessonCount; ++index) {
    std::shared_ptr<LessonFlow> flow;
    std::u16string path;
    ASSERT_TRUE(
        FeatureShowcaseCarouselMono::TryLoadLessonFlowByIndex_zandor_20260619(index, flow, path));
    ASSERT_TRUE(flow->lessonContent);
    for (const auto& item : flow->lessonContent->primaryContent) check(item.content);
    for (const auto& item : flow->lessonContent->reviewContent) check(item.content);
    for (const auto& card : flow->cards)
      if (card && card->type == CardType::DisplayHint) check(card->title);
  }
  // Known texts that the walk must have met, one of them starting with digits. They show that the
  // loop really reached non-letter items.
  for (const char16_t* text : {u"啊", u"鹅", u"23 个声母"}) EXPECT_TRUE(seen.count(text)) << U8(text);

  // No content file still names the old grey "?" sticker.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ZUVO_CONTENT_DIR)) {
    // extension() gives the last suffix only, so templates named like x.prefab.json are searched
    // too. Files are searched as raw text, which finds the name in whatever field it stands.
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("Art/贴纸/默认"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace zuvo::pinyin
