/*
 * Drives the white, red and yellow blackboard games as chains of steps that share one narration
 * and ending. Each OnCall does the work of a step and then sends the next one, or starts a
 * coroutine and leaves the chain waiting. All three boards lead into the common steps: subtitle
 * and narration, then the replay and exit buttons. Exit takes down the board that is present and
 * reports its finish once. That report may delete this controller, so code that goes on after such
 * a call tests the life_ token first.
 */
#include "study/02BlackBoard/FlowLineBlackboard.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "data/DataWordWhiteAndRed.h"
#include "data/EnumGeneral.h"
#include "data/HPrefs.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIDissolve.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "core/Note.h"
#include "core/ZuvoAudioPlayer.h"
#include "services/CardTurnOver.h"
#include "services/GameManager.h"
#include "services/PlaySequenceFrame.h"
#include "study/02BlackBoard/GameRedBlackboardMono.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/LinkController.h"

namespace zuvo {

namespace {

// Stored as engine-local data, so the controller belongs to the current engine and is not a
// process-wide static.
struct Holder {
  std::unique_ptr<FlowLineBlackboard> instance;
};

std::unique_ptr<FlowLineBlackboard>& Slot() {
  return engine::Engine::Current().Local<Holder>().instance;
}

// The Ref may be empty, so callers test the result before they use it.
FlowLineStudySceneMono* Scene() { return FlowLineGeneral::Instance().studySceneMono.Get(); }

// An empty text counts as blank too, and so does the full-width space U+3000.
bool IsBlank(std::u16string_view s) {
  for (char16_t c : s)
    if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\u3000') return false;
  return true;
}

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, or the loop would not end.
void ReplaceAll(std::u16string& s, std::u16string_view from, std::u16string_view to) {
  for (size_t at = s.find(from); at != std::u16string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// A null root, a missing path or a missing text all give null, so callers need just one test.
engine::Text* FirstTextUnder(engine::GameObject* root, std::u16string_view path) {
  engine::GameObject* g = root ? root->Find(path) : nullptr;
  return g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void SetActive(engine::GameObject* root, std::u16string_view path, bool on) {
  if (engine::GameObject* g = root ? root->Find(path) : nullptr) g->SetActive(on);
}

// The length of a clip the narration channel plays, 0 when there is none.
float Length(const std::shared_ptr<engine::AudioClip>& clip) {
  return clip ? static_cast<float>(clip->Length()) : 0.0f;
}

}  // namespace

// ---- Singleton ---------------------------------------------------------------------------------

FlowLineBlackboard& FlowLineBlackboard::Instance() {
  // Made on first use: a call after Uninstall gives a new controller with fresh state. Callbacks
  // that may come late ask HasInstance first.
  std::unique_ptr<FlowLineBlackboard>& slot = Slot();
  if (!slot) slot = std::make_unique<FlowLineBlackboard>();
  return *slot;
}

bool FlowLineBlackboard::HasInstance() {
  if (!engine::Engine::HasCurrent()) return false;
  Holder* holder = engine::Engine::Current().FindLocal<Holder>();
  return holder && holder->instance;
}

void FlowLineBlackboard::Uninstall() {
  if (!HasInstance()) return;
  // Moving the controller out empties the slot first, so HasInstance is already false while the
  // boards are taken down. `old` deletes the controller when this function returns.
  std::unique_ptr<FlowLineBlackboard> old = std::move(Slot());
  if (engine::GameObject* canvas = old->subtitleAtCanvas.Get()) engine::Destroy(canvas);
  old->subtitleAtCanvas.Reset();
  old->White_Uninstall();
  old->Red_Uninstall();
  old->Yellow_Uninstall();
}

void FlowLineBlackboard::Report(int value) {
  // The first result counts. The flag is set before the report goes out, so a second one that
  // arrives during the report is dropped as well.
  if (reported_) {
    engine::Log::Warning("[FlowLineBlackboard] 黑板已结束，重复的结束被忽略: " +
                         std::to_string(value));
    return;
  }
  reported_ = true;
  // The report may make the next link, whose sweep removes this controller: nothing after it.
  ReportToGeneral(static_cast<EnumGeneral>(value));
}

// ---- Dispatchers -------------------------------------------------------------------------------

void FlowLineBlackboard::OnCallInt(int step) {
  // Steps come in as plain numbers, and those outside 0 to BtnExitDown are dropped before the
  // cast.
  if (step < 0 || step > static_cast<int>(EnumBB_Common::BtnExitDown)) return;
  OnCall(static_cast<EnumBB_Common>(step));
}

void FlowLineBlackboard::OnCall(EnumBB_Common step) {
  switch (step) {
    case EnumBB_Common::ShowSubtitleAndPlayAudio:
      // The common coroutines run on the facade and not on a board, so stopping a board's own
      // coroutines does not end them.
      HZuvo::Me().StartCoroutine(ShowSubtitleAndPlayAudio_imp(), "黑板字幕");
      return;
    case EnumBB_Common::ShowSubtitleAndPlayAudio_Finish:
      OnCall(EnumBB_Common::CountDownAndShowBtnReplay);
      return;
    case EnumBB_Common::CountDownAndShowBtnReplay:
      ShowAndPlay(GlyphFrame());
      HZuvo::Me().StartCoroutine(CountDown(), "黑板倒计时");
      return;
    case EnumBB_Common::WaitForTrigger:
    case EnumBB_Common::WaitForUser:
      return;
    case EnumBB_Common::ReplayBtnDown:
      // The replay must clean up first: it stops all coroutines of the facade and would otherwise
      // stop the new narration too.
      ReplayBtnDown();
      OnCall(EnumBB_Common::ShowSubtitleAndPlayAudio);
      return;
    case EnumBB_Common::BtnExitDown:
      SendNoticeToActiveBb();
      return;
  }
}

void FlowLineBlackboard::OnCall(EnumBb_White step) {
  BlackboardWhiteBoard* board = whiteWord.Get();
  if (!board) return;
  // Calls into the board may end the link and delete this controller. Once the token has expired,
  // no member may be touched.
  const std::weak_ptr<int> alive = life_;
  switch (step) {
    case EnumBb_White::White_InitGame:
      CreateBg(board->gameObject());
      board->InitGame();
      if (alive.expired()) return;
      OnCall(EnumBb_White::White_InitGame_Finish);
      return;
    case EnumBb_White::White_InitGame_Finish:
      OnCall(EnumBb_White::White_StartGuBianJin);
      return;
    case EnumBb_White::White_StartGuBianJin:
      // Without glyph forms there is nothing to assemble, so tip and rudder are left out and the
      // chain goes straight to the word animation.
      if (board->GlyphForms().empty()) {
        OnCall(EnumBb_White::White_StopGuBianJin_Finish);
        return;
      }
      if (engine::SpriteRenderer* glyph = board->GlyphSprite()) glyph->gameObject()->SetActive(true);
      board->BeginSmartTip();
      SetActive(board->gameObject(), R_rudder, true);
      board->ShowPiYingXi();
      return;
    case EnumBb_White::White_StopGuBianJin:
      board->DestroySmartTip();
      board->StopGuBianJin();
      // The controller can outlive the board, so the board's Ref is tested as well as the token.
      if (alive.expired() || !whiteWord) return;
      OnCall(EnumBb_White::White_StopGuBianJin_Finish);
      return;
    case EnumBb_White::White_StopGuBianJin_Finish:
      HZuvo::Me().DestroyFromDict(u"大触控板");
      // The chain pauses here until White_AllAniPlayTogether is sent.
      board->StartCoroutine(board->CreateAndSetWordAnim(), "CreateAndSetWordAnim");
      return;
    case EnumBb_White::White_AllAniPlayTogether:
      SetActive(board->gameObject(), R_rudder, false);
      board->PlayAllAnimTogether();
      if (alive.expired()) return;
      OnCall(EnumBb_White::White_AllAniPlayTogether_Finish);
      return;
    case EnumBb_White::White_AllAniPlayTogether_Finish:
      OnCall(EnumBb_White::White_WordAnimMoveToEndPos);
      return;
    case EnumBb_White::White_WordAnimMoveToEndPos:
      board->StartCoroutine(board->WordAnimMoveToEndPos(), "WordAnimMoveToEndPos");
      return;
    case EnumBb_White::White_WordAnimMoveToEndPos_Finish:
      OnCall(EnumBb_White::White_ShowSubtitleAndAudio);
      return;
    case EnumBb_White::White_ShowSubtitleAndAudio:
      FlowLineGeneral::Instance().ThePlayingLinkIs(u"白字黑板讲解");
      if (FlowLineStudySceneMono* scene = Scene()) scene->PrintLinkName();
      OnCall(EnumBB_Common::ShowSubtitleAndPlayAudio);
      return;
    case EnumBb_White::White_EndOfGame:
      // The board goes before the report, since nothing may follow the report. whiteWord is then
      // empty, so a repeated White_EndOfGame stops at the null test above.
      White_Uninstall();
      Report(static_cast<int>(EnumGeneral::GameBbWhite_Finish));
      return;
    case EnumBb_White::White_ShowPropAnimAndHideGBJ:
      board->ShowPropAnimAndHideGBJ();
      return;
    case EnumBb_White::White_HidePropAnimAndShowGBJ:
      board->HidePropAnimAndShowGBJ();
      return;
    case EnumBb_White::White_RudderPick:
      board->DestroySmartTip();
      return;
  }
}

void FlowLineBlackboard::OnCall(EnumBb_Red step) {
  GameRedBlackboardMono* board = redWord.Get();
  if (!board) return;
  switch (step) {
    case EnumBb_Red::Red_InitGame:
      // Set-up runs through Red_InitGame_Finish into Red_BeginTeaching in one go; the chain then
      // waits for Red_BeginTeaching_Finish.
      CreateBg(board->gameObject());
      board->CreatePropAndSceneAnim();
      OnCall(EnumBb_Red::Red_InitGame_Finish);
      return;
    case EnumBb_Red::Red_InitGame_Finish:
      OnCall(EnumBb_Red::Red_BeginTeaching);
      return;
    case EnumBb_Red::Red_BeginTeaching:
      Red_BeginTeaching();
      return;
    case EnumBb_Red::Red_BeginTeaching_Finish:
      OnCall(EnumBb_Red::Red_ShowSubtitleAndPlayAudio);
      return;
    case EnumBb_Red::Red_ShowSubtitleAndPlayAudio:
      OnCall(EnumBB_Common::ShowSubtitleAndPlayAudio);
      return;
    case EnumBb_Red::Red_EndOfGame:
      Red_Uninstall();
      // The board is gone: the finish goes on its own.
      Report(static_cast<int>(EnumGeneral::GameBbRed_Finish));
      return;
    case EnumBb_Red::Red_EndOfGame_Finish:
      Report(static_cast<int>(EnumGeneral::GameBbRed_Finish));
      return;
  }
}

void FlowLineBlackboard::OnCall(EnumBb_Yellow step) {
  BlackboardYellowBoard* board = yellowWord.Get();
  if (!board) return;
  const std::weak_ptr<int> alive = life_;
  switch (step) {
    case EnumBb_Yellow::Yellow_InitGame:
      board->InitWordYellow();
      // A set-up that cannot be built ends the board inside InitWordYellow: nothing after it.
      if (alive.expired() || reported_ || !yellowWord) return;
      board->CreateSmartTip();
      return;
    case EnumBb_Yellow::Yellow_CompleteThreeQuestion:
      board->CompleteThreeQuestion();
      return;
    case EnumBb_Yellow::Yellow_CompleteThreeQuestion_Finish:
      OnCall(EnumBb_Yellow::Yellow_ShowSubtitleAndPlayAudio);
      return;
    case EnumBb_Yellow::Yellow_ShowSubtitleAndPlayAudio:
      OnCall(EnumBB_Common::ShowSubtitleAndPlayAudio);
      return;
    case EnumBb_Yellow::Yellow_EndOfGame:
      // This empties yellowWord, after which any yellow step returns at the null test above. The
      // finish is therefore reported directly and not through Yellow_EndOfGame_Finish.
      Yellow_Uninstall();
      Report(static_cast<int>(EnumGeneral::GameBbYellow_Finish));
      return;
    case EnumBb_Yellow::Yellow_EndOfGame_Finish:
      Report(static_cast<int>(EnumGeneral::GameBbYellow_Finish));
      return;
    case EnumBb_Yellow::Yellow_OptionDown:
      // Option, card, front and dissolve may each be missing; the press then has no effect.
      if (engine::GameObject* option = board->CurrentOption())
        if (auto* card = option->GetComponentInChildren<CardTurnOver>(true))
          if (engine::GameObject* front = card->cardFront.Get())
            if (auto* dissolve = front->GetComponentInChildren<engine::UIDissolve>(true))
              dissolve->Play(true);
      return;
    case EnumBb_Yellow::Yellow_OptionUp:
      board->StartCoroutine(board->OptionUp(), "OptionUp");
      return;
  }
}

// ---- Helpers the boards call -------------------------------------------------------------------

void FlowLineBlackboard::CreateBg(engine::GameObject* board) {
  if (!board || !HZuvo::Me().MustHaveBbBg()) return;
  if (FlowLineStudySceneMono* scene = Scene()) {
    scene->HideLinkMask();
    scene->HideProgressBar();
  }
  engine::GameObject* bgObject = board->Find(R_Bg);
  auto* bg = bgObject ? bgObject->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!bg) {
    engine::Log::Warning(u"[FlowLineBlackboard] 黑板没有背景 " + R_Bg + u"：" + board->Name());
    return;
  }
  if (!whiteAndRedSO || whiteAndRedSO->BlackboardBG.empty()) return;
  const auto& sprites = whiteAndRedSO->BlackboardBG;
  bg->sprite = sprites[0];
  // A single sprite is a complete background; the second layer needs a second entry.
  if (sprites.size() < 2) return;
  // The loop below ends only when ChildCount reaches 0, so each child has to be removed at once
  // and not later.
  engine::GameObject* second = engine::Instantiate(bgObject, board);
  if (!second) return;
  // A copy of "BG" brings copies of its children: only the picture is wanted.
  while (second->ChildCount() > 0) engine::DestroyImmediate(second->Child(0));
  second->SetName(R_Bg + u"2");
  if (auto* r = second->GetComponent<engine::SpriteRenderer>()) {
    r->sprite = sprites[1];
    r->sortingOrder = bg->sortingOrder + 1;
  }
  // Position and scale are meant relative to the board, so they are set while the board is still
  // the parent. Setting them after the move under the first picture would make them relative to
  // that picture.
  second->SetLocalPosition(whiteAndRedSO->blackBoardBGPos.LocalPosition);
  second->SetLocalScale(whiteAndRedSO->blackBoardBGPos.LocalScale);
  second->SetParent(bgObject, true);
}

// Returns null when there is no board, no configuration or no prop in it, which callers must
// expect.
engine::GameObject* FlowLineBlackboard::CreatePropAnim(engine::GameObject* board) {
  engine::GameObject* prop = nullptr;
  if (board && whiteAndRedSO && whiteAndRedSO->PropAnim && whiteAndRedSO->PropAnim->Root()) {
    prop = engine::Instantiate(whiteAndRedSO->PropAnim->Root(), board);
    if (prop) {
      HZuvo::SetLayerForAniGO(prop, AllConst::SortingLayer_PropAnim);
      const ConfigTran& at = whiteAndRedSO->popAniEndPos;
      prop->SetLocalPosition(at.LocalPosition);
      prop->SetLocalScale(at.LocalScale);
      // The configuration stores the rotation as a quaternion, while the object takes degrees.
      prop->SetLocalEulerAngles(EulerOf(at.LocalRotation));
    }
  }
  // Leaves the animator, frame sequence and scene loops switched off until the board plays them. A
  // null prop is accepted.
  PlayOrStopAnimOfAllTypes(prop, false);
  return prop;
}

std::vector<engine::Ref<engine::GameObject>> FlowLineBlackboard::CreateSceneAnim(
    engine::GameObject* board) {
  std::vector<engine::Ref<engine::GameObject>> out;
  if (!board || !whiteAndRedSO) return out;
  HZuvo& facade = HZuvo::Me();
  // Scene animations belong to special words and to words with a blackboard background; others get
  // an empty list.
  if (!facade.IsSpecialWord() && !facade.MustHaveBbBg()) return out;
  const auto& entries = whiteAndRedSO->SceneAin;
  for (size_t i = 0; i < entries.size(); ++i) {
    const ConfigSceneAnim& e = entries[i];
    if (!e.anim || !e.anim->Root()) continue;
    engine::GameObject* g = engine::Instantiate(e.anim->Root(), board);
    if (!g) continue;
    g->SetLocalPosition(e.sceneAniBeginPos.LocalPosition);
    g->SetLocalScale(e.sceneAniBeginPos.LocalScale);
    out.emplace_back(g);
    // Skipped entries shift the result against the configuration, so the entry's index is kept
    // with the object. If entry 0 has no animation, out[0] comes from entry 1 and is stored with
    // 1, which lets PlaySceneAnim find the right end pose.
    sceneAnimSource_.emplace_back(engine::Ref<engine::GameObject>(g), i);
    // Loops and animator stay off until PlaySceneAnim, so the object waits in its begin pose.
    for (PlaySenceAni* loop : g->GetComponentsInChildren<PlaySenceAni>(true))
      loop->SetEnabled(false);
    if (auto* animator = g->GetComponentInChildren<engine::Animator>(true))
      animator->SetEnabled(false);
  }
  return out;
}

void FlowLineBlackboard::PlayOrStopAnimOfAllTypes(engine::GameObject* prop, bool isPlay) {
  if (!prop) return;
  if (auto* animator = prop->GetComponentInChildren<engine::Animator>(true)) {
    // Rebind comes before the switch, so a replay starts over and does not go on from an earlier
    // pose.
    animator->Rebind();
    animator->SetEnabled(isPlay);
    animator->speed = 1;
  }
  if (auto* frames = prop->GetComponentInChildren<PlaySequenceFrame>(true)) frames->isOpen = isPlay;
  if (auto* tween = prop->GetComponentInChildren<engine::TweenAnimation>(true)) tween->Play();
  for (PlaySenceAni* loop : prop->GetComponentsInChildren<PlaySenceAni>(true))
    loop->SetEnabled(isPlay);
}

void FlowLineBlackboard::PlayWordAnim(const std::vector<engine::Ref<engine::GameObject>>& anims) {
  for (const auto& a : anims) PlayOrStopAnimOfAllTypes(a.Get(), true);
}

void FlowLineBlackboard::PlaySceneAnim(const std::vector<engine::Ref<engine::GameObject>>& anims) {
  for (const auto& a : anims) {
    engine::GameObject* g = a.Get();
    if (!g) continue;
    for (const auto& [made, index] : sceneAnimSource_) {
      // The index is tested again because whiteAndRedSO can be replaced between making and playing
      // the animations.
      if (made.Get() != g || !whiteAndRedSO || index >= whiteAndRedSO->SceneAin.size()) continue;
      const ConfigTran& end = whiteAndRedSO->SceneAin[index].sceneAniEndPos;
      // The object travels and scales to its end pose in 4 s while its own animation plays. One
      // without a stored source plays where it stands.
      engine::TweenLocalMove(g, end.LocalPosition, 4);
      engine::TweenScale(g, end.LocalScale, 4);
      break;
    }
    PlayOrStopAnimOfAllTypes(g, true);
  }
}

void FlowLineBlackboard::Red_BeginTeaching() {
  GameRedBlackboardMono* board = redWord.Get();
  if (!board) return;
  board->PlayAllAnim();
  // Runs on the board, so Red_Uninstall stops it together with the board's other coroutines.
  board->StartCoroutine(board->WordMoveToEndPos(), "WordMoveToEndPos");
}

void FlowLineBlackboard::White_Uninstall() {
  BlackboardWhiteBoard* board = whiteWord.Get();
  // An absent board makes this a no-op, which lets Uninstall call the function of each colour
  // without asking which board is in play.
  if (!board) return;
  if (FlowLineStudySceneMono* scene = Scene()) scene->ShowProgressBar();
  board->DestroySmartTip();
  // Two owners have to be stopped: the facade runs the common narration, the board its own
  // animations. Either could otherwise go on working with a board that is being destroyed.
  HZuvo::Me().StopAllCoroutines();
  board->StopAllCoroutines();
  engine::Destroy(board->gameObject());
  // Emptied at once, so later steps and the exit button no longer find this board.
  whiteWord.Reset();
}

void FlowLineBlackboard::Red_Uninstall() {
  GameRedBlackboardMono* board = redWord.Get();
  if (!board) return;
  if (FlowLineStudySceneMono* scene = Scene()) scene->ShowProgressBar();
  HZuvo::Me().StopAllCoroutines();
  board->StopAllCoroutines();
  // EndGame needs the board, so it runs before the destruction.
  board->EndGame();
  engine::Destroy(board->gameObject());
  redWord.Reset();
}

void FlowLineBlackboard::Yellow_Uninstall() {
  BlackboardYellowBoard* board = yellowWord.Get();
  if (!board) return;
  // The progress bar is not touched here, as the yellow steps above do not call CreateBg, which
  // hides it.
  HZuvo::Me().StopAllCoroutines();
  board->DestroySmartTip();
  board->StopAllCoroutines();
  engine::Destroy(board->gameObject());
  yellowWord.Reset();
}

// ---- The common sequence -----------------------------------------------------------------------

std::u16string FlowLineBlackboard::FormatSubtitle(std::u16string_view text) {
  // Closing full stops are cut before the breaks go in and one is put back at the end, so the last
  // sentence gets no empty line after it: "你好。再见。" becomes "你好。", a line break and "再见。". An empty
  // text gives a lone "。".
  std::u16string s(text);
  while (s.size() >= 1 && s.back() == u'。') s.pop_back();
  ReplaceAll(s, u"。", u"。\n");
  ReplaceAll(s, u"；", u"；\n");
  ReplaceAll(s, u"？", u"？\n");
  // The letter v in a subtitle is a line break mark and is not shown: "甲v乙" gives two lines.
  ReplaceAll(s, u"v", u"\n");
  return s + u"。";
}

std::u16string FlowLineBlackboard::FormatPinYin(std::u16string_view pinyin) {
  std::u16string s(pinyin);
  // Short readings are padded in front: "wo" becomes " wo", "hao" stays, and an empty one becomes
  // a single space.
  return s.size() <= 2 ? u" " + s : s;
}

// Null without a canvas or without a Note on it; ShowAndPlay and ReplayBtnDown both allow for
// that.
engine::GameObject* FlowLineBlackboard::GlyphFrame() const {
  engine::GameObject* canvas = subtitleAtCanvas.Get();
  Note* note = canvas ? canvas->GetComponent<Note>() : nullptr;
  return note ? note->Sibling(0) : nullptr;
}

void FlowLineBlackboard::ShowSubtitle() {
  engine::GameObject* canvas = subtitleAtCanvas.Get();
  engine::GameObject* panel = canvas ? canvas->Find(u"讲解字幕") : nullptr;
  if (!panel) {
    engine::Log::Warning("[FlowLineBlackboard] 黑板倒计时没有讲解字幕");
    // Drops the label of an earlier run, so the narration does not write into it.
    _subtitleText.Reset();
    return;
  }
  panel->SetActive(true);
  _subtitleText.Reset(FirstTextUnder(panel, u"底图/字幕"));
  engine::Text* pinyin = FirstTextUnder(panel, u"底图/拼音");

  HZuvo& facade = HZuvo::Me();
  std::u16string text = facade.GetCurrentBbSubtitles();
  // The text has three sources in a fixed order: the board subtitle, the sentence built from the
  // yellow configuration, and last the word group. Each later one is tried when the text so far is
  // blank.
  if (IsBlank(text)) {
    const std::u16string yellow = facade.GetConfigForYellowWord();
    if (!IsBlank(yellow)) {
      auto [said, parts] = facade.GetSubtitleConfigForCuJiangZi(yellow, HPrefs::Me().CurrentWord());
      text = std::move(said);
      // Leaves the clip names of the built sentence for ShowSubtitleAndPlayAudio_imp, which plays
      // and clears them.
      _audioFileName = std::move(parts);
    }
    if (IsBlank(text)) text = facade.GetCurrentZuCi();
  }
  if (pinyin) pinyin->SetText(FormatPinYin(facade.GetCurrentPinYin()));
  if (engine::Text* label = _subtitleText.Get()) label->SetText(FormatSubtitle(text));
}

engine::Task FlowLineBlackboard::ShowSubtitleAndPlayAudio_imp() {
  // Held by the token, not by `this`: the task runs on the facade and may outlive the link.
  const std::weak_ptr<int> alive = life_;
  FlowLineBlackboard* self = this;
  HZuvo& facade = HZuvo::Me();
  // Must come first, as it sets the label and the clip names that are read below.
  self->ShowSubtitle();
  const std::u16string word = HPrefs::Me().CurrentWord();
  float t = 0;
  bool wordClip = false;  // the fallback: the character's "词" clip
  // Narration is chosen in this order: the sentence clip, the combined clips, then the word clip.
  // t collects the playing time, which later sets both the colouring and the wait.
  if (auto sentence = facade.GetAudioByType(word, u"句", UserType::CurrentWord)) {
    facade.PlayLouderAudioByType(sentence);
    t = Length(sentence);
  } else if (!self->_audioFileName.empty()) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips =
        facade.GetCombiningClips(self->_audioFileName, word);
    // Used up here, so a later run does not play old parts; ShowSubtitle fills them again when it
    // builds a sentence.
    self->_audioFileName.clear();
    bool complete = true;
    for (const auto& c : clips) complete = complete && c != nullptr;
    // One missing clip rejects the whole combination. The label then changes to the word group, so
    // text and word clip belong together.
    if (!complete) {
      engine::Log::Info(u"音效有空元素，字幕回到组词");
      if (engine::Text* label = self->_subtitleText.Get()) label->SetText(facade.GetCurrentZuCi());
      wordClip = true;
    } else {
      for (const auto& c : clips) t += Length(c);
      // A fixed extra on top of the clips: lengths of 1.2 s and 0.9 s give t = 2.93 s.
      t += 0.83f;
      // The clips play in a coroutine of their own, while this task just waits for t.
      facade.StartCoroutine(
          facade.PlayCombiningClipsIE(engine::Ref<engine::AudioSource>(facade.GetPlayerSubtitle()),
                                      std::move(clips)),
          "黑板组合旁白");
    }
  }
  // Reached when the combination was incomplete, when there was neither sentence clip nor parts,
  // or when the sentence clip has no length.
  if (wordClip || t <= 0) {
    // What was played counts: without a "词" clip either, nothing plays and t stays 0 (not the
    // length of whatever the narration channel still holds).
    t = 0;
    if (auto clip = facade.GetAudioByType(word, u"词", UserType::CurrentWord)) {
      facade.PlayLouderAudioByType(clip);
      t = Length(clip);
    }
  }
  self->narrationSeconds_ = t;
  {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", t);
    engine::Log::Info("[FlowLineBlackboard] 讲解字幕 (" + engine::ToUtf8(word) + ") " + seconds +
                      " s");
  }
  // Gets the same t as the wait below, so the colouring runs alongside the narration and both last
  // equally long.
  facade.StartCoroutine(facade.IEDoColor_WholeText(self->_subtitleText, t, u"subtitleBold"),
                        "黑板字幕上色");
  // The link may end during this wait, so the token is tested before self is used again. With t =
  // 0 the sequence simply moves on to the finish.
  co_await engine::Seconds(t);
  if (alive.expired()) co_return;
  self->OnCall(EnumBB_Common::ShowSubtitleAndPlayAudio_Finish);
}

void FlowLineBlackboard::ShowAndPlay(engine::GameObject* glyphFrame) {
  // With a red or yellow board this stays null, the flight is skipped and just the buttons at the
  // end appear.
  BlackboardWhiteBoard* board = whiteWord.Get();
  engine::SpriteRenderer* glyph = board ? board->GlyphSprite() : nullptr;
  // Without glyph forms there is nothing to fly: the frame stays hidden.
  if (board && glyph && glyphFrame && !board->GlyphForms().empty()) {
    board->SetGBJPos();
    glyphFrame->SetActive(true);
    // The suffix marks a frame that already has its listener. A replay brings the same frame back
    // here, and a second listener would call OnButtonClick twice for one press.
    if (glyphFrame->Name().find(u"_GBJ") == std::u16string::npos) {
      glyphFrame->SetName(glyphFrame->Name() + u"_GBJ");
      auto* trigger = glyphFrame->GetComponent<engine::EventTrigger>();
      if (!trigger) trigger = glyphFrame->AddComponent<engine::EventTrigger>();
      if (trigger)
        trigger->AddListener(engine::EventTrigger::EventType::PointerDown,
                             [](engine::PointerEventData&) {
                               // Captures nothing and looks up the controller at each press,
                               // because the frame's listener may outlive the controller that
                               // added it.
                               if (!HasInstance()) return;
                               if (BlackboardWhiteBoard* w = Instance().whiteWord.Get())
                                 w->OnButtonClick();
                             });
    }
    engine::GameObject* g = glyph->gameObject();
    // The new parent comes before the tweens: their target (0, 0, 0) is local, so it means the
    // frame's own origin.
    g->SetParent(glyphFrame, true);
    // Drawn over the frame's own canvas, which the driver put on "puzzle".
    if (auto* frameCanvas = glyphFrame->GetComponent<engine::Canvas>()) {
      glyph->sortingLayerName = frameCanvas->sortingLayerName;
      glyph->sortingOrder = frameCanvas->sortingOrder + 1;
    }
    // The board may be destroyed during the 1 s flight, so the callback tests a Ref. Arrival
    // triggers the same OnButtonClick as a press on the frame.
    engine::Ref<BlackboardWhiteBoard> ref(board);
    engine::TweenLocalMove(g, {0, 0, 0}, 1)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([ref] {
          if (BlackboardWhiteBoard* w = ref.Get()) w->OnButtonClick();
        });
    engine::TweenScale(g, 31.0f, 1).SetEase(engine::Ease::InOutQuad);
  }
  // Replay and exit appear for each kind of board, whether or not a glyph flew.
  if (engine::GameObject* canvas = subtitleAtCanvas.Get()) {
    SetActive(canvas, R_Replay, true);
    SetActive(canvas, u"退出", true);
  }
}

// Sends no step when the three seconds are over, so the board stays until replay or exit is
// pressed.
engine::Task FlowLineBlackboard::CountDown() {
  for (int i = 0; i < 3; ++i) co_await engine::Seconds(1);
}

void FlowLineBlackboard::ReplayBtnDown() {
  // Ends narration, colouring and countdown of the current run, which would otherwise overlap with
  // the new one.
  HZuvo::Me().StopAllCoroutines();
  GameManager::Instance().Vibration();
  if (engine::GameObject* canvas = subtitleAtCanvas.Get()) SetActive(canvas, R_Replay, false);
  if (BlackboardWhiteBoard* board = whiteWord.Get()) {
    if (engine::GameObject* frame = GlyphFrame()) frame->SetActive(false);
    board->StopAllCoroutines();
    // The flight must not finish any more: its completion would call OnButtonClick in the middle
    // of the replay.
    if (engine::SpriteRenderer* glyph = board->GlyphSprite())
      engine::TweenManager::Current().Kill(engine::TweenId(glyph->gameObject()));
    board->HideGuBianJinAndShowWordAnim();
  }
  // A yellow board gets no reset of its own here; it just repeats the narration.
  if (GameRedBlackboardMono* board = redWord.Get()) board->ReplayPropAnim();
}

void FlowLineBlackboard::SendNoticeToActiveBb() {
  HZuvo::Me().PlayClick(true);
  // The first board present, in the order white, red, yellow, takes the exit. Without a board
  // nothing ends and no report is sent.
  if (whiteWord)
    OnCall(EnumBb_White::White_EndOfGame);
  else if (redWord)
    OnCall(EnumBb_Red::Red_EndOfGame);
  else if (yellowWord)
    OnCall(EnumBb_Yellow::Yellow_EndOfGame);
}

// Turns a quaternion into degrees. A quarter turn about z, (0, 0, 0.7071, 0.7071), gives sx = 0
// and z = atan2(1, 0), so the result is (0, 0, 90).
engine::Vec3 FlowLineBlackboard::EulerOf(const engine::Vec4& q) {
  // Rotation applied z, then x, then y.
  constexpr float kDeg = 180.0f / std::numbers::pi_v<float>;
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  const float sx = std::clamp(2 * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
  float x = std::asin(sx), y = 0, z = 0;
  // Near 90 degrees about x, from about 89.2 on, the y and z turns share one axis and cannot be
  // told apart. The other branch leaves z at 0 and puts the whole turn into y.
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
    z = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
  } else {
    y = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
  }
  return {x * kDeg, y * kDeg, z * kDeg};
}

}  // namespace zuvo
