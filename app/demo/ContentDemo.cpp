/*
 * Drives the facade's content queries from one coroutine and writes each answer to the log. Run
 * sets the current character in the preferences before each Report, since two of the queries made
 * there take no word. ShowStrokes builds UI objects under the facade's canvas, and EntriesOf reads
 * the dashboard's cache of single assets. The two waits compare with absolute engine time and keep
 * the steps in order: query one character, make another current, then look at what the cache still
 * holds of the first.
 */
#include "app/demo/ContentDemo.h"

#include "app/demo/DemoUi.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/DataWordBase.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Texture2D.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RawImage.h"
#include "engine/render/ui/RectTransform.h"
#include "core/DashboardMono.h"
#include "data/MyWord.h"
#include "engine/audio/AudioClip.h"
#include "data/ContentDict.h"

namespace zuvo {

namespace {
constexpr float kStrokeScale = 2.5f;      // sheet pixels to canvas units
constexpr float kPixelsPerUnit = 100.0f;  // the sheets' pixels per world unit

void Say(std::u16string_view line) {
  engine::Log::Info(u"[ContentDemo] " + std::u16string(line));
}

using demo::Join;
using demo::Rect;
}  // namespace

void ContentDemo::Start() {
  StartCoroutine(Run(), "ContentDemo.Run");
}

engine::Task ContentDemo::Run() {
  HZuvo& facade = HZuvo::Me();
  HPrefs& prefs = HPrefs::Me();
  prefs.SetCurrentWord(u"日");
  Report(u"日");
  prefs.SetCurrentWord(u"天");
  Report(u"天");
  ShowStrokes(u"天");

  float sound = facade.PlayAudioBySO(0, 4, nullptr, 1);
  Say(u"PlayAudioBySO(0, 4): " + TextForm(sound) + u" s");
  facade.PlaySingleWordAudio(u"天");
  // The null test comes first, so without a subtitle player this logs false instead of
  // dereferencing null.
  Say(u"PlaySingleWordAudio(天): playing " +
      TextForm(facade.GetPlayerSubtitle() && facade.GetPlayerSubtitle()->IsPlaying()));
  // One deliberate miss: logged once, cached never.
  auto missing = facade.MyLoad<engine::AudioClip>(u"音频/故意缺少的声音", UserType::CurrentGame);
  Say(std::u16string(u"deliberate miss: ") + (missing ? u"found?" : u"null"));

  co_await engine::Until(
      [] { return engine::Engine::Current().Time().TimeSeconds() >= kChangeAt; });
  prefs.SetCurrentWord(u"地");
  // Taken right after the change, so it shows what the former character still owns before a sweep.
  // The keys are copies and stay valid after the cache drops its entries; the check below needs
  // their count.
  std::vector<std::u16string> tian = EntriesOf(u"天");
  Say(u"2 s: 地 is current; 天 owns " + TextForm(static_cast<int>(tian.size())) +
      u" cached entries: " + Join(tian, u", "));

  co_await engine::Until([] { return engine::Engine::Current().Time().TimeSeconds() >= kCheckAt; });
  std::vector<std::u16string> left = EntriesOf(u"天");
  // An empty list also results when nothing was cached at the first look; the line then reads 0 →
  // 0.
  if (left.empty()) {
    Say(u"天's entries evicted by the sweep: " + TextForm(static_cast<int>(tian.size())) + u" → 0");
  } else {
    Say(u"天's entries still cached: " + Join(left, u", "));
  }
  Say(u"地 current, cache holds " +
      TextForm(static_cast<int>(facade.Dashboard().dictMyLoad.size())) + u" single entries");
}

void ContentDemo::Report(std::u16string_view word) {
  HZuvo& facade = HZuvo::Me();
  const std::u16string w(word);
  MyWord record = facade.GetConfigByWord(w);
  // May be null for a word without such a record, so each use below tests it and logs "none" or 0
  // instead.
  auto so = facade.GetSOByWord(w);
  // The progress index counts from 0 and the grade from 1, so index 0 is logged as grade 1.
  Say(w + u" record: pinyin " + record.pinYin + u", words " + record.zuCi + u", subtitle " +
      record.subtitle + u", translation " + engine::ToUtf16(engine::ToUtf8(record.translation)) +
      u", word type " + (so ? TextForm(so->wordType) : u"none") + u", grade " +
      TextForm(facade.GetProgressIdxByWord(w) + 1));
  // Only the first element of the split pinyin goes on to GetFourVoice, so the split must return
  // at least one element for every word reported here.
  Say(w + u" tones: " + HZuvo::GetYinDiaoByYinJie(record.pinYin) + u"; four tones " +
      Join(HZuvo::GetFourVoice(HZuvo::getPinYinAndYinDiaoByPinYin(record.pinYin)[0]), u" ") +
      u"; equation " + facade.GetPinYinEquation(w));
  // No record gives nullopt, the same as an atlas without sprites for the word, so both cases log
  // 0 stroke sprites.
  auto sprites =
      so ? facade.GetAllSpritesByName_MaybeNull(so->PathOfWhiteStrokeAtlas, w) : std::nullopt;
  Say(w + u" strokes: " + Join(facade.GetWordStrokes(w), u" ") + u" (" +
      TextForm(static_cast<int>(facade.GetWordStrokes(w).size())) + u" strokes, " +
      TextForm(sprites ? static_cast<int>(sprites->size()) : 0) + u" stroke sprites, " +
      TextForm(so ? static_cast<int>(so->ConfigFruitTran.size()) : 0) + u" fruit lines)");
  // "天：天空，蓝天": the words follow the character and "：", separated by "，".
  std::u16string words = record.zuCi.substr(record.zuCi.find(u'：') + 1);
  // For the example above, words is "天空，蓝天" and firstWord is "天空". Both cuts tolerate a missing
  // mark: without "：" npos + 1 wraps to 0 and the whole text stays, and without "，" the count is
  // npos and takes everything to the end.
  std::u16string firstWord = words.substr(0, words.find(u'，'));
  Say(w + u" sentence: " + firstWord + u"：" + facade.GetSentenceByZuCi(firstWord));
  Say(w + u" wiki: " + Join(facade.GetCultureWikiArray(), u" | "));
  auto [lines, refs] = facade.GetPoetryLineByWord(w, 2);
  Say(w + u" poem lines: " + (lines.empty() ? u"(none)" : lines + u" " + refs));
  Say(w + u" milestone: " + facade.GetCityNameInMileStoneTxt());
}

void ContentDemo::ShowStrokes(std::u16string_view word) {
  HZuvo& facade = HZuvo::Me();
  engine::GameObject* canvas = facade.GetCanvas();
  auto so = facade.GetSOByWord(word);
  // The canvas is the parent of everything built here, and the record supplies both the atlas path
  // and the stroke places, so neither can be missing.
  if (!canvas || !so) {
    Say(u"no canvas or no record: nothing to show");
    return;
  }
  auto sprites = facade.GetAllSpritesByName_MaybeNull(so->PathOfWhiteStrokeAtlas, word);
  engine::GameObject* glyph = engine::GameObject::Create(u"笔画", canvas);
  Rect(glyph, {-420, 0}, {600, 600});
  if (sprites) {
    // Sprite i belongs to place i, so both lists must keep the same stroke order. The shorter one
    // ends the loop: 5 sprites with 4 places draw 4 strokes.
    for (size_t i = 0; i < sprites->size() && i < so->ConfigStrokeTran.size(); ++i) {
      const auto& sprite = (*sprites)[i];
      engine::Vec3 at = so->ConfigStrokeTran[i].LocalPosition;
      engine::GameObject* stroke =
          engine::GameObject::Create(engine::ToUtf16(sprite->SpriteName()), glyph);
      // Places are in world units and sizes in sheet pixels, so only the places need
      // kPixelsPerUnit. A stroke at x = 0.5 lands at 0.5 * 100 * 2.5 = 125, and one 80 pixels wide
      // is drawn 200 wide.
      Rect(stroke, {at.x * kPixelsPerUnit * kStrokeScale, at.y * kPixelsPerUnit * kStrokeScale},
           {sprite->PixelSize().x * kStrokeScale, sprite->PixelSize().y * kStrokeScale});
      stroke->AddComponent<engine::Image>()->sprite = sprite;
    }
  }
  // The sheet itself beside the laid-out character.
  auto sheet = facade.MyLoad<engine::Texture2D>(so->PathOfWhiteStrokeAtlas, UserType::CurrentWord);
  if (sheet) {
    engine::GameObject* panel = engine::GameObject::Create(u"图集底板", canvas);
    // The extra 40 leaves a border of 20 on each side: a sheet 512 wide is drawn 1024 wide on a
    // panel of 1064.
    Rect(panel, {480, 0}, {sheet->Width() * 2.0f + 40, sheet->Height() * 2.0f + 40});
    panel->AddComponent<engine::Image>()->color = engine::Color::FromBytes(0x2E, 0x5E, 0x4C);
    engine::GameObject* atlas = engine::GameObject::Create(u"笔画图集", canvas);
    Rect(atlas, {480, 0}, {sheet->Width() * 2.0f, sheet->Height() * 2.0f});
    atlas->AddComponent<engine::RawImage>()->texture = sheet;
  }
  Say(std::u16string(word) + u" stroke sheet shown: " +
      TextForm(sprites ? static_cast<int>(sprites->size()) : 0) + u" strokes laid out");
}

std::vector<std::u16string> ContentDemo::EntriesOf(std::u16string_view word) {
  std::vector<std::u16string> keys;
  // The cache stores the owner between dollar signs, so 天 is looked up as "$天$" and must match
  // exactly.
  const std::u16string owner = u"$" + std::u16string(word) + u"$";
  for (const auto& [key, entry] : HZuvo::Me().Dashboard().dictMyLoad)
    if (entry.userType == UserType::CurrentWord && entry.userName == owner) keys.push_back(key);
  return keys;
}

}  // namespace zuvo
