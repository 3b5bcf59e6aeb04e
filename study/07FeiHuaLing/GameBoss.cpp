/*
 * Rebuilds a poem one line at a time and keeps the progress in a few shared fields. The first
 * Update runs SetUp, which creates the empty cells and deals the first line; cookies then call
 * TryLink, and a release of the pointer reaches FinishLineIfLinked. That starts WaitForJump, which
 * moves the characters into the cells and either deals the next line or calls GamePanelOver. The
 * steps agree through `answer` (the line being linked), LocalLevel (how much of it is linked),
 * `grid` (cells still empty, in reading order) and currentSentence. Both endings, with or without
 * the scroll, go through Uninstall.
 */
#include "study/07FeiHuaLing/GameBoss.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/AllConst.h"
#include "data/DataGameBoss.h"
#include "data/DataPoetryLinesPos.h"
#include "data/HPrefs.h"
#include "data/Level.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/VerticalLayoutGroup.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "services/GameManager.h"

namespace zuvo {

namespace {

using Boss = GameBoss;

// A function-local static is built on first use, so no other static can reach it too early.
engine::Ref<GameBoss>& BossInstance() {
  static engine::Ref<GameBoss> instance;
  return instance;
}

void BossStopChannel(engine::AudioSource* source) {
  if (source && source->IsPlaying()) source->Stop();
}

// The root itself is not a candidate even when it bears the name; with duplicates the first one
// met in the walk wins. A null root gives null, so lookups can be chained without a test between
// them.
engine::GameObject* BossFindDeep(engine::GameObject* root, std::u16string_view name) {
  if (!root) return nullptr;
  engine::GameObject* found = nullptr;
  root->Walk([&](engine::GameObject& g) {
    if (found) return false;
    if (&g != root && g.Name() == name) {
      found = &g;
      return false;
    }
    return true;
  });
  return found;
}

// "A•B" gives "A"; a title without the dot is returned whole.
std::u16string BossBeforeDot(std::u16string_view title) {
  const size_t at = title.find(u'•');
  return std::u16string(at == std::u16string_view::npos ? title : title.substr(0, at));
}

}  // namespace

// ---- the page ---------------------------------------------------------------------------------

GameBoss* GameBoss::Instance() {
  GameBoss* b = BossInstance().Get();
  // A page already marked for destruction counts as gone, so late touches find no boss. Uninstall
  // reads the Ref directly because it must still work in that state.
  return b && !b->gameObject()->IsDestroyPending() ? b : nullptr;
}

void GameBoss::Describe(engine::FieldList<GameBoss>& f) {
  f.Field("btnBack", &Boss::btnBack)
      .Field("btnTip", &Boss::btnTip)
      .Field("lineModel", &Boss::lineModel);
}

void GameBoss::Register() {
  engine::ComponentType::Register<GameBoss>("GameBoss");
  engine::ComponentType::Register<CookieWord>("CookieWord");
  engine::ComponentType::Register<LineControl>("LineControl");
  engine::ComponentType::Register<GameBossScrollControl>("GameBossScrollControl");
  engine::ComponentType::Register<GameBossCarrier>("GameBossCarrier");
}

void GameBoss::Log(const std::u16string& line) {
  engine::Log::Info(u"[GameBoss] " + line);
}

// Ids start at 1 and are not reused by this page. An empty action still gets an id and is passed
// over when the listeners are raised.
ListenerId GameBoss::AddOnLeavePage(std::function<void()> action) {
  const ListenerId id = _nextListener++;
  _onLeavePage.emplace_back(id, std::move(action));
  return id;
}

void GameBoss::RemoveOnLeavePage(ListenerId id) {
  std::erase_if(_onLeavePage, [id](const auto& entry) { return entry.first == id; });
}

void GameBoss::Uninstall() {
  GameBoss* me = BossInstance().Get();
  if (!me) return;
  if (!me->_onLeavePage.empty()) {
    Log(u"OnLeavePage");
    // The list is moved out before the calls, so a listener that adds or removes entries cannot
    // disturb the loop, and a second Uninstall does not raise the same listeners again.
    auto listeners = std::move(me->_onLeavePage);
    me->_onLeavePage.clear();
    for (auto& [id, action] : listeners)
      if (action) action();
  }
  // Looked up again because a listener may have taken the page away.
  me = BossInstance().Get();
  BossStopChannel(HZuvo::Me().GetPlayerSubtitle());
  if (me) me->StopAllCoroutines();
}

void GameBoss::OnClickBack() {
  HZuvo::Me().PlayClick(true);
  Log(u"返回");
  // Destroy comes first, yet Uninstall still finds the page through BossInstance and raises its
  // listeners.
  engine::Destroy(gameObject());
  Uninstall();
}

void GameBoss::Awake() {
  BossInstance().Reset(this);
  // The button keeps a Ref rather than `this`, so a click that arrives after the page is gone does
  // nothing.
  engine::Ref<GameBoss> self(this);
  if (engine::Button* b = btnBack.Get())
    b->onClick.AddListener([self] {
      if (GameBoss* me = self.Get()) me->OnClickBack();
    });
}

void GameBoss::OnDestroy() {
  if (!HZuvo::Me().IsDashboardDone()) {
    BossStopChannel(HZuvo::Me().GetPlayerSubtitle());
    BossStopChannel(HZuvo::Me().GetPlayerTimer());
  }
  // Clearing the shared flag ends the Flap loop, which holds its own copy of the pointer to it.
  if (_flapping) *_flapping = false;
  // Cleared only when it still points here; a newer page that has already woken keeps its
  // registration.
  if (BossInstance().Get() == this) BossInstance().Reset();
}

// The pad test wins over the wide phone test: 7 lines give 140 on a pad, 120 on a wide phone and
// 130 on another phone. Counts other than 6, 7 and 8 get 170 on each device.
float GameBoss::Spacing(int lines, bool pad, bool widePhone) {
  switch (lines) {
    case 6:
      return 140;
    case 7:
      return pad ? 140 : widePhone ? 120 : 130;
    case 8:
      return pad ? 130 : widePhone ? 111 : 118;
    default:
      return 170;
  }
}

// Sine gives x and cosine gives y, which is what starts the circle at the top and turns it
// clockwise. Four cookies land at about (0, 280), (280, 0), (0, -280) and (-280, 0). With n of 0
// the angle is 0, so there is no division by zero.
engine::Vec3 GameBoss::CookiePlace(int i, int n) {
  const double theta = n > 0 ? i * 360.0 / n * 3.14159265358979323846 / 180.0 : 0;
  return {static_cast<float>(kCookieRadius * std::sin(theta)),
          static_cast<float>(kCookieRadius * std::cos(theta)), 0};
}

engine::GameObject* GameBoss::PageChild(std::u16string_view name) const {
  return BossFindDeep(gameObject(), name);
}

void GameBoss::Update() {
  // The flag is set before SetUp runs, so a set-up that gives up is not tried again. A release in
  // this first frame is not looked at.
  if (!_setUp) {
    _setUp = true;
    SetUp();
    return;
  }
  if (engine::Input::GetMouseButtonUp(0)) FinishLineIfLinked();
}

void GameBoss::SetUp() {
  HZuvo& z = HZuvo::Me();
  _currentTitle = HPrefs::Me().CurrentPoetryTitle_Click();
  const Level* level = z.GetLevelByTitle(_currentTitle);
  // Without a level there is nothing to play; Uninstall still tells the listeners, so whoever
  // waits for the page to leave is not left hanging.
  if (!level) {
    Log(u"大关卡没有这首诗：" + _currentTitle);
    Uninstall();
    return;
  }
  poetryClips = z.GetAllPoetryClipsByTitle(_currentTitle, false, UserType::CurrentLink);
  if (!poetryClips.empty()) poetryClips.erase(poetryClips.begin());
  Panel_TempFont.Reset(PageChild(PANEL_TEMFONT));
  Panel_Poetry.Reset(PageChild(PANEL_POETRY));
  panel_plate.Reset(PageChild(PANEL_PLATE));
  Panel_Square.Reset(PageChild(PANEL_SQUARE));
  // Searched under Panel_Square, so that panel has to be found first.
  Item.Reset(BossFindDeep(Panel_Square.Get(), ITEM));
  _allLines = level->separateLines_PureWords;
  if (engine::GameObject* t = BossFindDeep(Panel_Poetry.Get(), TITLE))
    if (auto* label = t->GetComponent<engine::Text>()) label->SetText(BossBeforeDot(_currentTitle));
  // Missing frames are not fatal: SetQuestionOfASentence then creates no pointer and the line can
  // still be linked.
  res = z.MyLoad<DataGameBoss>(kDataPath, UserType::CurrentLink);
  if (!res || res->flapLine.empty()) Log(u"大关卡游戏的指示图缺失：不显示指示");
  std::u16string rows;
  for (const std::u16string& line : _allLines) {
    rows += (rows.empty() ? u"" : u"/") + line;
    engine::GameObject* model = lineModel.Get();
    engine::GameObject* square = Panel_Square.Get();
    engine::GameObject* item = Item.Get();
    if (!model || !square || !item) continue;
    engine::GameObject* row = engine::Instantiate(model, square, false);
    row->SetActive(true);
    for (char16_t c : line) {
      engine::GameObject* cell = engine::Instantiate(item, row, false);
      cell->SetName(std::u16string(1, c));
      cell->SetActive(true);
      // Cells are appended line after line in reading order. WaitForJump relies on this: it fills
      // from the front and erases what it filled, so the front of `grid` is the current line's
      // first cell.
      grid.emplace_back(cell);
    }
  }
  if (engine::GameObject* square = Panel_Square.Get())
    if (auto* layout = square->GetComponent<engine::VerticalLayoutGroup>())
      layout->spacing = Spacing(static_cast<int>(_allLines.size()),
                                z.IsPad() || z.IsNewiPadmini_Deprecated(), z.IsWidePhone());
  // The templates are hidden only after the last copy is made; the copies were switched on one by
  // one.
  if (engine::GameObject* item = Item.Get()) item->SetActive(false);
  if (engine::GameObject* model = lineModel.Get()) model->SetActive(false);
  Log(u"诗[" + _currentTitle + u"] 行[" + rows + u"]");
  PlayTipAudioForCurrentSentence();
  SetQuestionOfASentence();
}

// Gives an empty string past the last line, which SetQuestionOfASentence takes as nothing to deal.
std::u16string GameBoss::CurrentLine() const {
  return currentSentence >= 0 && static_cast<size_t>(currentSentence) < _allLines.size()
             ? _allLines[static_cast<size_t>(currentSentence)]
             : u"";
}

void GameBoss::PlayTipAudioForCurrentSentence() {
  if (currentSentence < 0 || static_cast<size_t>(currentSentence) >= _allLines.size()) return;
  auto clips = HZuvo::Me().GetPoetryLineClips(_currentTitle, currentSentence);
  std::u16string names;
  for (const auto& c : clips)
    if (c) names += (names.empty() ? u"" : u" ") + c->Name();
  Log(u"朗读第" + engine::ToUtf16(std::to_string(currentSentence)) + u"行[" + names + u"]");
  // Stops a reading still in progress, so two lines are not spoken over each other.
  if (_clipTask.IsRunning()) StopCoroutine(_clipTask);
  _clipTask = StartCoroutine(ReadClips(std::move(clips)), "ReadClips");
}

// The clips are taken by value so that the task owns them across its waits. A null clip is skipped
// without a pause; the others are each given their full length before the next starts.
engine::Task GameBoss::ReadClips(std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  for (const auto& clip : clips) {
    if (!clip) continue;
    HZuvo::Me().PlayLouderAudioByType(clip);
    co_await engine::Seconds(clip->Length());
  }
}

// Looks at direct children only and also returns a hidden pointer, which is how one pointer is
// reused from line to line.
engine::GameObject* GameBoss::Pointer() const {
  for (size_t i = 0; i < gameObject()->ChildCount(); ++i)
    if (gameObject()->Child(i)->Name() == LINE) return gameObject()->Child(i);
  return nullptr;
}

engine::Vec3 GameBoss::PlateCentre() const {
  engine::GameObject* plate = panel_plate.Get();
  return plate ? plate->Position() : engine::Vec3{};
}

void GameBoss::SetQuestionOfASentence() {
  engine::GameObject* word = PageChild(BOSSWORD);
  engine::GameObject* plate = panel_plate.Get();
  const std::u16string line = CurrentLine();
  if (!word || !plate || line.empty()) {
    Log(u"大关卡缺少饼干或盘子");
    return;
  }
  // The template is switched on while it is copied, because the cookies are not activated one by
  // one; it is hidden again at the end.
  word->SetActive(true);
  // Appending works because WaitForJump has removed the previous line's characters by now, which
  // normally leaves `answer` empty.
  answer += line;
  const std::u16string shuffled = HZuvoExtension::Zuvo_RandomMyself(line);
  // Starts at 1, not 0: the first character is given to the child as already linked, so LocalLevel
  // is also the index in `answer` of the next one wanted.
  LocalLevel = 1;
  const int n = static_cast<int>(shuffled.size());
  for (int i = 0; i < n; ++i) {
    engine::GameObject* cookie = engine::Instantiate(word, plate, false);
    const std::u16string ch(1, shuffled[static_cast<size_t>(i)]);
    cookie->SetName(ch);
    if (auto* text = cookie->GetComponentInChildren<engine::Text>(true)) {
      text->SetText(ch);
      text->raycastTarget = true;
    }
    cookie->SetLocalPosition(CookiePlace(i, n));
    cookieWord.emplace_back(cookie);
  }
  Log(u"题目[" + line + u"] 盘子[" + shuffled + u"]");
  engine::GameObject* start = nullptr;
  // When the first character occurs twice in the line, only the first such cookie in shuffled
  // order is marked; the other stays free to be linked later.
  for (const auto& c : cookieWord)
    if (c && c->Name() == line.substr(0, 1)) {
      start = c.Get();
      break;
    }
  if (start) {
    if (start->ChildCount() > 0) start->Child(0)->SetActive(true);
    // The starting cookie is already counted, so its text no longer takes touches.
    if (auto* text = start->GetComponentInChildren<engine::Text>(true)) text->raycastTarget = false;
    engine::GameObject* holder = Panel_TempFont.Get();
    engine::GameObject* fontModel = PageChild(AllConst::Cookie_Word);
    // The first character's flying copy is made here and the rest in TryLink, so the holder's
    // children stand in reading order. The test keeps the first one from being added twice.
    if (holder && fontModel && !BossFindDeep(holder, AllConst::Cookie_Word_Clone)) {
      engine::GameObject* made = engine::Instantiate(fontModel, holder, false);
      made->SetActive(true);
      if (auto* t = made->GetComponentInChildren<engine::Text>(true)) t->SetText(line.substr(0, 1));
    }
    engine::GameObject* pointer = Pointer();
    if (!pointer && res && !res->flapLine.empty()) {
      pointer = CreatLine(*res, gameObject());
      if (auto* image = pointer->GetComponent<engine::Image>()) image->SetNativeSize();
      // An earlier animation is ended before the new one gets its own flag, so two loops do not
      // drive the pointer together.
      if (_flapping) *_flapping = false;
      _flapping = std::make_shared<bool>(true);
      StartCoroutine(
          Flap(res, engine::Ref<engine::Image>(pointer->GetComponent<engine::Image>()), _flapping),
          "flap");
    } else if (pointer) {
      pointer->SetActive(true);
    }
    if (pointer) {
      const engine::Vec3 at = start->Position();
      // The offset of 0.02 world units is 2 canvas units to the right and up.
      pointer->SetPosition({at.x + 0.02f, at.y + 0.02f, 0});
      pointer->SetAsLastSibling();
    }
    engine::GameObject* lineObj = _LineObj();
    // FinishLineIfLinked destroys the stroke after each line, so a fresh one is normally made here
    // for the next.
    if (!lineObj)
      if (engine::GameObject* model = PageChild(u"大关卡连线的模板")) {
        lineObj = engine::Instantiate(model, gameObject(), false);
        lineObj->SetActive(true);
        _lineObj.Reset(lineObj);
      }
    if (lineObj) {
      const engine::Vec3 at = start->Position();
      lineObj->SetPosition({at.x, at.y, at.z});
      // The world position brings the cookie's depth along; the local z is then zeroed so the
      // stroke lies in the page's own plane.
      engine::Vec3 local = lineObj->LocalPosition();
      lineObj->SetLocalPosition({local.x, local.y, 0});
    }
  }
  // Until this point the flag keeps a release from finishing a line while the previous one is
  // still flying in.
  isThisLevelOver = false;
  word->SetActive(false);
}

engine::GameObject* GameBoss::_LineObj() {
  // The cached object may be marked for destruction but still exist, so it is tested before use;
  // the child search below applies the same test.
  if (engine::GameObject* g = _lineObj.Get(); g && !g->IsDestroyPending()) return g;
  for (size_t i = 0; i < gameObject()->ChildCount(); ++i) {
    engine::GameObject* c = gameObject()->Child(i);
    if (c->Name() == AllConst::RedLine_Clone && !c->IsDestroyPending()) {
      _lineObj.Reset(c);
      return c;
    }
  }
  return nullptr;
}

void GameBoss::StopAnimAndShowLine() {
  if (engine::GameObject* pointer = Pointer()) pointer->SetActive(false);
  engine::GameObject* line = _LineObj();
  if (!line) {
    HZuvo::Me().AddOpList(u"连线对象缺失跳过显示");
    return;
  }
  if (auto* r = line->GetComponent<engine::LineRenderer>()) r->SetEnabled(true);
}

// Compares by character, not by cookie, so either of two equal characters will do. With "ABCA" and
// LocalLevel 1 only a "B" is accepted; a wrong cookie changes nothing and costs no progress.
bool GameBoss::TryLink(CookieWord& cookie) {
  // Also turns touches away during the fly-in, when LocalLevel still equals the length of
  // `answer`.
  if (LocalLevel >= static_cast<int>(answer.size())) return false;
  engine::GameObject* g = cookie.gameObject();
  if (g->Name() != answer.substr(static_cast<size_t>(LocalLevel), 1)) return false;
  if (g->ChildCount() > 0) g->Child(0)->SetActive(true);
  if (auto* text = g->GetComponentInChildren<engine::Text>(true)) text->raycastTarget = false;
  GameManager::Instance().Vibration();
  HZuvo& z = HZuvo::Me();
  z.PlaySingleWordAudio(g->Name());
  // The index wraps after eight links: the first link plays note 0, the eighth note 7 and the
  // ninth note 0 again.
  z.PlayAudioBySO(kNoteGroup, CookieWord::wordIdx % kNotes, nullptr, 1);
  ++CookieWord::wordIdx;
  if (engine::GameObject* line = _LineObj()) {
    if (auto* r = line->GetComponent<engine::LineRenderer>()) r->SetEnabled(true);
    if (auto* control = line->GetComponent<LineControl>()) control->AddLinePos(g->Position());
  }
  engine::GameObject* holder = Panel_TempFont.Get();
  if (engine::GameObject* fontModel = PageChild(AllConst::Cookie_Word); holder && fontModel) {
    engine::GameObject* made = engine::Instantiate(fontModel, holder, false);
    made->SetActive(true);
    if (auto* t = made->GetComponentInChildren<engine::Text>(true)) t->SetText(g->Name());
  }
  ++LocalLevel;
  Log(u"连上[" + g->Name() + u"] " + engine::ToUtf16(std::to_string(LocalLevel)) + u"/" +
      engine::ToUtf16(std::to_string(answer.size())));
  if (engine::GameObject* pointer = Pointer()) pointer->SetActive(false);
  // Touched ignores a disabled cookie, so one cookie cannot be linked twice, even when its
  // character comes again in the line.
  cookie.SetEnabled(false);
  return true;
}

// Runs on each release but acts only on a fully linked line. A release halfway keeps LocalLevel,
// so the child can go on from there with another stroke. A line of one character is complete from
// the start and finishes on the first release.
void GameBoss::FinishLineIfLinked() {
  if (isThisLevelOver || currentSentence >= static_cast<int>(_allLines.size())) return;
  if (LocalLevel != static_cast<int>(answer.size()) || answer.empty()) return;
  for (const auto& c : cookieWord)
    if (engine::GameObject* g = c.Get(); g && g->ChildCount() > 0) g->Child(0)->SetActive(false);
  // Set before the task starts, so a further release cannot start a second fly-in of the same
  // line.
  isThisLevelOver = true;
  Log(u"一行连完[" + answer + u"]");
  StartCoroutine(WaitForJump(), "WaitForJump");
  if (engine::GameObject* line = _LineObj()) engine::Destroy(line);
  _lineObj.Reset();
}

engine::Task GameBoss::WaitForJump() {
  CookieWord::wordIdx = 0;
  // The copies are gathered first because the loop below moves them out of the holder, which would
  // shift the child indices while they are being counted.
  std::vector<engine::Ref<engine::GameObject>> texts;
  if (engine::GameObject* holder = Panel_TempFont.Get())
    for (size_t i = 0; i < holder->ChildCount(); ++i)
      if (holder->Child(i)->Name() == AllConst::Cookie_Word_Clone)
        texts.emplace_back(holder->Child(i));
  const int m = static_cast<int>(texts.size());
  std::u16string notes;
  for (int i = 0; i < m; ++i)
    notes += (i ? u" " : u"") + engine::ToUtf16(std::to_string(m - 1 - i));
  Log(u"飞入[" + answer.substr(0, static_cast<size_t>(m)) + u"] 音[" + notes + u"]");
  for (int i = 0; i < m; ++i) {
    // The notes run downwards to 0: five characters play 4, 3, 2, 1, 0.
    HZuvo::Me().PlayAudioBySO(kNoteGroup, m - 1 - i, nullptr, 1);
    engine::GameObject* text = texts[static_cast<size_t>(i)].Get();
    engine::GameObject* cell =
        static_cast<size_t>(i) < grid.size() ? grid[static_cast<size_t>(i)].Get() : nullptr;
    if (text && cell) {
      // It flies above the page (over the rows below its own) and settles into its cell.
      text->SetParent(gameObject(), true);
      text->SetAsLastSibling();
      // The callback fires after later steps of this task, so it holds Refs and gives up if either
      // the text or its cell has gone.
      engine::Ref<engine::GameObject> flying(text), home(cell);
      engine::TweenMove(text, cell->Position(), 0.6f)
          .SetEase(engine::Ease::OutExpo)
          .OnComplete([flying, home] {
            engine::GameObject* t = flying.Get();
            engine::GameObject* c = home.Get();
            if (!t || !c) return;
            // Once it becomes a child of the cell, with its local position zeroed, the character
            // sits exactly on it and moves with it.
            t->SetParent(c, false);
            t->SetLocalPosition({0, 0, 0});
          });
    }
    // Shorter than the 0.6 s flight, so neighbouring characters overlap in the air, and the last
    // one is still flying when the next line is dealt.
    co_await engine::Seconds(0.3);
  }
  // Takes the filled cells off the front, clamped in case there are fewer cells than characters.
  // With two lines of five, `grid` goes from 10 to 5 and then to 0.
  const size_t drop = std::min(grid.size(), static_cast<size_t>(m));
  grid.erase(grid.begin(), grid.begin() + static_cast<std::ptrdiff_t>(drop));
  answer.erase(0, std::min(answer.size(), static_cast<size_t>(m)));
  ++currentSentence;
  for (const auto& c : cookieWord)
    if (engine::GameObject* g = c.Get()) engine::Destroy(g);
  // Emptied before the next deal, which searches this list for its starting cookie and must not
  // find one of the old line's.
  cookieWord.clear();
  Log(u"飞入完成 第" + engine::ToUtf16(std::to_string(currentSentence)) + u"行");
  if (currentSentence < static_cast<int>(_allLines.size())) {
    PlayTipAudioForCurrentSentence();
    SetQuestionOfASentence();
  } else {
    GamePanelOver();
  }
  LocalLevel = 1;
}

// A poem with an entry in marksDict ends here at once; the others go on through Dissolve, with the
// page's own sound fading to 0.1 over a second.
void GameBoss::GamePanelOver() {
  auto marks = HZuvo::Me().DataOfPoetryLinesPos();
  if (marks && marks->marksDict.Find(_currentTitle)) {
    Log(u"有诗句位置，直接结束");
    Uninstall();
    return;
  }
  Log(u"盘子消散");
  if (engine::GameObject* pointer = Pointer()) pointer->SetActive(false);
  if (auto* source = GetComponent<engine::AudioSource>()) {
    engine::Ref<engine::AudioSource> s(source);
    engine::TweenFade(s, &engine::AudioSource::Volume, &engine::AudioSource::SetVolume, 0.1f, 1);
  }
  if (engine::GameObject* tip = btnTip.Get()) tip->SetActive(false);
  StartCoroutine(Dissolve(), "Dissolve");
}

engine::Task GameBoss::Dissolve() {
  engine::Ref<engine::GameObject> particle(PageChild(u"DisappearToParticle"));
  if (engine::GameObject* p = particle.Get()) {
    p->SetActive(true);
    engine::TweenLocalMoveY(p, -560, 2);
    engine::GameObject* raw = p;
    // Growing for 1 s and then shrinking for 1 s fills the same 2 s as the move and the plate's
    // fade. The second tween is started from a Ref because the particle may be gone by then.
    engine::TweenScale(raw, engine::Vec3{500, 500, 0}, 1).OnComplete([particle] {
      if (engine::GameObject* q = particle.Get())
        engine::TweenScale(q, engine::Vec3{100, 100, 0}, 1);
    });
  }
  HZuvo::Me().PlayAudioBySO(0, 20, nullptr, 1);
  engine::Ref<engine::Image> plate(panel_plate.Get() ? panel_plate->GetComponent<engine::Image>()
                                                     : nullptr);
  if (plate) {
    // The fill amount has an effect only on an image of type Filled, so the type is switched
    // before the tween takes it to 0.
    plate->type = engine::Image::Type::Filled;
    engine::TweenFloat(
        plate, [plate] { return plate ? plate->fillAmount : 0.f; },
        [plate](float v) {
          if (engine::Image* i = plate.Get()) i->SetFillAmount(v);
        },
        0.f, 2);
  }
  co_await engine::Seconds(2);
  if (engine::GameObject* p = particle.Get()) p->SetActive(false);
  engine::GameObject* scroll = PageChild(u"Scroll");
  if (!scroll) {
    Log(u"没有卷轴，直接结束");
    // Uninstall stops the page's tasks, this one among them, so nothing more should be placed
    // after it on this path.
    Uninstall();
    co_return;
  }
  scroll->SetActive(true);
  if (auto* control = scroll->GetComponent<GameBossScrollControl>())
    control->Init(_currentTitle, [] { GameBoss::Uninstall(); });
}

engine::Task GameBoss::TipToPlay() {
  co_await engine::Seconds(0.2);
  HZuvo& z = HZuvo::Me();
  if (engine::AudioSource* timer = z.GetPlayerTimer()) {
    timer->SetClip(z.GetAudioBySO(0, 8));
    timer->Play();
  }
  // The timer is fetched again on each pass because it may disappear during the wait. Without a
  // timer the loop ends at once and the line is read straight away.
  while (true) {
    engine::AudioSource* timer = HZuvo::Me().GetPlayerTimer();
    if (!timer || !timer->IsPlaying()) break;
    co_await engine::Seconds(0);
  }
  PlayTipAudioForCurrentSentence();
}

void GameBoss::FillPanelSquareContent() {
  engine::GameObject* square = Panel_Square.Get();
  engine::GameObject* holder = Panel_TempFont.Get();
  if (!square || !holder || holder->ChildCount() == 0) return;
  // Cells are collected first and filled afterwards, so the tree does not change while it is being
  // walked. A cell qualifies when its name is a single character from U+4E00 to U+9FA5 and it has
  // no child; one that already holds its character is passed over.
  std::vector<engine::GameObject*> cells;
  square->Walk([&](engine::GameObject& g) {
    const std::u16string& n = g.Name();
    if (n.size() == 1 && n[0] >= 0x4E00 && n[0] <= 0x9FA5 && g.ChildCount() == 0)
      cells.push_back(&g);
    return true;
  });
  engine::GameObject* model = holder->Child(0);
  for (engine::GameObject* cell : cells) {
    engine::GameObject* copy = engine::Instantiate(model, cell, true);
    if (auto* t = copy->GetComponentInChildren<engine::Text>(true)) t->SetText(cell->Name());
    engine::TweenLocalMove(copy, {0, 0, 0}, 0.6f).SetEase(engine::Ease::OutExpo);
  }
}

engine::GameObject* GameBoss::CreatLine(const DataGameBoss& data, engine::GameObject* parent) {
  engine::GameObject* line = engine::GameObject::Create(u"Line", parent);
  // Pointer() finds the object by this exact name; with another name a new pointer would be
  // created for each line.
  line->SetName(std::u16string(LINE));
  auto* rect = line->AddComponent<engine::RectTransform>();
  // A pivot at the middle of the top edge makes the image hang below the point where it is placed.
  rect->SetPivot({0.5f, 1});
  auto* image = line->AddComponent<engine::Image>();
  // The pointer is drawn on top of the cookies and must not catch touches meant for them.
  image->raycastTarget = false;
  if (!data.flapLine.empty()) image->SetSprite(data.flapLine.front());
  return line;
}

engine::Task GameBoss::Flap(std::shared_ptr<DataGameBoss> data, engine::Ref<engine::Image> image,
                            std::shared_ptr<bool> flag) {
  size_t frame = 0;
  while (flag && *flag && data && !data->flapLine.empty()) {
    // Waits before the first change, so the frame set by CreatLine stays for its full 0.04 s; with
    // three frames the order is then 1, 2, 0. If the flag is cleared during a wait, one more frame
    // is shown before the loop ends.
    co_await engine::Seconds(0.04);
    engine::Image* i = image.Get();
    if (!i) co_return;
    frame = (frame + 1) % data->flapLine.size();
    i->SetSprite(data->flapLine[frame]);
  }
}

// ---- the cookie -------------------------------------------------------------------------------

void CookieWord::Describe(engine::FieldList<CookieWord>& f) {
  f.Field("line", &CookieWord::line);
}

void CookieWord::OnPointerDown(engine::PointerEventData&) {
  Touched();
}

void CookieWord::OnPointerEnter(engine::PointerEventData&) {
  // Merely hovering over a cookie does not link it; the button has to be held.
  if (engine::Input::GetMouseButton(0)) Touched();
}

void CookieWord::Touched() {
  if (!Enabled()) return;
  if (GameBoss* boss = GameBoss::Instance()) boss->TryLink(*this);
}

// ---- the carrier scene ------------------------------------------------------------------------

void GameBossCarrier::Describe(engine::FieldList<GameBossCarrier>& f) {
  f.Field("page", &GameBossCarrier::page).Field("leaveDelay", &GameBossCarrier::leaveDelay);
}

void GameBossCarrier::Start() {
  GameBoss* boss = page.Get();
  if (!boss) return;
  engine::Ref<GameBoss> ref(boss);
  const float delay = leaveDelay;
  // The listener captures the page and the delay, not the carrier, so it does not depend on the
  // carrier still being there.
  boss->AddOnLeavePage([ref, delay] {
    if (GameBoss* b = ref.Get()) engine::Destroy(b->gameObject(), delay);
  });
}

void GameBossCarrier::Update() {
  // Latched so that the home scene is requested only once, although Update goes on running while
  // it loads. A carrier that has no page at all goes home on its first update.
  if (_home) return;
  if (page.Get()) return;
  _home = true;
  engine::Log::Info(u"[GameBossCarrier] 大关卡结束，回首页");
  HZuvo::Me().LoadScene_StartingPage_01();
}

}  // namespace zuvo
