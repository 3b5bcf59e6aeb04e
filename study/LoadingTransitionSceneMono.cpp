/*
 * Plays a narrated interlude as several timed tasks on one component. Start loads the prefab list
 * and finds the audio source; the first phase then plays the clip and at once starts the text
 * writer and the delayed finish, both timed by the clip's length. The flames run beside them: one
 * task lights a list of points, then runs the one-shot `_action`, which leads from the first path
 * to the second. WhenIsFinished closes the scene however far the flames have come.
 */
#include "study/LoadingTransitionSceneMono.h"

#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/DataPrefabs.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Utf.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Text.h"
#include "core/Note.h"
#include "study/FlowLineGeneral.h"

namespace zuvo {

int LoadingTransitionSceneMono::FontSizeFor(float screenHeight) {
  // Scales the basic size by height against 1242 pixels and rounds to the nearest: 828 pixels give
  // 38.67, so 39.
  return static_cast<int>(std::lround(screenHeight / 1242.0f * basicFontSize));
}

int LoadingTransitionSceneMono::CanvasFontSizeFor(float screenHeight, float scaleFactor) {
  const float pixels = static_cast<float>(FontSizeFor(screenHeight));
  // Divides the already rounded pixel size and rounds again: 39 pixels at a scale of 0.75 give 52
  // units. A scale of zero or less counts as no scaling.
  return static_cast<int>(std::lround(scaleFactor > 0 ? pixels / scaleFactor : pixels));
}

void LoadingTransitionSceneMono::Start() {
  _loadSceneGO =
      HZuvo::Me().MyLoad<DataPrefabs>(u"SO/预制体：各个游戏/10进度条场景", UserType::CurrentScene);
  _audioSource.Reset(gameObject()->GetComponent<engine::AudioSource>());
  StartCoroutine(ShowFlameFirstPhase(), "LoadingTransitionSceneMono.ShowFlameFirstPhase");
}

engine::Task LoadingTransitionSceneMono::ShowFlameFirstPhase() {
  co_await engine::Seconds(0.5);
  engine::AudioSource* source = _audioSource.Get();
  std::shared_ptr<engine::AudioClip> clip = source ? source->Clip() : nullptr;
  // A missing source and a source without a clip end the same way; finishing here still reports to
  // the driver, so the lesson is not left waiting.
  if (!clip) {
    engine::Log::Warning("[LoadingTransitionSceneMono] 无旁白音频，直接结束");
    WhenIsFinished();
    co_return;
  }
  source->Play();
  const float length = clip->Length();
  StartCoroutine(ShowTextWithAudio(length), "LoadingTransitionSceneMono.ShowTextWithAudio");
  // Counted from the moment the clip starts and set before the flame checks below, so the scene
  // finishes on time even when no flame can be lit.
  HZuvoExtension::MyInvoke(
      this, [this] { WhenIsFinished(); }, length);
  engine::Ref<engine::GameObject> dust(
      HZuvo::Me().CreateParticlesAndPlayLoop(u"FX-DustMotesCalm-42", nullptr, false));
  if (engine::GameObject* d = dust.Get()) {
    d->SetLocalScale({3, 3, 3});
    // Above the story's curtain, as the flames are.
    for (engine::Renderer2D* r : d->GetComponentsInChildren<engine::Renderer2D>(true))
      r->sortingLayerName = engine::ToUtf8(AllConst::SortingLayer_PopUp);
  }
  co_await engine::Seconds(3);
  // Three seconds have passed since the dust was made, so it is looked up again through the Ref
  // instead of keeping a pointer across the wait.
  if (engine::GameObject* d = dust.Get()) engine::Destroy(d);
  // The list is used by position: 0 is the path with its points, 1 the flame, 2 the effect between
  // the phases. Only the path is required here; the users of the other two test for null
  // themselves.
  if (!_loadSceneGO || _loadSceneGO->prefabs.size() < 3 || !_loadSceneGO->prefabs[0] ||
      !_loadSceneGO->prefabs[0]->Root()) {
    engine::Log::Warning("[LoadingTransitionSceneMono] 无火苗模板，不点火");
    co_return;
  }
  engine::GameObject* path =
      engine::Instantiate(_loadSceneGO->prefabs[0]->Root(), gameObject(), true);
  HZuvoExtension::Zuvo_SetTransformScale(path);
  _flamePosGO.Reset(path);
  std::vector<engine::Ref<engine::GameObject>> points;
  if (engine::GameObject* first = path->Find(u"第一步"))
    for (const auto& c : first->Children()) points.emplace_back(c.get());
  // Must be set before the flame task starts, since that task takes it after its last point. It
  // removes the first child of each point, plays the effect at three times its size, and starts
  // the second path 0.8 seconds later.
  _action = [this, points] {
    for (const auto& p : points)
      if (engine::GameObject* g = p.Get(); g && g->ChildCount() > 0) engine::Destroy(g->Child(0));
    engine::GameObject* pathNow = _flamePosGO.Get();
    if (pathNow && _loadSceneGO->prefabs[2] && _loadSceneGO->prefabs[2]->Root()) {
      engine::GameObject* fx =
          engine::Instantiate(_loadSceneGO->prefabs[2]->Root(), pathNow, false);
      engine::Vec3 s = fx->LocalScale();
      fx->SetLocalScale({s.x * 3, s.y * 3, s.z * 3});
    }
    HZuvoExtension::MyInvoke(
        this, [this] { ShowFlameSecondPahse(); }, 0.8f);
  };
  StartCoroutine(ShowFlameWithInterval(points, 0.5f), "LoadingTransitionSceneMono.Flames");
}

void LoadingTransitionSceneMono::ShowFlameSecondPahse() {
  engine::GameObject* path = _flamePosGO.Get();
  // The path is destroyed by WhenIsFinished, so a call after that does nothing.
  if (!path) return;
  std::vector<engine::Ref<engine::GameObject>> points;
  if (engine::GameObject* second = path->Find(u"第二步"))
    for (const auto& c : second->Children()) points.emplace_back(c.get());
  // `_action` is empty by now, so this run ends after its last flame and does not lead to a
  // further phase.
  StartCoroutine(ShowFlameWithInterval(points, 0.05f), "LoadingTransitionSceneMono.Flames2");
}

engine::Task LoadingTransitionSceneMono::ShowFlameWithInterval(
    std::vector<engine::Ref<engine::GameObject>> points, float interval) {
  // Without a flame prefab the loop still waits at each point and still runs the action, so the
  // phases keep their timing.
  const engine::GameObject* flame =
      _loadSceneGO && _loadSceneGO->prefabs.size() > 1 && _loadSceneGO->prefabs[1]
          ? _loadSceneGO->prefabs[1]->Root()
          : nullptr;
  for (const auto& p : points) {
    if (engine::GameObject* point = p.Get(); point && flame) {
      engine::GameObject* f = engine::Instantiate(flame, point, false);
      f->SetLocalPosition({0, 0, 0});
      engine::Vec3 s = f->LocalScale();
      f->SetLocalScale({s.x * 3.3f, s.y * 3.3f, s.z * 3.3f});
      engine::Log::Info("[LoadingTransitionSceneMono] 火苗 " + engine::ToUtf8(point->Name()));
    }
    co_await engine::Seconds(interval);
  }
  // One more interval lets the last flame be seen before the action removes it. With 5 points at
  // 0.5 seconds the action runs after 3 seconds; with no points, after 0.5.
  co_await engine::Seconds(interval);
  if (_action) {
    // Moved out and cleared before the call: a moved-from std::function has no specified content,
    // and a leftover action would run again after the second path.
    std::function<void()> action = std::move(_action);
    _action = {};
    action();
  }
}

engine::Task LoadingTransitionSceneMono::ShowTextWithAudio(float clipLength) {
  engine::GameObject* area = showContentObj.Get();
  Note* note = area ? area->GetComponent<Note>() : nullptr;
  engine::GameObject* lineModel = note ? note->Sibling(0) : nullptr;
  engine::GameObject* charModel = note ? note->Sibling(1) : nullptr;
  if (!lineModel || !charModel) {
    engine::Log::Warning("[LoadingTransitionSceneMono] 无文字模板，不显示文字");
    co_return;
  }
  auto* canvas = charModel->GetComponentInParent<engine::Canvas>(true);
  const int fontSize = CanvasFontSizeFor(HZuvo::GetCurrentScreenResolution().y,
                                         canvas ? canvas->ScaleFactor() : 1.f);
  // Set on the template, so each cell cloned from it below starts with this size.
  if (auto* t = charModel->GetComponent<engine::Text>()) t->fontSize = fontSize;
  const std::u16string all(_showText);
  const float units = HZuvo::GetUnitsByContent(all);
  // Seconds per unit of weight: a 10 second clip over 40 units gives 0.25, and a character of
  // weight 2 then holds the next one back for 0.5 seconds. Text without units gets no delay
  // instead of a division by zero.
  const float perUnit = units > 0 ? clipLength / units : 0;
  std::vector<std::u16string> lines;
  size_t from = 0;
  // Splits at each line break and keeps what follows the last one, even if empty. "a\nb\n" gives
  // "a", "b" and "", so a text ending in a break also makes a last row without cells.
  for (;;) {
    size_t nl = all.find(u'\n', from);
    if (nl == std::u16string::npos) {
      lines.push_back(all.substr(from));
      break;
    }
    lines.push_back(all.substr(from, nl - from));
    from = nl + 1;
  }
  engine::Ref<engine::GameObject> lineModelRef(lineModel), charModelRef(charModel);
  for (size_t i = 0; i < lines.size(); ++i) {
    engine::GameObject* lm = lineModelRef.Get();
    if (!lm) co_return;
    engine::GameObject* line = engine::Instantiate(lm, lm->Parent(), false);
    line->SetName(u"第" + engine::ToUtf16(std::to_string(i + 1)) + u"行");
    line->SetActive(true);
    // Each new row goes in front of its siblings, so the rows stand in reverse order of creation
    // under their parent.
    line->SetAsFirstSibling();
    engine::Ref<engine::GameObject> lineRef(line);
    for (char16_t c : lines[i]) {
      // Both objects are fetched again for each character, because the wait at the end of the loop
      // lets other code destroy them.
      engine::GameObject* cm = charModelRef.Get();
      engine::GameObject* l = lineRef.Get();
      if (!cm || !l) co_return;
      engine::GameObject* cell = engine::Instantiate(cm, l, false);
      cell->SetActive(true);
      const std::u16string ch(1, c);
      cell->SetName(ch);
      if (auto* t = cell->GetComponent<engine::Text>()) t->SetText(ch);
      co_await engine::Seconds(perUnit * HZuvo::GetWeightByWord(ch));
    }
  }
}

void LoadingTransitionSceneMono::WhenIsFinished() {
  // The method is public and also called by a timer, so the flag keeps a second call from
  // unloading and reporting again.
  if (finished_) return;
  finished_ = true;
  if (engine::GameObject* path = _flamePosGO.Get()) engine::Destroy(path);
  if (engine::GameObject* area = showContentObj.Get()) area->SetActive(false);
  engine::Engine::Current().Scenes().UnloadScene(kSceneName);
  // Comes last, after the unload has been asked for, and reads no member of this component; keep
  // it that way.
  FlowLineGeneral::Instance().CallBackToGeneral(EnumGeneral::NPC_FinishPlayingVideo);
}

}  // namespace zuvo
