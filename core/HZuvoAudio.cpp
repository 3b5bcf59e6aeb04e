// HZuvo's audio services: the mixer and the channels of AudioManager on the state object, the
// system sound table with its fixed volumes and one-off players, the clips of characters,
// syllables, poems and radicals, and narration on the subtitle channel.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <vector>

#include "core/AudioManager.h"
#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "core/ZuvoAudioPlayer.h"
#include "data/AllConst.h"
#include "data/ContentDict.h"
#include "data/DataClips.h"
#include "data/Level.h"
#include "data/MyAudioType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudio.h"
#include "engine/core/Log.h"
#include "engine/render/input/Input.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {
// Group and index of the click that PlayClick asks for. The 0.8 listed for this pair in
// kFixedVolumes takes effect only through PlayAudioBySO; PlayClick scales by its own constant.
constexpr int kClickGroup = 2;
constexpr int kClickIndex = 4;
// Seconds a one-off player outlives its clip: a 1.5 s clip has its object destroyed after 1.7 s.
constexpr float kOneOffLinger = 0.2f;
// Seconds of a character's clip that PlaySingleWordAudio lets through before the channel stops.
constexpr double kSingleWordCut = 0.7;
constexpr std::u16string_view kSoundTable = u"SO/音频：系统音效";

// One row of the volume table; group and index are the same zero-based pair that GetAudioBySO
// takes.
struct FixedVolume {
  int group;
  int index;
  float volume;
};
// Volumes that override the caller's in PlayAudioBySO. PlayRight and the two page-turn methods
// bypass this table and repeat its values for {0, 4}, {0, 3} and {1, 0} as literals, so a change
// here has to be made there too.
constexpr FixedVolume kFixedVolumes[] = {
    {0, 1, 0.3f},  {0, 3, 0.5f},  {0, 4, 0.3f},  {0, 15, 0.5f}, {0, 22, 0.1f},
    {0, 23, 0.6f}, {0, 24, 0.5f}, {0, 26, 0.4f}, {0, 28, 0.3f}, {0, 29, 0.4f},
    {1, 0, 0.5f},  {1, 2, 0.6f},  {2, 4, 0.8f},  {4, 13, 0.5f}, {12, 1, 0.5f},
    {12, 5, 0.6f}, {12, 8, 0.5f}, {12, 9, 0.5f}, {13, 6, 0.2f}, {13, 12, 0.6f},
};
// Pauses after the first four clips of a word-and-radicals sequence.
constexpr double kCombiningPauses[] = {0.33, 0, 0.5, 0};

// 40 ms of a falling 1.8 kHz tone: what plays when the sound table has no click.
std::shared_ptr<engine::AudioClip> BuiltInTick() {
  // Built on the first call and then shared, so the samples are computed once and the warning
  // below is logged once, however many clicks fall back to it.
  static std::shared_ptr<engine::AudioClip> tick = [] {
    constexpr int kRate = 44100;
    // 44100 / 25 = 1764 frames, which is the 40 ms.
    constexpr int kFrames = kRate / 25;
    std::vector<float> samples(kFrames);
    for (int i = 0; i < kFrames; ++i) {
      float t = static_cast<float>(i) / kRate;
      // The pitch stays constant and only the loudness falls: at 40 ms the factor is exp(-3.6),
      // about 0.03, so the tone has all but faded when the samples run out and the end makes no
      // audible step.
      samples[static_cast<size_t>(i)] =
          0.6f * std::exp(-t * 90.0f) * std::sin(2.0f * 3.14159265f * 1800.0f * t);
    }
    engine::Log::Warning(
        "[HZuvo] no click in the system sound table; a built-in tick plays instead");
    return engine::AudioClip::FromSamples(u"内置点击", std::move(samples), 1, kRate);
  }();
  return tick;
}
}  // namespace

// This getter and the three after it fetch the manager through the state object on each call
// instead of keeping a pointer here. PlayClick tests the sound channel for null before using it.
engine::AudioSource* HZuvo::GetPlayerSubtitle() {
  return AudioManager::Of(Dashboard()).GetPlayerSubtitle();
}
engine::AudioSource* HZuvo::GetPlayerTimer() {
  return AudioManager::Of(Dashboard()).GetPlayerTimer();
}
engine::AudioSource* HZuvo::GetPlayerBgInStudyScene() {
  return AudioManager::Of(Dashboard()).GetPlayerBgInStudyScene();
}
engine::AudioSource* HZuvo::GetPlayerSound() {
  return AudioManager::Of(Dashboard()).GetPlayerSound();
}

// With unconditional false this can be called every frame: it stays silent unless
// GetMouseButtonUp(0) is true at that moment.
void HZuvo::PlayClick(bool unconditional) {
  if (!unconditional && !engine::Input::GetMouseButtonUp(0)) return;
  // The lookup goes through a replaceable hook that may be unset, and calling an empty one would
  // throw. An unset hook and a lookup without a result both end at the built-in tick.
  std::shared_ptr<engine::AudioClip> clip =
      seams().GetAudioBySO ? seams().GetAudioBySO(kClickGroup, kClickIndex) : nullptr;
  if (!clip) clip = BuiltInTick();
  // Plays on the shared sound channel, so no object is created per click, unlike PlayOnce.
  if (engine::AudioSource* sound = GetPlayerSound())
    sound->PlayOneShot(std::move(clip), CLICK_VOLUME_SCALE_20260526);
}

// ---- mixer ----

std::shared_ptr<engine::AudioMixer> HZuvo::LoadMixer() {
  return MyLoad<engine::AudioMixer>(AudioManager::kMixerPath, UserType::CurrentGame);
}

namespace {
// Shared lookup behind the four group getters. A mixer that does not load gives a null group,
// which PlayOnce hands to its source as it is.
std::shared_ptr<engine::AudioMixerGroup> Group(HZuvo& facade, std::u16string_view name) {
  auto mixer = facade.LoadMixer();
  return mixer ? mixer->FindGroup(name) : nullptr;
}
}  // namespace

std::shared_ptr<engine::AudioMixerGroup> HZuvo::GetMixerSubtitle() {
  return Group(*this, AudioManager::kGroupSubtitle);
}
std::shared_ptr<engine::AudioMixerGroup> HZuvo::GetMixerTimer() {
  return Group(*this, AudioManager::kGroupTimer);
}
std::shared_ptr<engine::AudioMixerGroup> HZuvo::GetMixerBgMusic() {
  return Group(*this, AudioManager::kGroupBgMusic);
}
std::shared_ptr<engine::AudioMixerGroup> HZuvo::GetMixerEffects() {
  return Group(*this, AudioManager::kGroupEffects);
}

// ---- the system sound table ----

std::shared_ptr<engine::AudioClip> HZuvo::GetAudioBySO(int groupIdx, int index) {
  // Any miss, be it the table, the group or the index, comes back as null rather than as an error.
  // PlayOnce accepts that null, which is why the Play methods below pass the result on without a
  // test.
  auto table = MyLoad<DataClips>(kSoundTable, UserType::CurrentGame);
  if (!table) return nullptr;
  if (groupIdx < 0 || static_cast<size_t>(groupIdx) >= table->clips.size()) return nullptr;
  const ClipItem& group = table->clips[static_cast<size_t>(groupIdx)];
  if (index < 0 || index >= group.Count()) return nullptr;
  return group.GetClip(index);
}

// Gives the clip's path as UTF-8 without fetching the clip itself. The index is checked against
// clipPaths, not against Count() as in GetAudioBySO, and a miss gives an empty string, which
// WarmClips skips.
std::string HZuvo::AudioPathBySO(int groupIdx, int index) {
  auto table = MyLoad<DataClips>(kSoundTable, UserType::CurrentGame);
  if (!table || groupIdx < 0 || static_cast<size_t>(groupIdx) >= table->clips.size()) return {};
  const ClipItem& group = table->clips[static_cast<size_t>(groupIdx)];
  if (index < 0 || static_cast<size_t>(index) >= group.clipPaths.size()) return {};
  return engine::ToUtf8(group.clipPaths[static_cast<size_t>(index)]);
}

// An empty result means the character fails CanStudyThisWord; GetAudioByType relies on that to
// return null without trying a load. The file name is the character followed directly by the type
// text.
std::u16string HZuvo::WordClipPath(std::u16string_view word, std::u16string_view type) {
  if (!CanStudyThisWord(word)) return {};
  return ArrangePath(AllConst::Path_00Dictionary, GetFirstLetterOfWord(word), word,
                     std::u16string(word) + std::u16string(type));
}

namespace {
// The list is taken by value because the coroutine runs on after WarmClips has returned; a
// reference would then point at a dead local.
engine::Task WarmClipsTask(std::vector<std::pair<std::string, std::filesystem::path>> clips) {
  for (auto& [path, file] : clips) {
    // One file is decoded at a time, on its own thread with its own copy of the path. A future
    // from std::async waits in its destructor, so destroying this coroutine in mid-decode blocks
    // until that decode ends.
    auto decoded = std::async(std::launch::async, [file = file] {
      std::string error;
      return engine::AudioDecoder::DecodeFile(file, error);
    });
    // Polls with a zero timeout and gives the frame back between polls, so the main thread does
    // not stall and get() below returns at once.
    while (decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      co_await engine::NextFrame();
    // The clip is registered under its asset path from the coroutine, not from the decoding
    // thread. A null result is skipped and the loop goes on to the next file.
    if (auto clip = decoded.get())
      engine::Engine::Current().Assets().Adopt<engine::AudioClip>(path, std::move(clip), file);
  }
}
}  // namespace

// Decodes clips ahead of use, spread over frames. It does nothing without a running engine or when
// the host's object is inactive.
void HZuvo::WarmClips(std::vector<std::string> paths, engine::Component& host) {
  if (!engine::Engine::HasCurrent() || !host.gameObject()->ActiveInHierarchy()) return;
  engine::Assets& assets = engine::Engine::Current().Assets();
  std::vector<std::pair<std::string, std::filesystem::path>> clips;
  for (std::string& path : paths) {
    if (path.empty()) continue;
    std::filesystem::path file =
        assets.Resolve(path, engine::AssetTraits<engine::AudioClip>::Extensions());
    // The path is moved only here, after Resolve has read it; a path that resolves to no file is
    // dropped.
    if (!file.empty()) clips.emplace_back(std::move(path), std::move(file));
  }
  // The decoder's mixer opens here, on the main thread, if nothing opened it yet.
  std::string error;
  // The empty test comes first, so the decoder is not opened when there is nothing to decode.
  if (clips.empty() || !engine::SdlAudio::EnsureDecoder(error)) return;
  host.StartCoroutine(WarmClipsTask(std::move(clips)), "WarmClips");
}

// An empty optional means the pair has no fixed volume, which differs from a volume of 0: (0, 22)
// gives 0.1, (0, 5) gives nothing.
std::optional<float> HZuvo::FixedVolumeOf(int groupIdx, int index) {
  for (const auto& v : kFixedVolumes)
    if (v.group == groupIdx && v.index == index) return v.volume;
  return std::nullopt;
}

// Starts the clip on a new object of its own, so several sounds can overlap, and returns how long
// the caller should count on. A null clip creates no object and returns kMissingClipSeconds.
float HZuvo::PlayOnce(std::shared_ptr<engine::AudioClip> clip, engine::GameObject* parent,
                      float myVolume) {
  if (!clip) return kMissingClipSeconds;
  engine::GameObject* player =
      engine::GameObject::Create(std::u16string(AllConst::Tag_AudioPlayer));
  player->SetTag(std::u16string(AllConst::Tag_AudioPlayer));
  if (parent && !HZuvoExtension::Zuvo_IsNull(parent)) player->SetParent(parent, false);
  auto* source = player->AddComponent<engine::AudioSource>();
  source->SetOutputAudioMixerGroup(GetMixerEffects());
  source->SetVolume(myVolume);
  // Read before the next line moves the clip away; afterwards the pointer is empty, while the
  // length is still needed for the destroy delay and the return value.
  const float length = clip->Length();
  source->SetClip(std::move(clip));
  source->Play();
  // Gone a little after its clip; earlier with its parent.
  engine::Destroy(player, length + kOneOffLinger);
  return length;
}

float HZuvo::PlayAudioBySO(int groupIdx, int index, engine::GameObject* parent, float myVolume) {
  // The table wins over the argument: (0, 22) with myVolume 1 plays at 0.1, whereas (0, 5), which
  // is not listed, plays at 1.
  float volume = FixedVolumeOf(groupIdx, index).value_or(myVolume);
  return PlayOnce(GetAudioBySO(groupIdx, index), parent, volume);
}

void HZuvo::PlayRight() {
  PlayOnce(GetAudioBySO(0, 4), nullptr, 0.3f);
}
void HZuvo::PlayWrong() {
  PlayOnce(GetAudioBySO(0, 5), nullptr, 1);
}
void HZuvo::PlayTurnNextPage() {
  PlayOnce(GetAudioBySO(0, 3), nullptr, 0.5f);
}
void HZuvo::PlayTurnPreviousPage() {
  PlayOnce(GetAudioBySO(1, 0), nullptr, 0.5f);
}

// ---- clips of characters, syllables and folders ----

std::shared_ptr<engine::AudioClip> HZuvo::GetAudioByType(
    std::u16string_view name, std::optional<std::u16string_view> audioType, UserType userType) {
  // Without a type the name is used as the complete resource path.
  if (!audioType) return MyLoad<engine::AudioClip>(name, userType);
  const std::u16string_view type = *audioType;
  if (type == MyAudioType::ZuCi || type == MyAudioType::Sentence) {
    // Only characters of the course have their own clips.
    std::u16string path = WordClipPath(name, type);
    if (path.empty()) return nullptr;
    return MyLoad<engine::AudioClip>(path, userType);
  }
  // For a syllable the name is converted by both helpers before it is joined to the title prefix,
  // so the file name need not match the text passed in.
  if (type == MyAudioType::YinJie) {
    std::u16string path =
        std::u16string(MyAudioType::PinYinTitle) + changeAToAlfa(GetYinDiaoByYinJie(name));
    return MyLoad<engine::AudioClip>(path, userType);
  }
  // For other types the type text is the path prefix. No separator is added, so the type has to
  // end with one if the path needs it.
  return MyLoad<engine::AudioClip>(std::u16string(type) + std::u16string(name), userType);
}

// Passes the lookup's result on untested, so a clip that is not found reaches PlaySubtitle as
// null. PlaySingleWordAudio tests for null itself before it touches the channel.
std::shared_ptr<ZuvoAudioPlayer> HZuvo::PlayLouderAudioByType(std::u16string_view currentWord,
                                                              std::u16string_view audioType,
                                                              UserType userType) {
  return PlayLouderAudioByType(GetAudioByType(currentWord, audioType, userType));
}

std::shared_ptr<ZuvoAudioPlayer> HZuvo::PlayLouderAudioByType(
    std::shared_ptr<engine::AudioClip> clip) {
  return AudioManager::Of(Dashboard()).PlaySubtitle(std::move(clip));
}

float HZuvo::PlaySingleWordAudio(std::u16string_view name) {
  return PlaySingleWordAudio(name, MyAudioType::ZuCi);
}

// Returns 1 whether or not a clip was started, so the result is a fixed time step and not the
// clip's length. It leaves 0.3 s after the 0.7 s cut.
float HZuvo::PlaySingleWordAudio(std::u16string_view name, std::u16string_view audioType) {
  auto clip = GetAudioByType(name, audioType, UserType::CurrentLink);
  if (!clip) return 1;  // nothing started: the narration that plays goes on
  // The end time set below is absolute on the audio clock: started at 12.0, the clip stops at
  // 12.7. Without a player, or when its source is gone, no cut is set.
  auto player = PlayLouderAudioByType(std::move(clip));
  // A single character: only the character's own syllable of the clip is heard.
  if (engine::AudioSource* s = player ? player->player.Get() : nullptr)
    s->SetScheduledEndTime(engine::AudioSystem::Current().DspTime() + kSingleWordCut);
  return 1;
}

float HZuvo::PlaySingleWordInLeveledReading(std::u16string_view name) {
  return PlaySingleWordAudio(name, MyAudioType::LeveledReading);
}

// ---- poems and radicals ----

std::vector<std::shared_ptr<engine::AudioClip>> HZuvo::GetAllPoetryClipsByTitle(
    std::u16string_view poetryTitle, bool needDynastyAndAuthor, UserType userType) {
  auto clips = MyLoadAll<engine::AudioClip>(
      std::u16string(MyAudioType::Poetry) + std::u16string(poetryTitle), userType);
  // Besides honouring the flag, this return guards the insert below, since begin() + 1 is not
  // valid on an empty list.
  if (clips.empty() || !needDynastyAndAuthor) return clips;
  std::shared_ptr<engine::AudioClip> dynasty;
  std::shared_ptr<engine::AudioClip> author;
  if (const Level* level = GetLevelByTitle(poetryTitle)) {
    const std::u16string folder(MyAudioType::PoetryInfo);
    dynasty = MyLoad<engine::AudioClip>(
        folder + HZuvoExtension::Zuvo_ToPureChineses(level->dynasty), userType);
    author = MyLoad<engine::AudioClip>(folder + level->author, userType);
  } else {
    IDebug::Debug::LogWarning(u"[HZuvo] 没有这首诗的记录：" + std::u16string(poetryTitle));
  }
  // Both slots go in right after the title even when one or both are null, so the order is title,
  // dynasty, author, then the lines: four clips become six and the first segment sits at index 3.
  // Callers have to expect null entries.
  clips.insert(clips.begin() + 1, {dynasty, author});
  return clips;
}

// Finds one line's clips by counting: each punctuated segment of the poem has one numbered clip,
// so the marks in the earlier lines tell where this line starts. An unknown title or a line out of
// range gives an empty list.
std::vector<std::shared_ptr<engine::AudioClip>> HZuvo::GetPoetryLineClips(std::u16string_view title,
                                                                          int line) {
  const Level* level = GetLevelByTitle(title);
  if (!level) {
    IDebug::Debug::LogWarning(u"[HZuvo] 没有这首诗的记录：" + std::u16string(title));
    return {};
  }
  const auto& lines = level->separateLines_WithPuncs;
  if (line < 0 || static_cast<size_t>(line) >= lines.size()) return {};
  // Counts closing marks, not text: a line without any of these five marks has 0 segments and gets
  // no clips, and two marks in a row count as two.
  auto segments = [](std::u16string_view text) {
    int n = 0;
    for (char16_t c : text)
      if (std::u16string_view(u"，。？！；").find(c) != std::u16string_view::npos) ++n;
    return n;
  };
  int first = 1;  // clip 00 is the title
  for (int i = 0; i < line; ++i) first += segments(lines[static_cast<size_t>(i)]);
  const int count = segments(lines[static_cast<size_t>(line)]);
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  const std::u16string folder = std::u16string(MyAudioType::Poetry) + std::u16string(title) + u"/";
  for (int k = first; k < first + count; ++k) {
    // File names have at least two digits: 7 becomes 07, 12 stays 12.
    const std::u16string name = (k < 10 ? u"0" : u"") + engine::ToUtf16(std::to_string(k));
    // A clip that does not load is left out, so the list can be shorter than the segment count and
    // later clips move up.
    if (auto clip = MyLoad<engine::AudioClip>(folder + name, UserType::CurrentScene))
      clips.push_back(std::move(clip));
  }
  return clips;
}

// The panel and the source are each optional; the sentences are returned even if both are missing.
std::vector<std::u16string> HZuvo::PlayPoetryThought(engine::AudioSource* source,
                                                     engine::GameObject* poeThought,
                                                     std::u16string_view poeTitle) {
  if (poeThought && !HZuvoExtension::Zuvo_IsNull(poeThought)) {
    poeThought->SetActive(true);
    poeThought->SetAsLastSibling();
  }
  if (source && !HZuvoExtension::Zuvo_IsNull(source)) {
    source->SetClip(MyLoad<engine::AudioClip>(
        std::u16string(MyAudioType::PoetryThought) + std::u16string(poeTitle),
        UserType::CurrentWord));
    HZuvoExtension::Zuvo_FadeIn(source, 0.8f, 1);
  }
  // The separators stay in the pieces, so the returned sentences keep their punctuation.
  return HZuvoExtension::Zuvo_SplitButKeepSeperator(GetPoetryThoughtText(poeTitle), u"。？；：",
                                                    true);
}

// Builds the sequence for PlayCombiningClipsIE: the character first, then one clip per piece
// between the @ signs, so two pieces give three clips. Clips not found stay in as null, which
// keeps each position in step with kCombiningPauses.
std::vector<std::shared_ptr<engine::AudioClip>> HZuvo::GetCombiningClips(
    std::u16string_view audioFileName, std::u16string_view word) {
  std::vector<std::shared_ptr<engine::AudioClip>> clips{
      GetAudioByType(word, MyAudioType::ZuCi, UserType::CurrentLink)};
  for (const auto& piece : HZuvoExtension::Zuvo_SplitByString(audioFileName, u"@", true))
    clips.push_back(MyLoad<engine::AudioClip>(std::u16string(MyAudioType::PianPang) + piece,
                                              UserType::CurrentWord));
  return clips;
}

// The clips are held by value for the coroutine's whole life, and the source as a Ref because its
// object can be destroyed during a wait.
engine::Task HZuvo::PlayCombiningClipsIE(engine::Ref<engine::AudioSource> source,
                                         std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  for (size_t i = 0; i < clips.size(); ++i) {
    if (!clips[i]) continue;  // a missing clip plays nothing and takes no pause
    // Fetched again for each clip; a raw pointer kept from the previous round could be stale after
    // the waits.
    engine::AudioSource* s = source.Get();
    if (!s || HZuvoExtension::Zuvo_IsNull(s)) co_return;
    s->SetClip(clips[i]);
    s->Play();
    // Named, not a temporary in the co_await: g++ 12 destroys such a closure twice.
    auto ended = [source] {
      // A source that is gone also counts as ended; otherwise the wait could go on for an object
      // that no longer exists.
      engine::AudioSource* live = source.Get();
      return !live || HZuvoExtension::Zuvo_IsNull(live) || !live->IsPlaying();
    };
    co_await engine::Until(ended);
    // The wait ends both when the clip finishes and when the source disappears; this tells the two
    // apart before a pause is spent.
    if (!source.Get()) co_return;
    // The index is the place in the list, skipped clips included: after clip 0 the pause is 0.33
    // s, after clip 2 it is 0.5 s, and from the fifth clip on there is none.
    const double pause = i < std::size(kCombiningPauses) ? kCombiningPauses[i] : 0;
    if (pause > 0) co_await engine::Seconds(pause);
  }
}

// ---- the table of characters outside the course ----

const std::array<std::array<std::u16string_view, 2>, 80> HZuvo::manualCombineAudioWord2D = {{
    {u"发", u"发：头发，理发店"},
    {u"勒", u"勒：勒马，悬崖勒马"},
    {u"笼", u"笼：鸟笼，灯笼"},
    {u"见", u"见：在本首诗中是指显现"},
    {u"萋", u"萋：萋萋，草长得茂盛的样子"},
    {u"行", u"行：行走，一行白鹭"},
    {u"蓉", u"蓉：芙蓉，荷花的别名"},
    {u"滟", u"滟：潋滟，水波荡漾的样子"},
    {u"龊", u"龊：龌龊，不干净"},
    {u"鸯", u"鸯：鸳鸯，成对生活的水鸟"},
    {u"蒿", u"蒿：蒿草，野外常见的草"},
    {u"萸", u"萸：茱萸，一种香草"},
    {u"柴", u"柴：只在本首诗中读zhài"},
    {u"琶", u"琶：琵琶，一种弹拨乐器"},
    {u"单", u"单：单于，用来称呼匈奴的首领"},
    {u"坤", u"坤：乾坤，天和地"},
    {u"擞", u"擞：抖擞，振作起来"},
    {u"徊", u"徊：徘徊，来回地走"},
    {u"麻", u"麻：桑麻，芝麻"},
    {u"卷", u"卷：卷起，书卷"},
    {u"少", u"少：少年，多少"},
    {u"曲", u"曲：弯曲，歌曲"},
    {u"朝", u"朝：朝阳，朝代"},
    {u"华", u"华：中华，华山"},
    {u"仑", u"仑：昆仑，昆仑山"},
    {u"燕", u"燕：燕子，燕山"},
    {u"凿", u"凿：凿子，凿壁借光"},
    {u"间", u"间：中间，房间"},
    {u"薄", u"薄：薄饼，薄荷"},
    {u"夫", u"夫：农夫，渔夫"},
    {u"璃", u"璃：玻璃，琉璃"},
    {u"搽", u"搽：搽粉，把粉抹在脸上"},
    {u"痘", u"痘：痘痘，出水痘"},
    {u"槌", u"槌：鼓槌，敲鼓用的棒"},
    {u"璃", u"璃：玻璃，琉璃"},
    {u"凰", u"凰：凤凰，传说中的神鸟"},
    {u"萄", u"萄：葡萄，一串串的水果"},
    {u"弟", u"弟：弟弟，兄弟"},
    {u"瑰", u"瑰：玫瑰，一种花"},
    {u"笆", u"笆：篱笆，用竹子围成的墙"},
    {u"蜓", u"蜓：蜻蜓，会飞的小虫"},
    {u"瑙", u"瑙：玛瑙，好看的石头"},
    {u"蛛", u"蛛：蜘蛛，会结网的小虫"},
    {u"斗", u"斗：北斗星，漏斗"},
    {u"长", u"长：长大，长短"},
    {u"都", u"都：都表示全部，碗里的饭都吃光了"},
    {u"盛", u"盛：盛饭，茂盛"},
    {u"了", u"了：好了，了不起"},
    {u"得", u"得：得到，跑得快"},
    {u"乐", u"乐：快乐，音乐"},
    {u"数", u"数：数一数，数学"},
    {u"塞", u"塞：边塞，塞住"},
    {u"模", u"模：模样，模范"},
    {u"只", u"只：一只鸟，只有"},
    {u"没", u"没：没有，淹没"},
    {u"转", u"转：转身，转动"},
    {u"隆", u"隆：隆冬，轰隆隆"},
    {u"背", u"背：后背，背书包"},
    {u"哗", u"哗：哗哗，水流的声音"},
    {u"和", u"和：和平，暖和"},
    {u"载", u"载：装载，一年半载"},
    {u"钻", u"钻：钻石，钻洞"},
    {u"觉", u"觉：睡觉，觉得"},
    {u"还", u"还：还有，还书"},
    {u"当", u"当：当心，上当"},
    {u"着", u"着：看着，着急"},
    {u"干", u"干：干净，干活"},
    {u"漂", u"漂：漂亮，漂流"},
    {u"为", u"为：因为，为人"},
    {u"应", u"应：应该，答应"},
    {u"种", u"种：种子，种树"},
    {u"剥", u"剥：剥皮，剥花生"},
    {u"调", u"调：调皮，声调"},
    {u"撒", u"撒：撒种子，撒手"},
    {u"将", u"将：将来，大将"},
    {u"答", u"答：回答，答应"},
    {u"倒", u"倒：倒下，倒水"},
    {u"重", u"重：重要，重新"},
    {u"拜", u"拜：拜年，拜访"},
    {u"冠", u"冠：冠表示帽子，皇冠"},
}};

}  // namespace zuvo
