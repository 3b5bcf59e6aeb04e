// Where the view finds a sound: the table of known pinyin bases under "Audio/拼音表/", and the
// toned syllable standing in for initial + final.
#include "pinyin/cards/ListenAssembleView.h"

#include <gtest/gtest.h>

#include "ExerciseCardTest.h"
#include "engine/audio/AudioClip.h"
#include "pinyin/LessonResourceManager.h"
#include "pinyin/cards/ListenAssembleCard.h"

namespace zuvo::pinyin {
namespace {

// Checks how texts are turned into audio, first through the static path lookup alone and then
// through a view on the real template. The view tests create the card without a definition and set
// up the view themselves, so each decides whether letter resources are present. Token builds the
// single answer token for the syllable test.
ListenAssembleQuestion::TokenDefinition Token(std::u16string id, std::u16string text) {
  ListenAssembleQuestion::TokenDefinition d;
  d.instanceId = std::move(id);
  d.tokenId = d.displayText = std::move(text);
  return d;
}

TEST(ListenAssembleViewPaths, KnownBasesGiveAPathAndSyllablesDoNot) {
  struct Row {
    std::u16string text;
    bool found;
    std::u16string path;
  };
  // The tone mark becomes a trailing digit, with 0 for none: wǔ gives wu3 and b gives b0. The
  // letter ü is written v, so ǘ gives v2. The syllable bā is not a known base and finds nothing.
  const Row rows[] = {
      {u"wǔ", true, u"Audio/拼音表/wu3"},
      {u"ā", true, u"Audio/拼音表/a1"},
      {u"b", true, u"Audio/拼音表/b0"},
      {u"ǘ", true, u"Audio/拼音表/v2"},
      {u"bā", false, u""},
      {u"", false, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::U8(row.text));
    // Starting from a non-empty path shows that a failed lookup clears the output instead of
    // leaving the old value.
    std::u16string path = u"stale";
    EXPECT_EQ(ListenAssembleView::TryGetKnownPinyinAudioPath_zandor_20260615(row.text, path),
              row.found);
    EXPECT_EQ(path, row.path);
  }
}

class ListenAssembleViewTest : public testing::ExerciseCardTest {};

TEST_F(ListenAssembleViewTest, WithoutLetterResourcesOnlyKnownBasesLoad) {
  ListenAssembleCard* card = Create<ListenAssembleCard>(u"Prefabs/卡片：听音拼装", nullptr);
  auto* view = card->gameObject()->GetComponentInChildren<ListenAssembleView>(true);
  ASSERT_TRUE(view);
  auto wu = view->GetAudioClipForText(u"wǔ");
  ASSERT_TRUE(wu);
  EXPECT_GT(wu->Length(), 0);
  EXPECT_FALSE(view->GetAudioClipForText(u"bā"));
}

TEST_F(ListenAssembleViewTest, TheTonedSyllableStandsInForInitialAndFinal) {
  ListenAssembleCard* card = Create<ListenAssembleCard>(u"Prefabs/卡片：听音拼装", nullptr);
  auto q = std::make_shared<ListenAssembleQuestion>();
  q->shengmu = u"b";
  q->tonedPinyin_zandor_20260615 = u"bā";
  q->autoPlayPromptOnEnter = false;
  q->correctSequence = {Token(u"c", u"a")};
  auto* view = card->gameObject()->GetComponentInChildren<ListenAssembleView>(true);
  ASSERT_TRUE(view);
  // The letter resources are handed over before Initialize and supply bā, which the test above
  // cannot load without them.
  view->SetLetterResources_zandor_20260615(resources->letterResourceCollection());
  view->Initialize(q);
  auto ba = view->GetAudioClipForText(u"ba");
  ASSERT_TRUE(ba);
  // Both spellings must give the very same clip: plain ba is b joined to the final a, and the
  // question's toned form stands in for it.
  EXPECT_EQ(ba, view->GetAudioClipForText(u"bā"));
}

}  // namespace
}  // namespace zuvo::pinyin
