/*
 * Fills a question from course JSON: Read takes the scalar fields and the two token lists, and
 * AfterRead then repairs the token ids. The repair has to come before a view builds its tokens,
 * because the view copies the definitions and judges by the copied ids.
 */
#include "pinyin/cards/ListenAssembleQuestion.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "pinyin/CourseJsonReader.h"

namespace zuvo::pinyin {

namespace {

// Goes through the list in order, so the first holder of an id keeps it. With ids "a", "" and "a",
// the first stays, the second gets a fresh id, the third becomes "a_" plus 32 hex digits, and the
// result is 2.
int EnsureIds(std::vector<ListenAssembleQuestion::TokenDefinition>& list,
              const std::u16string& questionId) {
  std::set<std::u16string> seen;
  int changed = 0;
  for (auto& token : list) {
    if (token.instanceId.empty()) {
      token.instanceId = ListenAssembleQuestion::NewGuid();
      engine::Log::Warning(u"[ListenAssembleQuestion] 检测到空的 instanceId，已自动生成: " +
                           questionId + u" " + token.displayText + u" -> " + token.instanceId);
      ++changed;
    } else if (seen.count(token.instanceId)) {
      const std::u16string old = token.instanceId;
      token.instanceId = old + u"_" + ListenAssembleQuestion::NewGuid();
      engine::Log::Warning(u"[ListenAssembleQuestion] 检测到重复的 instanceId，已自动调整: " + old +
                           u" -> " + token.instanceId);
      ++changed;
    }
    // Added after the repair, so later tokens are compared with the id this one ended up with.
    seen.insert(token.instanceId);
  }
  return changed;
}

void ReadTokens(CourseJsonReader& r, const char* key,
                std::vector<ListenAssembleQuestion::TokenDefinition>& out) {
  // Emptied first, so reading into a question again replaces its tokens instead of appending to
  // them.
  out.clear();
  r.Objects(key, [&out](CourseJsonReader& t, int) {
    ListenAssembleQuestion::TokenDefinition d;
    t.Text("instanceId", d.instanceId);
    t.Text("tokenId", d.tokenId);
    t.Text("displayText", d.displayText);
    t.Text("icon", d.icon);
    t.Text("audioClip", d.audioClip);
    t.Text("notes", d.notes);
    t.WarnUnknownKeys();
    out.push_back(std::move(d));
  });
}

}  // namespace

std::u16string ListenAssembleQuestion::NewGuid() {
  static constexpr char16_t kHex[] = u"0123456789abcdef";
  std::u16string id;
  id.reserve(32);
  // Indexes 0 to 15 are the digits. kHex[16] is the string's terminating zero, so this relies on
  // Range leaving out its upper bound.
  for (int i = 0; i < 32; ++i) id.push_back(kHex[engine::Random::Range(0, 16)]);
  return id;
}

int ListenAssembleQuestion::EnsureInstanceIds() {
  return EnsureIds(correctSequence, questionId) + EnsureIds(distractors, questionId);
}

void ListenAssembleQuestion::Read(CourseJsonReader& r) {
  r.Text("questionId", questionId);
  r.Text("displayName", displayName);
  r.Text("promptAudio", promptAudio);
  r.Text("hostSingleWordPrompt_zandor_20260609", hostSingleWordPrompt_zandor_20260609);
  r.Text("tonedPinyin_zandor_20260615", tonedPinyin_zandor_20260615);
  r.Text("transcript", transcript);
  r.Int("maxAttempts", maxAttempts);
  r.Bool("keepWrongTokensInPlace", keepWrongTokensInPlace);
  r.Float("promptCooldownSeconds", promptCooldownSeconds);
  r.Bool("autoPlayPromptOnEnter", autoPlayPromptOnEnter);
  r.Bool("shuffleCandidates", shuffleCandidates);
  r.Bool("allowSlotSwap", allowSlotSwap);
  r.Bool("spawnBankPlaceholder", spawnBankPlaceholder);
  r.Bool("allowEarlyCheck", allowEarlyCheck);
  r.Text("shengmu", shengmu);
  ReadTokens(r, "correctSequence", correctSequence);
  ReadTokens(r, "distractors", distractors);
  r.WarnUnknownKeys();
}

void ListenAssembleQuestion::AfterRead() {
  EnsureInstanceIds();
}

}  // namespace zuvo::pinyin
