#include "poetry/PlaygroundLevelledReadingMono.h"

#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "util/IDebug.h"
#include "data/AllConst.h"
#include "data/HPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/render/ui/Text.h"
#include "core/Note.h"

namespace zuvo {

namespace {

// "H:M:S" or "H:M:S.f" as seconds; nullopt when it does not read.
std::optional<double> ReadClock(std::u16string_view text) {
  HZuvoExtension::Texts parts = HZuvoExtension::Zuvo_SplitByString(text, u":");
  if (parts.size() != 3) return std::nullopt;
  double seconds = 0;
  for (size_t i = 0; i < 3; ++i) {
    const std::u16string& p = parts[i];
    if (p.empty()) return std::nullopt;
    bool point = false;
    for (char16_t c : p) {
      if (c == u'.' && i == 2 && !point) {
        point = true;
      } else if (c < u'0' || c > u'9') {
        return std::nullopt;
      }
    }
    seconds = seconds * 60 + HZuvoExtension::Zuvo_ToFloat(p);
  }
  return seconds;
}

double Now() {
  return engine::Engine::Current().Time().TimeSeconds();
}

}  // namespace

std::optional<PlaygroundLevelledReadingMono::Timing> PlaygroundLevelledReadingMono::ReadTiming(
    std::u16string_view line) {
  if (line.find(u"0:0") == std::u16string_view::npos) return std::nullopt;
  size_t close = line.find(u']');
  if (close == std::u16string_view::npos) return std::nullopt;
  std::u16string_view prefix = line.substr(0, close);
  size_t eq = prefix.find(u'=');
  if (eq == std::u16string_view::npos) return std::nullopt;
  auto start = ReadClock(prefix.substr(0, eq));
  auto length = ReadClock(prefix.substr(eq + 1));
  if (!start || !length) return std::nullopt;
  return Timing{*start, *length};
}

std::u16string PlaygroundLevelledReadingMono::LineText(std::u16string_view line) {
  std::u16string text(line);
  if (ReadTiming(line)) text = text.substr(text.find(u']') + 1);
  return HZuvoExtension::Zuvo_RemoveAToB(text, u"[", u"]");
}

engine::AudioSource* PlaygroundLevelledReadingMono::Source() {
  bool added = false;
  auto* s = engine::GetOrAddComponent<engine::AudioSource>(*gameObject(), &added);
  if (!added || !s) return s;
  s->SetPlayOnAwake(false);
  s->SetOutputAudioMixerGroup(HZuvo::Me().GetMixerSubtitle());
  return s;
}

void PlaygroundLevelledReadingMono::ClearPage() {
  StopAllCoroutines();
  for (auto& row : rows_)
    if (engine::GameObject* r = row.Get()) engine::Destroy(r);
  rows_.clear();
  readCells_ = 0;
  if (engine::Text* t = subtitle.Get()) t->text.clear();
}

void PlaygroundLevelledReadingMono::SwitchIntoListPage() {
  IDebug::Debug::Log(u"[PlaygroundLevelledReadingMono] SwitchIntoListPage: 没有儿歌列表");
}

void PlaygroundLevelledReadingMono::PlaySong(std::u16string_view name, std::u16string_view page,
                                             bool canSetLink) {
  HZuvo& facade = HZuvo::Me();
  IDebug::Debug::Log(u"点击: 页码 " + std::u16string(page));
  // Without a page number the label says nothing rather than a bare "页码".
  if (engine::Text* label = pageLabel.Get())
    label->text = page.empty() ? std::u16string() : u"页码 " + std::u16string(page);
  HPrefs::Me().SetLevelReadingTitle(name);
  if (canSetLink) {
    facade.PlayClick(true);
    facade.SetPlayingLink(AllConst::Link_LevelledReaing_Playing);
  }
  ClearPage();
  playing_.assign(name);
  if (HZuvoExtension::Zuvo_IsNull(rowTemplate)) {
    IDebug::Debug::LogError("[PlaygroundLevelledReadingMono] no row template: nothing to show");
    return;
  }
  HZuvo::LeveledReadingContent content =
      facade.GetLeveledReadingContentByName(name, rowTemplate.Get());
  rows_ = content.rows;
  IDebug::Debug::Log(u"[PlaygroundLevelledReadingMono] " + std::u16string(name) + u"：" +
                     TextForm(static_cast<int>(rows_.size())) + u" 行，" +
                     TextForm(static_cast<int>(content.clips.size())) + u" 段声音");
  if (content.lines.empty()) return;
  HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
      this, ReadAlong(std::move(content.lines), std::move(content.clips)));
}

engine::Task PlaygroundLevelledReadingMono::ReadAlong(
    std::vector<std::u16string> lines, std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  engine::AudioSource* source = Source();
  const bool timed = ReadTiming(lines[0]).has_value();
  if (clips.empty()) co_return;
  if (!timed || clips.size() < 2) {
    // Without a recording only the closing sound plays; the page stays to be read.
    source->SetClip(clips.back());
    source->Play();
    co_return;
  }
  source->SetClip(clips[0]);
  source->Play();
  co_await engine::Seconds(clips[0]->LengthSeconds());

  const std::shared_ptr<engine::AudioClip>& recording = clips[1];
  const double recordingStart = Now();
  source = Source();  // made again should someone have removed it meanwhile
  source->SetClip(recording);
  source->Play();
  std::vector<std::u16string> texts;
  for (const auto& line : lines) texts.push_back(LineText(line));
  HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
      this, HZuvo::Me().IEDoColor_EveryLine(
                subtitle, texts, static_cast<float>(recording->LengthSeconds()), readColor));
  for (size_t i = 0; i < lines.size() && i < rows_.size(); ++i) {
    std::optional<Timing> timing = ReadTiming(lines[i]);
    if (!timing) {
      IDebug::Debug::LogError(u"[PlaygroundLevelledReadingMono] 时间轴读不出：" + lines[i]);
      continue;
    }
    HZuvoExtension::Zuvo_StartCoroutine_zandor_20260818(
        this,
        ColourRow(rows_[i], i == 0 ? u"《" + texts[i] + u"》" : texts[i], *timing, recordingStart));
  }
  co_await engine::Seconds(recording->LengthSeconds());
  if (clips.size() > 2) {
    source = Source();
    source->SetClip(clips[2]);
    source->Play();
  }
}

engine::Task PlaygroundLevelledReadingMono::ColourRow(engine::Ref<engine::GameObject> row,
                                                      std::u16string text, Timing timing,
                                                      double recordingStart) {
  const double wait = recordingStart + timing.start - Now();
  if (wait > 0) co_await engine::Seconds(wait);
  const float units = HZuvo::GetUnitsByContent(text);
  const double perUnit = units > 0 ? timing.length / units : 0;
  const engine::Color colour =
      HZuvoExtension::Zuvo_ToColor(HZuvoExtension::TranslateColorName(readColor));
  // Cell 0 is the template.
  for (size_t k = 1;; ++k) {
    engine::GameObject* r = row.Get();
    if (!r || k >= r->ChildCount()) co_return;
    engine::GameObject* cell = r->Child(k);
    if (!cell->ActiveInHierarchy()) continue;
    std::u16string shown;
    if (auto* note = cell->GetComponent<Note>()) {
      for (int s = 0; s < 2; ++s) {
        engine::GameObject* part = note->Sibling(s);
        auto* t = part ? part->GetComponent<engine::Text>() : nullptr;
        if (!t) continue;
        t->color = colour;
        if (s == 1) shown = t->text;
      }
    }
    ++readCells_;
    const double d = perUnit * HZuvo::GetWeightByWord(shown);
    if (d > 0) co_await engine::Seconds(d);
  }
}

}  // namespace zuvo
