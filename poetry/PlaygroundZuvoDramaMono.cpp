/*
 * Runs a popup whose menu entries each play a voice track while the script's text is typed out at
 * a matching pace. Start builds the shield, the menu copies and the close chain, then plays the
 * first entry through the same OnClickButton that the menu uses. OnClickButton checks the script,
 * stops the running episode, sets the clip and starts OpenRound, which reads the clip's length
 * from the shared audio source to time its pauses. Clip and currentEntry_ therefore have to be set
 * before the typing task starts. Closing runs the stored action and then removes shield and popup.
 */
#include "poetry/PlaygroundZuvoDramaMono.h"

#include <exception>
#include <utility>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/DataDayScript.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/core/WeakBind.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

constexpr std::u16string_view kDramaLog = u"[ZuvoDrama] ";
constexpr std::u16string_view kDramaBlankLine = u"\u3000";
constexpr int kDramaMoreFontSize = 80;
// The study's story scripts carry stage directions ("创建NPC：狗" brings the figure in); the
// study acts on them, and the drama, which has no figures to bring, does not show them.
constexpr std::u16string_view kDramaStageDirection = u"创建NPC：";

void DramaSay(std::u16string_view line) {
  engine::Log::Info(std::u16string(kDramaLog) + std::u16string(line));
}

void DramaComplain(std::u16string_view line) {
  IDebug::Debug::LogError(std::u16string(kDramaLog) + std::u16string(line));
}

// The characters of a line as code points (a surrogate pair stays one character).
std::vector<std::u16string> DramaCharacters(std::u16string_view line) {
  std::vector<std::u16string> out;
  for (size_t k = 0; k < line.size(); ++k) {
    const char16_t c = line[k];
    // The bound check keeps a high surrogate at the very end from reading past the line. An
    // unpaired half falls to the else branch and becomes an entry of its own. One plain letter
    // plus one pair is 3 units and gives 2 entries.
    if (c >= 0xD800 && c <= 0xDBFF && k + 1 < line.size() && line[k + 1] >= 0xDC00 &&
        line[k + 1] <= 0xDFFF) {
      out.emplace_back(line.substr(k, 2));
      ++k;
    } else {
      out.emplace_back(1, c);
    }
  }
  return out;
}

}  // namespace

void PlaygroundZuvoDramaMono::Describe(engine::FieldList<PlaygroundZuvoDramaMono>& f) {
  using P = PlaygroundZuvoDramaMono;
  f.Field("model", &P::model)
      .Field("contentParent", &P::contentParent)
      .Field("lineModel", &P::lineModel)
      .Field("wordModel", &P::wordModel)
      .Field("btnClose", &P::btnClose)
      .Field("menuParent", &P::menuParent);
}

void PlaygroundZuvoDramaMono::Register() {
  using P = PlaygroundZuvoDramaMono;
  engine::ComponentType::Register<P>("PlaygroundZuvoDramaMono");
  engine::Methods::Register<P>("OnClickButton", &P::OnClickButton);
}

const std::vector<std::u16string>& PlaygroundZuvoDramaMono::Entries() {
  static const std::vector<std::u16string> entries = {u"开场白", u"第一轮", u"第二轮", u"第三轮",
                                                      u"..."};
  return entries;
}

// The empty result is how OnClickButton recognises an unknown entry, so a new menu entry needs a
// line here as well as in Entries().
std::u16string PlaygroundZuvoDramaMono::ScriptNameOf(std::u16string_view entry) {
  if (entry == u"开场白") return u"!开场白";
  if (entry == u"第一轮") return u"!默认轮";
  if (entry == u"第二轮") return u"第1轮";
  if (entry == u"第三轮") return u"第2轮";
  return {};
}

void PlaygroundZuvoDramaMono::Start() {
  // A second Start would add another shield and menu and wrap the close action once more.
  if (setUp_) return;
  setUp_ = true;
  HZuvo& facade = HZuvo::Me();
  engine::GameObject* self = gameObject();

  // 1. The shield behind the popup.
  shield_.Reset(facade.SetShield(self));

  // 2. The menu: a copy of the model per entry, beside it.
  storeRounds_ = Entries();
  engine::Button* first = nullptr;
  if (engine::GameObject* templ = model.Get()) {
    for (const std::u16string& entry : storeRounds_) {
      engine::GameObject* copy = engine::Instantiate(templ, templ->Parent());
      if (!copy) continue;
      copy->SetActive(true);
      // The entry text becomes the copy's object name, and OnClickButton reads it back from there;
      // a renamed copy would no longer find its script.
      copy->SetName(entry);
      if (auto* label = copy->GetComponentInChildren<engine::Text>(true)) label->text = entry;
      menu_.emplace_back(copy);
      if (!first) first = copy->GetComponent<engine::Button>();
    }
  } else {
    DramaComplain(u"没有菜单按钮模板");
  }

  // 3. The close: the creator's action, then the popup's own.
  onClickBtnClose = [earlier = std::move(onClickBtnClose),
                     popup = engine::Ref<PlaygroundZuvoDramaMono>(this)] {
    // The creator's action was moved out of onClickBtnClose before this wrapper took its place, so
    // the wrapper does not call itself. An action assigned after Start replaces the wrapper, and
    // OnClose still removes the popup.
    if (earlier) earlier();
    if (PlaygroundZuvoDramaMono* me = popup.Get()) me->DestroyShieldAndSelf_zandor_20260815();
  };
  if (engine::Button* close = btnClose.Get())
    HZuvoExtension::Zuvo_AddListener(close,
                                     engine::WeakBind(this, &PlaygroundZuvoDramaMono::OnClose));

  // 4. The opening at once.
  if (first) OnClickButton(first);
}

void PlaygroundZuvoDramaMono::OnClose() {
  DramaSay(u"关闭");
  try {
    if (onClickBtnClose) onClickBtnClose();
  } catch (const std::exception& e) {
    DramaComplain(u"关闭动作失败：" + engine::ToUtf16(e.what()));
  } catch (...) {
    DramaComplain(u"关闭动作失败");
  }
  // When the wrapper from Start has already run, this is the second call. The shield Ref is empty
  // by then, so only the popup's own destroy is repeated.
  DestroyShieldAndSelf_zandor_20260815();
}

// Finds or adds the source on first use and keeps it in audio_. Play-on-awake is changed only on a
// source that was added here.
engine::AudioSource* PlaygroundZuvoDramaMono::Audio() {
  if (engine::AudioSource* source = audio_.Get()) return source;
  bool added = false;
  engine::AudioSource* source =
      engine::GetOrAddComponent<engine::AudioSource>(*gameObject(), &added);
  if (added) source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup(HZuvo::Me().GetMixerSubtitle());
  audio_.Reset(source);
  return source;
}

void PlaygroundZuvoDramaMono::ClearLines() {
  for (auto& line : lines_)
    if (engine::GameObject* g = line.Get()) engine::DestroyImmediate(g);
  lines_.clear();
}

// Every check that can refuse a choice comes before the running episode is touched, so a refused
// choice leaves voice, lines and currentEntry_ as they were.
void PlaygroundZuvoDramaMono::OnClickButton(engine::Button* button) {
  if (!button) return;
  const std::u16string entry = button->gameObject()->Name();

  // 1. The entry's script; "..." only announces.
  if (entry == kMore) {
    DramaSay(u"更多剧情");
    HZuvo::Me().CreateBox_OneButton(kMoreText, engine::TextAnchor::MiddleCenter,
                                    kDramaMoreFontSize);
    return;
  }
  const std::u16string scriptName = ScriptNameOf(entry);
  if (scriptName.empty()) {
    DramaComplain(u"不认识的菜单项：" + entry);
    return;
  }

  // 2. The script and its lines: every item's text, split at line breaks.
  auto script = HZuvo::Me().LoadZuvoDrama(scriptName);
  if (!script) {
    DramaComplain(u"没有剧本：" + scriptName);
    return;
  }
  std::shared_ptr<engine::AudioClip> clip;
  // Only the first item of the first point supplies the voice, while the text below is gathered
  // from all points and items.
  if (!script->threePoints.empty() && !script->threePoints[0].allItemsInCurrentPoint.empty())
    clip = script->threePoints[0].allItemsInCurrentPoint[0].clip;
  if (!clip) {
    DramaComplain(u"剧本没有配音：" + scriptName);
    return;
  }
  std::vector<std::u16string> lines;
  for (const auto& point : script->threePoints)
    for (const auto& item : point.allItemsInCurrentPoint) {
      // The item is dropped whole, with any further lines it holds.
      if (item.content.starts_with(kDramaStageDirection)) continue;
      for (auto& line : HZuvoExtension::Zuvo_SplitByNewLine(item.content))
        lines.push_back(std::move(line));
    }

  // An episode still typing stops and its lines go before the new one starts.
  if (typing_.IsRunning()) StopCoroutine(typing_);
  typing_ = {};
  // The clearing has to follow the stop: a typing task still alive would go on adding to lines_.
  ClearLines();
  // Set before the task starts, because OpenRound copies it for its closing log.
  currentEntry_ = entry;
  DramaSay(u"开始：" + entry + u"（" + scriptName + u"）");

  // 3. The voice fades in.
  if (engine::AudioSource* source = Audio()) {
    // The earlier fade ends first, or two fades would drive the same source.
    fade_.Kill();
    source->SetClip(clip);
    fade_ = HZuvoExtension::Zuvo_FadeIn(source, kFadeInSeconds, 1);
  }

  // 4. The typing, in the text area.
  typing_ = StartCoroutine(OpenRound(std::move(lines)), "PlaygroundZuvoDramaMono.OpenRound");
  HZuvoExtension::Zuvo_SetActive(contentParent, true);
}

// Takes the lines by value, so the task owns them across its waits.
engine::Task PlaygroundZuvoDramaMono::OpenRound(std::vector<std::u16string> lines) {
  std::u16string joined;
  for (const auto& line : lines) joined += line;
  const float units = HZuvo::GetUnitsByContent(joined);
  const engine::AudioSource* source = audio_.Get();
  const double length = source && source->Clip() ? source->Clip()->LengthSeconds() : 0;
  // A 20 s clip over 40 units gives 0.5 s per unit, so a character of weight 2 waits 1 s. Without
  // a clip length or without units this is 0, and the whole text appears with no pause.
  const float perUnit = units > 0 && length > 0 ? static_cast<float>(length / units) : 0;
  const std::u16string entry = currentEntry_;

  for (size_t i = 0; i < lines.size(); ++i) {
    engine::GameObject* templ = lineModel.Get();
    if (!templ || !wordModel) {
      DramaComplain(u"没有行模板或字模板");
      co_return;
    }
    engine::GameObject* line = engine::Instantiate(templ, templ->Parent());
    if (!line) co_return;
    line->SetActive(true);
    line->SetName(u"第" + TextForm(static_cast<int>(i + 1)) + u"行");
    // Each new line goes in front of its siblings, so the sibling order is the reverse of the
    // typing order that lines_ keeps.
    line->SetAsFirstSibling();
    engine::Ref<engine::GameObject> lineRef(line);
    lines_.push_back(lineRef);

    // An empty line costs no time: it gets one full-width space, no word copies and no pause.
    if (lines[i].empty()) {
      if (line->ChildCount() > 0)
        if (auto* firstText = line->Child(0)->GetComponent<engine::Text>())
          firstText->text = std::u16string(kDramaBlankLine);
      continue;
    }
    std::vector<std::u16string> chars = DramaCharacters(lines[i]);
    // The limit counts whole characters, since the split above has already joined surrogate pairs.
    if (chars.size() > static_cast<size_t>(kMaxCharactersPerLine))
      chars.resize(static_cast<size_t>(kMaxCharactersPerLine));
    for (size_t k = 0; k < chars.size(); ++k) {
      // Other code runs during the wait below, so the line or the word model may be gone by the
      // next character. The Refs are tested again on each pass for that reason.
      if (!lineRef || !wordModel) co_return;
      engine::GameObject* word = engine::Instantiate(wordModel.Get(), lineRef.Get());
      if (!word) co_return;
      word->SetActive(true);
      word->SetName(chars[k]);
      if (auto* t = word->GetComponent<engine::Text>()) t->text = chars[k];
      const float pause = perUnit * HZuvo::GetWeightByWord(chars[k]);
      if (pause <= 0) continue;
      // There is no wait after the very last character, so the task ends as soon as it is shown.
      if (i + 1 == lines.size() && k + 1 == chars.size()) break;
      co_await engine::Seconds(pause);
    }
  }
  DramaSay(u"打字完：" + entry);
}

void PlaygroundZuvoDramaMono::DestroyShieldAndSelf_zandor_20260815() {
  if (engine::GameObject* shield = shield_.Get()) engine::Destroy(shield);
  shield_.Reset();
  engine::Destroy(gameObject());
}

}  // namespace zuvo
