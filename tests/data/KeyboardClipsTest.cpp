// The pinyin keyboard's clips in content pack v1: every key it can sound (a key text with 0),
// the four tones of every final and whole syllable it sings at the end, and every part of the
// course characters' equations, each found where the syllable lookup puts it and not silent.
#include <algorithm>
#include <cmath>
#include <set>

#include "core/HZuvo.h"
#include "data/MyAudioType.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "tests/core/FacadeFixture.h"

using namespace zuvo;

namespace {

class KeyboardClipsTest : public zuvotest::FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
    HZuvo::InstallContentSeams();
    HZuvo::InstallPrefsHooks();
  }
  // Empty when the clip is there and is heard; else what is wrong.
  std::string Fault(std::u16string_view part) {
    auto clip = Facade().GetAudioByType(part, MyAudioType::YinJie, UserType::CurrentGame);
    if (!clip) return "missing";
    float peak = 0;
    for (float v : clip->Data()) peak = std::max(peak, std::abs(v));
    return peak > 0.05f ? "" : "silent";
  }
};

TEST_F(KeyboardClipsTest, EveryClipTheKeyboardAsksForIsThereAndHeard) {
  std::set<std::u16string> asked;
  for (auto s : HZuvo::_shengmu23) asked.insert(std::u16string(s));
  for (auto s : HZuvo::_yunmu24) {
    asked.insert(std::u16string(s));
    for (const auto& tone : HZuvo::GetFourVoice(s)) asked.insert(tone);
  }
  for (auto s : HZuvo::_zhengti16) {
    asked.insert(std::u16string(s));
    for (const auto& tone : HZuvo::GetFourVoice(s)) asked.insert(tone);
  }
  EXPECT_EQ(asked.size(), 63u + 160u);
  // The eggs of every course character, and the tones its last part is sung in.
  const std::u16string course = Facade().pureNewWordsInOrder();
  ASSERT_EQ(course.size(), 60u);
  for (char16_t c : course) {
    const std::vector<std::u16string> parts =
        Facade().SplitPinyinToYinJie(Facade().GetPinYinByWord(std::u16string(1, c)));
    ASSERT_FALSE(parts.empty());
    for (const auto& p : parts) asked.insert(p);
    for (const auto& tone : HZuvo::GetFourVoice(parts.back())) asked.insert(tone);
  }
  for (const auto& part : asked) EXPECT_EQ(Fault(part), "") << engine::ToUtf8(part);
}

}  // namespace
