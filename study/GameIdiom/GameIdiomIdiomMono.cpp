/*
 * Plays one idiom story, loaded by the page object's name, as a list of nodes walked by nodeIdx.
 * Start sets up the lyric player and registers the page; the step methods then ask
 * FlowLineGameIdiom for the next step. A main line or narrator node fills the lyric player and
 * moves on from its doWhenfinishPlay, while a choice node waits for a tap. The tapped button's
 * name is kept in currentChoice and decides which narrator nodes are played. Ending stops the
 * camera drift and tells the finish listeners once.
 */
#include "study/GameIdiom/GameIdiomIdiomMono.h"

#include <algorithm>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "data/DataValues.h"
#include "data/HPrefs.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GetOrAddComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Prototype.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/Toggle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "services/AudioFollowLyrics.h"
#include "services/AudioVisualEffect.h"
#include "study/GameIdiom/FlowLineGameIdiom.h"
#include "study/ReviewGround.h"
#include "util/IDebug.h"

namespace zuvo {

namespace {

// Strips space, tab, CR and LF, but not the wide space U+3000. In "  ab \n" the first kept index
// is 2 and the last 3, so two characters are returned; a blank text gives an empty one.
std::u16string IdiomTrim(std::u16string_view s) {
  const size_t b = s.find_first_not_of(u" \t\r\n");
  if (b == std::u16string_view::npos) return {};
  const size_t e = s.find_last_not_of(u" \t\r\n");
  return std::u16string(s.substr(b, e - b + 1));
}

std::u16string IdiomNumber(int n) {
  return engine::ToUtf16(std::to_string(n));
}

const char16_t* IdiomTypeName(DataIdiom::CurrentType t) {
  switch (t) {
    case DataIdiom::CurrentType::MainLine:
      return u"MainLine";
    case DataIdiom::CurrentType::Narrator:
      return u"Narrator";
    case DataIdiom::CurrentType::Choices:
      return u"Choices";
  }
  return u"?";
}

// The first object named `name` below `root` (depth first), or null.
engine::GameObject* IdiomFind(engine::GameObject* root, std::u16string_view name) {
  // Null is let through so that one search can feed the next, as OpenFiveElements does.
  if (!root) return nullptr;
  for (size_t i = 0; i < root->ChildCount(); ++i) {
    engine::GameObject* c = root->Child(i);
    if (c->Name() == name) return c;
    if (engine::GameObject* deeper = IdiomFind(c, name)) return deeper;
  }
  return nullptr;
}

// The condition of the waits in OpenFiveElements. No player counts as silent, so such a wait ends.
bool IdiomNarrating() {
  engine::AudioSource* s = HZuvo::Me().GetPlayerSubtitle();
  return s && s->IsPlaying();
}

engine::GameObject* IdiomCamera() {
  engine::Camera* camera = engine::Camera::Main();
  return camera ? camera->gameObject() : nullptr;
}

}  // namespace

void GameIdiomIdiomMono::Describe(engine::FieldList<GameIdiomIdiomMono>& f) {
  using M = GameIdiomIdiomMono;
  // The story data, the node index and the taken choice are not listed: they are filled while the
  // story runs.
  f.Field("mainlineText", &M::mainlineText)
      .Field("narratorText", &M::narratorText)
      .Field("idiomNameText", &M::idiomNameText)
      .Field("choiceModel", &M::choiceModel)
      .Field("audioVisual", &M::audioVisual)
      .Field("audioBg", &M::audioBg)
      .Field("togBySentence", &M::togBySentence)
      .Field("togNext", &M::togNext)
      .Field("togReplay", &M::togReplay)
      .Field("medalText", &M::medalText)
      .Field("medalSubtitleText", &M::medalSubtitleText)
      .Field("fiveElementsPrefab", &M::fiveElementsPrefab)
      .Field("valuesSO", &M::valuesSO)
      .Field("allValueClips", &M::allValueClips);
}

void GameIdiomIdiomMono::Register() {
  engine::ComponentType::Register<GameIdiomIdiomMono>("GameIdiomIdiomMono");
}

void GameIdiomIdiomMono::Log(const std::u16string& line) {
  engine::Log::Info(u"[GameIdiomIdiomMono] " + line);
}

// ---- IGameIdiom -------------------------------------------------------------------------------

ListenerId GameIdiomIdiomMono::AddOnFinish(std::function<void()> action) {
  // An empty action is not stored and gets 0.
  if (!action) return 0;
  const ListenerId id = _nextListener++;
  _onFinish.emplace_back(id, std::move(action));
  return id;
}

void GameIdiomIdiomMono::RemoveOnFinish(ListenerId id) {
  std::erase_if(_onFinish, [id](const auto& entry) { return entry.first == id; });
}

void GameIdiomIdiomMono::Uninstall() {
  // The background may hang under the camera, where destroying the page would not reach it.
  if (engine::GameObject* g = bg.Get()) engine::Destroy(g);
  StopAllCoroutines();
  engine::Destroy(gameObject());
}

void GameIdiomIdiomMono::TriggerOnFinish() {
  if (_hasTriggeredFinish_zandor_20260610) return;
  // Set before the listeners run, so one that leads back to Ending does not start a second round.
  _hasTriggeredFinish_zandor_20260610 = true;
  Log(u"结束[" + StoryName() + u"]");
  // A listener may uninstall the page: the list is taken first.
  auto listeners = std::move(_onFinish);
  // Leaves the moved-from list in a known empty state. A listener added during the loop lands
  // there and is not called by it.
  _onFinish.clear();
  for (auto& [id, action] : listeners)
    if (action) action();
}

// ---- Names and lines --------------------------------------------------------------------------

std::u16string GameIdiomIdiomMono::StoryName() const {
  return gameObject()->Name();
}

bool GameIdiomIdiomMono::IsSerial(std::u16string_view name) {
  // "甲-1" is serial; "甲" and "甲-3-完" are complete. The answer decides whether the story closes
  // with the chapter notice.
  return name.find(u'-') != std::u16string_view::npos &&
         name.find(u"-完") == std::u16string_view::npos;
}

int GameIdiomIdiomMono::LastIndex() const {
  // Is -1 without data and for a story without nodes, so Node then returns null for every index.
  return idiomSO ? static_cast<int>(idiomSO->allData.size()) - 1 : -1;
}

const DataIdiom::AllConfigData* GameIdiomIdiomMono::Node() const {
  if (!idiomSO || nodeIdx < 0 || nodeIdx > LastIndex()) return nullptr;
  // Points into the story's own list. DisplayEffects, which waits before it uses a node, is given
  // a copy instead.
  return &idiomSO->allData[static_cast<size_t>(nodeIdx)];
}

// Gives two lists of equal length: lines keeps the times for the lyric player, shown holds the
// bare text. "[1.5=2]甲" and "[4=3]乙" on two rows become the lines "0:1.5=0:2]甲" and "0:4=0:3]乙",
// shown as "甲" and "乙".
GameIdiomIdiomMono::Contents GameIdiomIdiomMono::GetContents(std::u16string_view content) {
  Contents out;
  // The added line break lets the first row be split off like the others; the empty part before it
  // is skipped below.
  const std::u16string all = u"\n" + std::u16string(content);
  size_t pos = 0;
  while (pos < all.size()) {
    const size_t next = all.find(u"\n[", pos);
    const std::u16string part =
        all.substr(pos, next == std::u16string::npos ? std::u16string::npos : next - pos);
    // Steps over the line break and the bracket, so a timed part begins with its time.
    pos = next == std::u16string::npos ? all.size() : next + 2;
    if (part.empty()) continue;
    const size_t close = part.find(u']');
    if (close == std::u16string::npos) {
      // No times to read: the whole line is shown, over the clip.
      std::u16string whole = IdiomTrim(part);
      if (whole.empty()) continue;
      Log(u"没有“]”的行，整行显示，不计时间: " + whole);
      out.lines.push_back(whole);
      out.shown.push_back(whole);
      continue;
    }
    std::u16string line = part;
    // The search goes on 3 characters further, behind the inserted "=0:", or it would find the
    // same sign again.
    for (size_t eq = line.find(u'='); eq != std::u16string::npos; eq = line.find(u'=', eq + 3))
      line.replace(eq, 1, u"=0:");
    line = IdiomTrim(u"0:" + line);
    // The text is copied out before the line itself is moved away.
    out.shown.push_back(line.substr(line.find(u']') + 1));
    out.lines.push_back(std::move(line));
  }
  return out;
}

// Splits after 。, ！ or ？ and at line breaks. "他说：“走。”他走了。" gives "他说：“走。”" and "他走了。".
std::vector<std::u16string> GameIdiomIdiomMono::SplitIdiomContentIntoSentence(
    std::u16string_view text, bool cut) {
  std::vector<std::u16string> lines;
  std::u16string current;
  auto isEnd = [](char16_t c) { return c == u'。' || c == u'！' || c == u'？'; };
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    current.push_back(c);
    if (c == u'\n' || c == u'\r') {
      // The break itself is not kept. In CR LF the second character finds an empty line and adds
      // nothing.
      current.pop_back();
      if (!current.empty()) lines.push_back(std::move(current));
      current.clear();
      continue;
    }
    if (!isEnd(c)) continue;
    // The closing quote stays with its sentence.
    if (i + 1 < text.size() && text[i + 1] == u'”') current.push_back(text[++i]);
    lines.push_back(std::move(current));
    current.clear();
  }
  // A tail without an end mark is still a line, unless it is blank.
  if (!IdiomTrim(current).empty()) lines.push_back(std::move(current));
  std::erase_if(lines, [](const std::u16string& l) { return IdiomTrim(l).empty(); });
  if (!cut) return lines;
  std::vector<std::u16string> out;
  for (auto& l : lines) {
    // Sizes are UTF-16 units. 31 stay in one piece and 40 become 31 and 9; the rest is not cut
    // again, so 70 become 31 and 39.
    if (l.size() > 30) {
      out.push_back(l.substr(0, 31));
      if (l.size() > 31) out.push_back(l.substr(31));
    } else {
      out.push_back(std::move(l));
    }
  }
  return out;
}

// ---- Set-up and the steps --------------------------------------------------------------------

void GameIdiomIdiomMono::Start() {
  _lyricsMono.Reset(engine::GetOrAddComponent<AudioFollowLyrics>(*gameObject()));
  if (engine::Toggle* t = togBySentence.Get()) {
    t->gameObject()->SetActive(true);
    // Shows the stored preference without raising the change event, since nothing has been changed
    // by the child.
    t->SetIsOnWithoutNotify(HPrefs::Me().AutoPlayIdiom());
    // The listener holds a Ref, so a toggle that outlives the page does nothing.
    engine::Ref<GameIdiomIdiomMono> self(this);
    t->onValueChanged.AddListener([self](bool on) {
      if (GameIdiomIdiomMono* me = self.Get()) me->OnClickToggleAutoPlay(on);
    });
  }
  // The toggles must be handed over before InitGame, which can run on to the first node within
  // this same call.
  if (AudioFollowLyrics* lyrics = _lyricsMono.Get()) {
    lyrics->togAutoPlay = togBySentence;
    lyrics->togNext = togNext;
    lyrics->togReplay = togReplay;
  }
  FlowLineGameIdiom& controller = FlowLineGameIdiom::Instance();
  // Registered before the first step, because the controller drops steps while it has no page.
  controller.Register(this);
  controller.OnCall(EnumIdiom::InitGame);
}

void GameIdiomIdiomMono::OnClickToggleAutoPlay(bool value) {
  IDebug::Debug::Log(u"changeValue" + std::u16string(value ? u"True" : u"False"));
  HPrefs::Me().SetAutoPlayIdiom(value);
}

void GameIdiomIdiomMono::InitGame() {
  HZuvo& facade = HZuvo::Me();
  const std::u16string name = StoryName();
  idiomSO = facade.MyLoad<DataIdiom>(u"成语SO/" + name, UserType::CurrentLink);
  if (!idiomSO) {
    IDebug::Debug::Log(u"没有成语" + name + u"的SO，所以直接结束");
    // A story without data still reaches Ending, so whoever waits on the finish listeners is not
    // left hanging.
    FlowLineGameIdiom::Instance().OnCall(EnumIdiom::Ending);
    return;
  }
  Log(u"故事[" + name + u"] " + (IsSerial() ? u"连载" : u"完整") + u" 节点" +
      IdiomNumber(LastIndex() + 1));
  // Must come before the next step: ReadingNow looks at bg to decide whether the sound
  // visualisation is needed.
  CreateBg();
  facade.AddOpListIntoCloud(u"学习成语[" + name + u"]");
  // Worked out before the step below, which may run through nodes and even finish the story. After
  // that step only locals are used, so a listener that uninstalled the page does no harm here.
  const std::u16string studied = (facade.IsInPlaygroundScene() ? u"合集：" : u"") + name;
  FlowLineGameIdiom::Instance().OnCall(EnumIdiom::InitGame_Finish);
  facade.Dashboard().studyIdiom = studied;
}

void GameIdiomIdiomMono::InitGameFinish() {
  if (AudioFollowLyrics* lyrics = _lyricsMono.Get())
    if (idiomSO && idiomSO->idiomTitle) lyrics->GetOrPlayClipInSource(idiomSO->idiomTitle);
  FlowLineGameIdiom::Instance().OnCall(EnumIdiom::ReadingNow);
}

void GameIdiomIdiomMono::ReadingNow() {
  // A story with no background, or one that could not be made, gets the sound visualisation and
  // the camera drift instead.
  if (!bg.Get()) CreateAudioVisual();
  if (engine::Text* model = mainlineText.Get()) {
    engine::GameObject* row = model->gameObject()->Parent();
    // The row of text cells is built once here and shared by the main line nodes; narrator nodes
    // get new copies of their own label.
    _horizonalGrids.clear();
    for (int i = 0; i < _maxHorizonalGridsNum; ++i) {
      engine::GameObject* cell = engine::Instantiate(model->gameObject(), row, false);
      cell->SetName(IdiomNumber(i));
      cell->SetActive(true);
      _horizonalGrids.emplace_back(cell->GetComponent<engine::Text>());
    }
    // The model stands in the same row as its copies and would show as an extra cell.
    model->gameObject()->SetActive(false);
  }
  if (engine::Text* title = idiomNameText.Get()) {
    title->SetText(StoryName() + u"\u3000");
    // Climbs from the title to the nearest object with a tween animation and restarts that one
    // only.
    for (engine::GameObject* g = title->gameObject(); g; g = g->Parent())
      if (auto* tween = g->GetComponent<engine::TweenAnimation>()) {
        tween->Restart();
        break;
      }
  }
  FlowLineGameIdiom::Instance().OnCall(EnumIdiom::StartNode);
}

void GameIdiomIdiomMono::StartNode() {
  // Both are kept because the next call can move nodeIdx on, or end the story and the page with
  // it. If node 3 of 0 to 4 is skipped, node 4 starts inside that call and marks the end itself;
  // back here idx is still 3 and the method returns.
  const int idx = nodeIdx;
  engine::Ref<GameIdiomIdiomMono> self(this);
  DoSomethingByType();
  // The last node of a complete story ends without waiting for the child. (The node may have
  // moved the story on, or ended it, already.)
  GameIdiomIdiomMono* me = self.Get();
  if (!me || idx != LastIndex() || IsSerial()) return;
  if (AudioFollowLyrics* lyrics = _lyricsMono.Get()) lyrics->isEnd = true;
}

void GameIdiomIdiomMono::StartNodeFinish() {
  FlowLineGameIdiom& controller = FlowLineGameIdiom::Instance();
  // With five nodes LastIndex is 4: after node 3 node 4 is started, after node 4 the ending
  // begins.
  if (nodeIdx < LastIndex()) {
    ++nodeIdx;
    controller.OnCall(EnumIdiom::StartNode);
  } else {
    controller.OnCall(EnumIdiom::EnterEnding);
  }
}

void GameIdiomIdiomMono::EnterEnding() {
  if (!IsSerial()) {
    FlowLineGameIdiom::Instance().OnCall(EnumIdiom::Ending);
    return;
  }
  // StartNode leaves this unset for a serial story, whose last node is followed by the notice. The
  // notice's own finish callback then leads to Ending.
  if (AudioFollowLyrics* lyrics = _lyricsMono.Get()) lyrics->isEnd = true;
  EnterAdvanceNotice();
}

void GameIdiomIdiomMono::Ending() {
  // The camera stops where it is; RemoveMover brings it back later.
  if (MovingSpeed* mover = _moving.Get()) mover->speed = 0;
  HZuvo::Me().PlayAudioBySO(2, 2, nullptr, 1);
  // Comes last because a listener may uninstall the page.
  TriggerOnFinish();
}

void GameIdiomIdiomMono::OnClickChoice() {
  FlowLineGameIdiom& controller = FlowLineGameIdiom::Instance();
  // The prompts would otherwise go on after the child has chosen.
  if (controller._iEChoicesAnim.IsRunning()) StopCoroutine(controller._iEChoicesAnim);
  controller._iEChoicesAnim = {};
  if (nodeIdx >= LastIndex()) {
    // A story that ends on its choice: nothing follows it but the ending.
    Log(u"选择是最后一个节点，故事结束");
    controller.OnCall(EnumIdiom::EnterEnding);
    return;
  }
  ++nodeIdx;
  controller.OnCall(EnumIdiom::StartNode);
}

// ---- Background and the sound visualisation ---------------------------------------------------

void GameIdiomIdiomMono::CreateBg() {
  if (!idiomSO || idiomSO->bg.IsNone()) return;
  if (idiomSO->bg.Is<engine::Template>()) {
    auto t = idiomSO->bg.Get<engine::Template>();
    if (t && t->Root()) {
      // Placed under the camera with its own local position kept; without a main camera the parent
      // is null.
      engine::GameObject* made = engine::Instantiate(t->Root(), IdiomCamera(), false);
      made->SetName(t->Root()->Name());
      bg.Reset(made);
      return;
    }
  }
  if (idiomSO->bg.Is<engine::Sprite>()) {
    if (auto sprite = idiomSO->bg.Get<engine::Sprite>()) {
      engine::GameObject* g = engine::GameObject::Create(u"背景");
      g->AddComponent<engine::RectTransform>();
      // A picture, unlike a template, is a child of the page and goes with it.
      g->SetParent(gameObject(), false);
      auto* image = g->AddComponent<engine::Image>();
      image->SetSprite(sprite);
      // The picture must not catch the taps meant for the page's controls.
      image->raycastTarget = false;
      image->SetNativeSize();
      // First among its siblings, so the page's other elements are drawn over it.
      g->SetAsFirstSibling();
      bg.Reset(g);
      return;
    }
  }
  // Reached as well when the reference has a fitting type but loads nothing. bg then stays empty
  // and the story goes on without it.
  engine::Log::Warning("[GameIdiomIdiomMono] background is neither a template nor a picture: " +
                       idiomSO->bg.Path());
}

void GameIdiomIdiomMono::CreateAudioVisual() {
  if (engine::GameObject* back = audioBg.Get()) back->SetActive(true);
  if (engine::GameObject* camera = IdiomCamera()) {
    _camera.Reset(camera);
    // Noted before the mover is added, as RemoveMover needs the place from which the drift began.
    _cameraHome = camera->Position();
    auto* mover = camera->AddComponent<MovingSpeed>();
    mover->speed = kCameraDrift;
    _moving.Reset(mover);
  }
  auto* effect = gameObject()->AddComponent<AudioVisualEffect>();
  // Called with null for the source it returns, so that the effect follows the lyric player's
  // sound.
  if (AudioFollowLyrics* lyrics = _lyricsMono.Get())
    effect->audioSource.Reset(lyrics->GetOrPlayClipInSource(nullptr));
  if (engine::GameObject* model = audioVisual.Get()) {
    engine::GameObject* made = engine::Instantiate(model, gameObject(), false);
    made->SetName(model->Name());
    made->SetActive(true);
    _audioVisual.Reset(made);
  }
}

void GameIdiomIdiomMono::RemoveMover() {
  // May run more than once: _moving is cleared at the end, so a second call leaves the camera
  // alone.
  if (MovingSpeed* mover = _moving.Get()) {
    engine::Destroy(mover);
    // The drift was the story's: the camera goes back to where it stood.
    if (engine::GameObject* camera = _camera.Get()) camera->SetPosition(_cameraHome);
  }
  _moving.Reset();
}

void GameIdiomIdiomMono::OnDisable() {
  // The mover sits on the camera, which outlives the page, so it has to be taken off by hand.
  RemoveMover();
}

// ---- Nodes ------------------------------------------------------------------------------------

std::vector<engine::Ref<engine::Text>> GameIdiomIdiomMono::NarratorCopies(
    const std::vector<std::u16string>& shown) {
  // The copies come back in the order of shown, so copy i belongs to line i of the same contents.
  std::vector<engine::Ref<engine::Text>> out;
  engine::Text* model = narratorText.Get();
  if (!model) return out;
  for (const auto& text : shown) {
    engine::GameObject* copy =
        engine::Instantiate(model->gameObject(), model->gameObject()->Parent(), false);
    copy->SetName(model->gameObject()->Name());
    copy->SetActive(true);
    auto* t = copy->GetComponent<engine::Text>();
    t->SetText(text);
    out.emplace_back(t);
  }
  return out;
}

void GameIdiomIdiomMono::DoSomethingByType() {
  const DataIdiom::AllConfigData* node = Node();
  AudioFollowLyrics* lyrics = _lyricsMono.Get();
  // Without a node or a lyric player no step is asked for.
  if (!node || !lyrics) return;
  const std::u16string at = u"节点[" + IdiomNumber(nodeIdx + 1) + u"] " +
                            IdiomTypeName(node->currentType) + u" 条件[" + node->enterCondition +
                            u"] ";
  switch (node->currentType) {
    case DataIdiom::CurrentType::MainLine: {
      Log(at + u"播放");
      if (engine::GameObject* v = _audioVisual.Get()) v->SetActive(true);
      lyrics->SetContents(GetContents(node->content).lines);
      lyrics->SetTextComps(_horizonalGrids);
      lyrics->SetPlayingType(EnumAudioLyricsType::OneLine_DoJump);
      // Started on its own task, so the effect's delay does not hold up the line.
      if (node->hasEffects) StartCoroutine(DisplayEffects(*node), "DisplayEffects");
      DoWhenNode(mainlineText.Get(), false);
      return;
    }
    case DataIdiom::CurrentType::Narrator: {
      // An empty condition plays always. Otherwise it must equal the name of the tapped button,
      // which is the prefix and the option's number, not its label.
      if (!node->enterCondition.empty() && node->enterCondition != currentChoice) {
        Log(at + u"跳过");
        // The skip goes straight on to the next node, so several nodes of branches not taken are
        // passed within one call.
        FlowLineGameIdiom::Instance().OnCall(EnumIdiom::StartNode_Finish);
        return;
      }
      Log(at + u"播放");
      if (engine::GameObject* v = _audioVisual.Get()) v->SetActive(false);
      Contents contents = GetContents(node->content);
      lyrics->SetContents(contents.lines);
      _narratorTexts = NarratorCopies(contents.shown);
      lyrics->SetTextComps(_narratorTexts);
      lyrics->SetPlayingType(EnumAudioLyricsType::AllLine_DoColor);
      DoWhenNode(narratorText.Get(), false);
      return;
    }
    case DataIdiom::CurrentType::Choices: {
      Log(at + u"选择");
      // The handle is kept on the controller, where OnClickChoice finds it to stop the prompts.
      FlowLineGameIdiom::Instance()._iEChoicesAnim = StartCoroutine(EnterChoice(), "EnterChoice");
      return;
    }
  }
}

void GameIdiomIdiomMono::DoWhenNode(engine::Text* label, bool notice) {
  AudioFollowLyrics* lyrics = _lyricsMono.Get();
  if (!lyrics) return;
  engine::Ref<engine::GameObject> panel;
  // The panel is the label's grandparent. It is shown for the time of the node and hidden by the
  // finish callback.
  if (label && label->gameObject()->Parent()) panel.Reset(label->gameObject()->Parent()->Parent());
  if (engine::GameObject* p = panel.Get()) p->SetActive(true);
  // For the notice, EnterAdvanceNotice has already set the clip, and the last node's must not
  // replace it.
  if (!notice)
    if (const DataIdiom::AllConfigData* node = Node()) lyrics->SetClip(node->audioClip);
  lyrics->SetColor(std::u16string(kHighlight));
  engine::Ref<GameIdiomIdiomMono> self(this);
  // Holds Refs, as page and panel may be gone when the sound ends. The panel is hidden before the
  // next step, because the next node may show the same one again.
  lyrics->doWhenfinishPlay = [self, panel, notice] {
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
    if (!self) return;
    FlowLineGameIdiom::Instance().OnCall(notice ? EnumIdiom::Ending : EnumIdiom::StartNode_Finish);
  };
  // Comes last: contents, labels, clip, colour and finish callback must all be in place before
  // playing starts.
  if (lyrics->doWhenStartPlay) lyrics->doWhenStartPlay();
}

void GameIdiomIdiomMono::EnterAdvanceNotice() {
  AudioFollowLyrics* lyrics = _lyricsMono.Get();
  if (!lyrics) return;
  Log(u"预告 " + std::u16string(kNotice));
  if (engine::GameObject* v = _audioVisual.Get()) v->SetActive(false);
  lyrics->SetContents({std::u16string(kNotice)});
  _narratorTexts = NarratorCopies({std::u16string(kNotice)});
  lyrics->SetTextComps(_narratorTexts);
  // Set here and not by DoWhenNode, which is told below that this is a notice.
  lyrics->SetClip(HZuvo::Me().GetAudioBySO(8, 0));
  lyrics->SetPlayingType(EnumAudioLyricsType::AllLine_DoColor);
  DoWhenNode(narratorText.Get(), true);
}

// ---- Choices ------------------------------------------------------------------------------------

std::vector<engine::GameObject*> GameIdiomIdiomMono::Choices() const {
  std::vector<engine::GameObject*> out;
  // Destroyed buttons, and those already waiting to be destroyed, are left out.
  for (const auto& c : _choices)
    if (engine::GameObject* g = c.Get(); g && !g->IsDestroyPending()) out.push_back(g);
  return out;
}

engine::Task GameIdiomIdiomMono::EnterChoice() {
  const DataIdiom::AllConfigData* node = Node();
  engine::GameObject* model = choiceModel.Get();
  if (!node || !model) {
    engine::Log::Warning("[GameIdiomIdiomMono] a choice node without choices or template");
    co_return;
  }
  _choices.clear();
  // Opens the taps again for this node; the tap on an earlier choice left it set.
  _choiceTaken = false;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  const int count = static_cast<int>(node->strAndAudio.Size());
  std::u16string offered;
  int index = 0;
  for (const auto& [choice, clipRef] : node->strAndAudio) {
    engine::GameObject* made = engine::Instantiate(model, gameObject(), false);
    const std::u16string name = std::u16string(kChoicePrefix) + IdiomNumber(index + 1);
    made->SetName(name);
    if (auto* label = made->GetComponentInChildren<engine::Text>(true)) label->SetText(choice);
    made->SetActive(true);
    engine::Vec3 p = made->LocalPosition();
    // Two options stand at x -552 and 552; three at -736, 0 and 736.
    p.x = count == 2 ? -552.f + 1104.f * static_cast<float>(index)
                     : -736.f + 736.f * static_cast<float>(index);
    made->SetLocalPosition(p);
    if (auto* button = made->GetComponentInChildren<engine::Button>(true)) {
      engine::Ref<GameIdiomIdiomMono> self(this);
      // The name is captured by value, so the button reports its own option after the loop has
      // moved on.
      button->onClick.AddListener([self, name] {
        if (GameIdiomIdiomMono* me = self.Get()) me->OnClickChoiceButton(name);
      });
    }
    _choices.emplace_back(made);
    // Null keeps the place of an option without a clip, so clips[i] stays paired with _choices[i].
    clips.push_back(clipRef.Is<engine::AudioClip>() ? clipRef.Get<engine::AudioClip>() : nullptr);
    offered += (offered.empty() ? u"" : u"|") + choice;
    ++index;
  }
  Log(u"选项[" + offered + u"]");
  // Each pass pulses and reads out the options in turn. With clips of 1 s an option takes 0.3 + 1
  // + 0.8 = 2.1 s, so two options and the closing pause make 5.7 s. After the last pass the
  // buttons stay and the story waits for a tap.
  for (int pass = 0; pass < kPromptPasses; ++pass) {
    for (size_t i = 0; i < _choices.size(); ++i) {
      // Looked up anew after the waits, since the button may have been destroyed in the meantime.
      engine::GameObject* choice = _choices[i].Get();
      if (!choice) continue;
      // Two loops of 1 s: up to 1.2 times the size and back.
      engine::TweenScale(choice, choice->LocalScale() * 1.2f, 1)
          .SetEase(engine::Ease::InOutQuart)
          .SetLoops(2, engine::LoopType::Yoyo);
      co_await engine::Seconds(0.3f);
      float wait = kNoClipSeconds;
      if (clips[i]) {
        if (AudioFollowLyrics* lyrics = _lyricsMono.Get()) lyrics->GetOrPlayClipInSource(clips[i]);
        wait = clips[i]->Length();
      }
      co_await engine::Seconds(wait);
      co_await engine::Seconds(0.8f);
    }
    co_await engine::Seconds(1.5f);
  }
}

void GameIdiomIdiomMono::OnClickChoiceButton(const std::u16string& choiceName) {
  // Two taps in one frame: the first one counts.
  if (_choiceTaken) return;
  _choiceTaken = true;
  // Later narrator nodes compare their condition with this name; the label read below is for the
  // log.
  currentChoice = choiceName;
  std::u16string shown;
  for (const auto& c : _choices)
    if (engine::GameObject* g = c.Get(); g && g->Name() == choiceName)
      if (auto* label = g->GetComponentInChildren<engine::Text>(true)) shown = label->text;
  Log(u"选择[" + shown + u"] " + choiceName);
  engine::TweenManager& tweens = engine::TweenManager::Current();
  tweens.Kill(engine::TweenId(gameObject()));
  for (auto& c : _choices)
    if (engine::GameObject* g = c.Get()) {
      // The pulse still running on a button is ended before its object is destroyed.
      tweens.Kill(engine::TweenId(g));
      engine::Destroy(g);
    }
  // Emptied before the step, because the next node may be a choice too and fill the list with its
  // own buttons.
  _choices.clear();
  FlowLineGameIdiom::Instance().OnCall(EnumIdiom::OnClickChoice);
}

// ---- Effects ------------------------------------------------------------------------------------

engine::Task GameIdiomIdiomMono::DisplayEffects(DataIdiom::AllConfigData node) {
  // Takes the node by value, as the story may have moved on during the wait. The start time
  // applies to a template; a sound is played at once.
  if (node.effects.Is<engine::Template>()) {
    co_await engine::Seconds(node.effectsStartTime);
    auto t = node.effects.Get<engine::Template>();
    if (!t || !t->Root()) co_return;
    engine::GameObject* made = engine::Instantiate(t->Root(), bg.Get(), false);
    made->SetName(t->Root()->Name());
    Log(u"效果[" + made->Name() + u"]");
    // -1 leaves the effect standing; 3 would remove it after 3 s.
    if (node.effectsLastingTime != -1) engine::Destroy(made, node.effectsLastingTime);
    co_return;
  }
  if (node.effects.Is<engine::AudioClip>()) {
    Log(u"效果声音[" + engine::ToUtf16(node.effects.Path()) + u"]");
    HZuvo::Me().PlayLouderAudioByType(node.effects.Get<engine::AudioClip>());
  }
}

// ---- The dormant parts
// ----------------------------------------------------------------------------

void GameIdiomIdiomMono::ShowMedal(std::function<void()> then) {
  engine::Text* medal = medalText.Get();
  // Without a medal the follow-up runs at once, so the story is not held up.
  if (!medal || !medal->gameObject()->Parent()) {
    if (then) then();
    return;
  }
  // The panel to show is the medal's grandparent, or its parent when there is none.
  engine::GameObject* shown = medal->gameObject()->Parent()->Parent();
  if (!shown) shown = medal->gameObject()->Parent();
  shown->SetActive(true);
  medal->SetText(StoryName());
  const std::u16string subtitle = HZuvo::Me().GetIdiomSubtitleByName(StoryName());
  // Without a subtitle the label keeps the text it has.
  if (engine::Text* sub = medalSubtitleText.Get(); sub && !subtitle.empty())
    sub->SetText(u"\u3000" + subtitle + u"\u3000");
  _afterMedal = std::move(then);
  engine::Ref<GameIdiomIdiomMono> self(this);
  engine::Ref<engine::GameObject> medalRef(shown);
  auto close = [self, medalRef] {
    GameIdiomIdiomMono* me = self.Get();
    if (!me) return;
    if (engine::GameObject* g = medalRef.Get()) g->SetActive(false);
    // Taken out of the page before it runs, so closing by both the button and the subtitle
    // continues the story once.
    std::function<void()> next = std::move(me->_afterMedal);
    me->_afterMedal = nullptr;
    if (next) next();
  };
  if (auto* button = medal->gameObject()->Parent()->GetComponent<engine::Button>())
    button->onClick.AddListener(close);
  if (engine::Text* sub = medalSubtitleText.Get()) {
    auto* trigger = engine::GetOrAddComponent<engine::EventTrigger>(*sub->gameObject());
    trigger->AddListener(engine::EventTrigger::EventType::PointerDown,
                         [close](engine::PointerEventData&) { close(); });
  }
}

void GameIdiomIdiomMono::ClickMedal() {
  engine::Text* medal = medalText.Get();
  if (!medal || !medal->gameObject()->Parent()) return;
  // Presses the button as a tap would, so the closing is done by the listener that ShowMedal
  // added.
  if (auto* button = medal->gameObject()->Parent()->GetComponent<engine::Button>()) button->Press();
}

void GameIdiomIdiomMono::HideBySentence() {
  engine::Toggle* t = togBySentence.Get();
  // A toggle that is already hidden is left alone, and so is the stored preference.
  if (!t || !t->gameObject()->ActiveInHierarchy()) return;
  // Unlike the silent setter in Start, this raises the change event: if the toggle was on,
  // auto-play is stored as off.
  t->SetIsOn(false);
  t->gameObject()->SetActive(false);
}

void GameIdiomIdiomMono::CollectFiveElements() {
  const std::u16string value = HZuvo::Me().GetIdiomValue(StoryName());
  if (value.empty()) {
    IDebug::Debug::Log(u"没有五德正气需要收集，直接游戏结束");
    FlowLineGameIdiom::Instance().OnCall(EnumIdiom::EndOfGame);
    return;
  }
  if (engine::GameObject* v = _audioVisual.Get()) v->SetActive(false);
  engine::GameObject* model = fiveElementsPrefab.Get();
  if (!model) return;
  engine::GameObject* box = engine::Instantiate(model, gameObject(), false);
  box->SetActive(true);
  _fiveElements.Reset(box);
  auto* button = box->GetComponentInChildren<engine::Button>(true);
  if (!button) return;
  engine::Ref<GameIdiomIdiomMono> self(this);
  engine::Ref<engine::GameObject> boxRef(box);
  engine::Ref<engine::Button> buttonRef(button);
  button->onClick.AddListener([self, boxRef, buttonRef] {
    GameIdiomIdiomMono* me = self.Get();
    engine::Button* b = buttonRef.Get();
    if (!me || !b || !b->IsInteractable()) return;
    // Switched off at the first tap, so the box is opened once.
    b->interactable = false;
    me->StartCoroutine(me->OpenFiveElements(boxRef), "OpenFiveElements");
  });
}

engine::Task GameIdiomIdiomMono::OpenFiveElements(engine::Ref<engine::GameObject> box) {
  HZuvo& facade = HZuvo::Me();
  facade.PlayLouderAudioByType(facade.GetAudioBySO(11, 16));
  std::u16string value = facade.GetIdiomValue(StoryName());
  std::u16string spaced;
  // "甲+乙" is shown as "甲 + 乙". The part before the plus sign, "甲", is what the virtue is looked up
  // by below; without a plus sign that is the whole value.
  for (char16_t c : value) spaced += c == u'+' ? std::u16string(u" + ") : std::u16string(1, c);
  const std::u16string first = value.substr(0, value.find(u'+'));
  std::u16string virtue;
  if (auto values =
          valuesSO.empty() ? nullptr : facade.MyLoad<DataValues>(valuesSO, UserType::CurrentLink))
    for (const auto& [key, text] : values->values)
      if (text.find(first) != std::u16string::npos) {
        virtue = key;
        break;
      }
  if (virtue.empty()) {
    IDebug::Debug::Log(u"没有找到" + first + u"的对应五德，所以给了默认值仁");
    virtue = u"仁";
  }
  engine::GameObject* g = box.Get();
  engine::GameObject* image = g ? IdiomFind(g, u"宝箱") : nullptr;
  if (!image) co_return;
  // The new name is how the chest is found again after the pause.
  image->SetName(virtue);
  for (const char16_t* glow : {u"白光圈", u"黄光圈"})
    if (engine::GameObject* c = IdiomFind(g, glow)) c->SetActive(false);
  // Only the chest's own picture is switched off; the texts below it can still be shown.
  if (auto* picture = image->GetComponent<engine::Image>()) picture->SetEnabled(false);
  facade.PlayClick(true);
  engine::GameObject* idiom = IdiomFind(image, u"成语");
  engine::GameObject* got = IdiomFind(image, u"收集到的");
  if (idiom)
    if (auto* t = idiom->GetComponent<engine::Text>()) {
      t->SetText(spaced);
      t->color = HZuvo::GetColorByBg();
      idiom->SetActive(true);
    }
  if (got)
    if (auto* t = got->GetComponent<engine::Text>()) t->SetText(u"收集到五德正气：" + virtue);
  co_await engine::Seconds(0.6f);
  // Searched again from the box, which may be gone after the pause; both searches then give null
  // and the step is left out.
  if (engine::GameObject* shown = IdiomFind(IdiomFind(box.Get(), virtue), u"收集到的")) {
    engine::Vec3 p = shown->LocalPosition();
    shown->SetLocalPosition({p.x, -80, p.z});
    shown->SetActive(true);
  }
  // Lets the sound in the subtitle player end before the virtue is spoken.
  co_await engine::While(IdiomNarrating);
  co_await engine::Seconds(0.2f);
  std::shared_ptr<engine::AudioClip> clip;
  for (const auto& c : allValueClips)
    if (c && c->Name() == virtue) clip = c;
  if (clip) {
    HZuvo::Me().PlayLouderAudioByType(clip);
    co_await engine::While(IdiomNarrating);
  }
  co_await engine::Seconds(0.5f);
  FlowLineGameIdiom::Instance().OnCall(EnumIdiom::EndOfGame);
}

void GameIdiomIdiomMono::JumpToEndingForTest_zandor_20260610() {
  // A second call, or one after the story has finished, does nothing.
  if (_isJumpingToEndingForTest_zandor_20260610 || _hasTriggeredFinish_zandor_20260610) return;
  _isJumpingToEndingForTest_zandor_20260610 = true;
  HZuvo::Me().AddOpList(u"快捷键跳到成语故事末尾[" + StoryName() + u"]");
  // The lyric player is silenced and its tasks stopped before Ending, so that a node still playing
  // cannot ask for the next step afterwards.
  if (AudioFollowLyrics* lyrics = _lyricsMono.Get()) {
    if (engine::AudioSource* s = lyrics->GetOrPlayClipInSource(nullptr)) s->Stop();
    lyrics->SetClip(nullptr);
    lyrics->ClearData();
    lyrics->StopAllCoroutines();
  }
  // Ends the page's own tasks as well: choice prompts and effects still waiting for their start.
  StopAllCoroutines();
  engine::TweenManager::Current().Kill(engine::TweenId(gameObject()));
  if (MovingSpeed* mover = _moving.Get()) mover->speed = 0;
  FlowLineGameIdiom::Instance().OnCall(EnumIdiom::Ending);
}

}  // namespace zuvo
