/*
 * Runs the card animation: OnCall checks that the scene component and, where needed, the card game
 * exist, then starts a task or steps a frame. A tap passes through PressCard, OnCall and
 * OnClickCard to OpenAnimationPage, which fills the frame lists. Wheel steps walk the doubled
 * lists, while GoToJinZi plays the plain one; both work from the dashboard's currentGBJIdx. The
 * screen can change while a task is suspended, so Refs are tested again after waits before they
 * are used.
 */
#include "features/02PlayGround/FlowLinePlayground.h"

#include <string>

#include "core/DashboardMono.h"
#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "data/MyWord.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/ui/Image.h"
#include "engine/tween/TransformTweens.h"
#include "features/02Features/FlowLinePlaygroundGBJOnEveryCard.h"
#include "features/02PlayGround/02GuBianJin/FlowLinePlaygroundGBJMono.h"
#include "features/02PlayGround/02GuBianJin/FlowLinePlaygroundGBJOnRudder.h"
#include "features/02PlayGround/02GuBianJin/PlaygroundRules.h"
#include "features/02PlayGround/FlowLinePlaygroundMono.h"

namespace zuvo {

namespace {
using PlaygroundTapCard = FlowLinePlaygroundGBJOnEveryCard;
constexpr std::u16string_view kPlaygroundSentence = u"句";
}  // namespace

FlowLinePlayground& FlowLinePlayground::Instance() {
  return engine::Engine::Current().Local<FlowLinePlayground>();
}

void FlowLinePlayground::OnCall(EnumScenePlayg e) {
  const std::u16string_view name = NameOf(e);
  if (name.empty()) return;
  FlowLinePlaygroundMono* mono = myMono.Get();
  // A component already marked for destruction counts as gone, so no new task is started on a
  // closing scene.
  if (!mono || mono->gameObject()->IsDestroyPending()) {
    engine::Log::Warning(u"[Playground] 无场景组件，忽略：" + std::u16string(name));
    return;
  }
  // InitScene has to pass without a game because mono->Init is what creates it, and Back has to
  // work even when no game could be made.
  const bool needsGame = e != EnumScenePlayg::InitScene && e != EnumScenePlayg::OnClickBtnBack &&
                         e != EnumScenePlayg::RudderDown;
  if (needsGame && !gBJ) {
    engine::Log::Warning(u"[Playground] 无古变今游戏，忽略：" + std::u16string(name));
    return;
  }
  engine::Log::Info(u"[Playground] " + std::u16string(name));
  HZuvo& z = HZuvo::Me();
  switch (e) {
    case EnumScenePlayg::InitScene:
      dashboard = engine::Ref<DashboardMono>(&z.Dashboard());
      mono->Init();
      break;
    case EnumScenePlayg::OnClickBtnBack:
      mono->OnClickBtnBack();
      break;
    case EnumScenePlayg::OnClickGBJCard:
      // Set before the card starts to turn, so that Back during the turn already leads to the list
      // and not to the home page.
      z.SetPlayingLink(FlowLinePlaygroundMono::kPlayLink);
      mono->StartCoroutine(OnClickCard(mono->choosedCard), "FlowLinePlayground.OnClickCard");
      break;
    case EnumScenePlayg::RudderDown:
      break;
    case EnumScenePlayg::RudderUp:
      _playSentenceAudio = mono->StartCoroutine(GoToJinZi(), "FlowLinePlayground.GoToJinZi");
      break;
    case EnumScenePlayg::TurnClockwise:
      SwitchSpriteInArray(_allGBJFront);
      break;
    case EnumScenePlayg::TurnAntiClockwise:
      SwitchSpriteInArray(_allGBJBack);
      break;
  }
}

void FlowLinePlayground::PressCard(PlaygroundTapCard* card) {
  if (!card) return;
  FlowLinePlaygroundMono* mono = myMono.Get();
  if (!mono) {
    engine::Log::Warning(u"[Playground] 无场景组件，忽略：卡片" + card->gameObject()->Name());
    return;
  }
  mono->choosedCard = engine::Ref<PlaygroundTapCard>(card);
  HPrefs::Me().SetChoosedCardInFoldingMenu(card->gameObject()->Name());
  OnCall(EnumScenePlayg::OnClickGBJCard);
}

engine::Task FlowLinePlayground::OnClickCard(engine::Ref<PlaygroundTapCard> card) {
  HZuvo::Me().PlayClick(true);
  if (!card) co_return;
  // Read before the wait: the card may be gone once the turn ends, but its word is still needed to
  // fetch the frames.
  const std::u16string word = card->gameObject()->Name();
  co_await PlaygroundTapCard::OnClickCard(card);
  FlowLinePlaygroundGBJMono* game = gBJ.Get();
  if (!game) co_return;
  if (FlowLinePlaygroundGBJOnRudder* wheel = game->rudder.Get()) wheel->ResetPos();
  const bool anim = dashboard ? dashboard->canPlayAnim : HZuvo::Me().Dashboard().canPlayAnim;
  if (anim) OpenAnimationPage(word);
  game->DestroySmartTip();
}

void FlowLinePlayground::OpenAnimationPage(const std::u16string& word) {
  FlowLinePlaygroundGBJMono* game = gBJ.Get();
  if (!game) return;
  std::vector<std::shared_ptr<engine::Sprite>> frames = HZuvo::Me().GetBGJSpritesByWord(word);
  if (frames.empty()) {
    // Nothing to step through: the tap only turns the card, as with the animation off.
    engine::Log::Warning(u"[Playground] 没有古变今图：" + word);
    return;
  }
  game->ShowOrHideFirstPage(false);
  _playingWord = word;
  _allGBJ = std::move(frames);
  ShowFrame(_allGBJ.front());
  if (engine::GameObject* panel = game->AnimationPanel()) panel->SetActive(true);
  _allGBJFront = _allGBJ;
  // Forth and back: frames A, B, C become A, B, C, C, B, A, so the list is twice as long and the
  // last frame comes twice in a row.
  _allGBJFront.insert(_allGBJFront.end(), _allGBJ.rbegin(), _allGBJ.rend());
  _allGBJBack.assign(_allGBJFront.rbegin(), _allGBJFront.rend());
  engine::Log::Info(u"[Playground] 古变今动画页：" + word + u" " +
                    engine::ToUtf16(std::to_string(_allGBJ.size())) + u"帧");
}

void FlowLinePlayground::ShowFrame(const std::shared_ptr<engine::Sprite>& frame) {
  FlowLinePlaygroundGBJMono* game = gBJ.Get();
  engine::Image* image = game ? game->imgShowAnim.Get() : nullptr;
  if (!image) return;
  image->SetSprite(frame);
  // With a null frame the image keeps the size it had.
  if (frame) image->SetNativeSize();
}

void FlowLinePlayground::SwitchSpriteInArray(
    const std::vector<std::shared_ptr<engine::Sprite>>& list) {
  if (list.empty()) {
    engine::Log::Info(u"[Playground] 没有古变今帧可换");
    return;
  }
  DashboardMono& state = dashboard ? *dashboard.Get() : HZuvo::Me().Dashboard();
  // The index lives on the dashboard so that GoToJinZi can start from where the wheel stopped.
  // NextFrame has to return a value inside the list, as the next line uses it unchecked.
  state.currentGBJIdx = PlaygroundRules::NextFrame(state.currentGBJIdx, int(list.size()));
  ShowFrame(list[size_t(state.currentGBJIdx)]);
  engine::Log::Info(u"[Playground] 古变今帧：" +
                    engine::ToUtf16(std::to_string(state.currentGBJIdx)));
}

engine::Task FlowLinePlayground::GoToJinZi() {
  HZuvo& z = HZuvo::Me();
  // Copies, because a tap on another card can replace _allGBJ and _playingWord while this task
  // waits between frames.
  const std::vector<std::shared_ptr<engine::Sprite>> frames = _allGBJ;
  const std::u16string word = _playingWord;
  const int n = int(frames.size());
  if (n == 0) {
    engine::Log::Warning(u"[Playground] 没有古变今图：" + word);
    co_return;
  }
  // The wheel's index counts along the doubled list and can exceed n - 1, so it is not used as a
  // frame number directly. From frame 0, ten frames take about 10 × 0.06 = 0.6 seconds.
  const int first = PlaygroundRules::FirstPlayFrame(z.Dashboard().currentGBJIdx, n);
  for (int i = first; i <= n - 1; ++i) {
    ShowFrame(frames[size_t(i)]);
    co_await engine::Seconds(kFrameSeconds);
  }
  engine::Log::Info(u"[Playground] 古变今到今字：" + word);
  std::shared_ptr<engine::AudioClip> clip;
  if (z.Dashboard().canPlayAudio) {
    clip = z.GetAudioByType(word, kPlaygroundSentence, UserType::CurrentWord);
    // Without its sentence the character plays on as with sound off.
    if (!clip) engine::Log::Warning(u"[Playground] 没有古变今句：" + word + u"，按无声播放");
  }
  // Reached with sound off as well as with a missing clip: the last frame stays for the tail
  // second and no side-by-side view follows.
  if (!clip) {
    co_await engine::Seconds(kTailSeconds);
    engine::Log::Info(u"[Playground] 古变今播放完：" + word);
    co_return;
  }
  if (!gBJ) co_return;
  engine::Ref<engine::Image> image = gBJ->imgShowAnim;
  engine::Ref<engine::Text> subtitle = gBJ->showSubtitle;
  if (image) {
    engine::AudioSource* source = image->gameObject()->GetComponent<engine::AudioSource>();
    // Added on the first play and found again on later ones, so replays do not pile up audio
    // sources on the image.
    if (!source) source = image->gameObject()->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    HZuvoExtension::Zuvo_FadeIn(source, kSentenceFadeSeconds);
  }
  if (engine::GameObject* panel = gBJ->SubtitlePanel()) panel->SetActive(true);
  if (engine::Text* t = subtitle.Get()) t->SetText(z.GetConfigByWord(word).subtitle);
  engine::Log::Info(u"[Playground] 古变今句：" + word);
  co_await engine::Seconds(kSubtitleLeadSeconds);
  // The image may have been destroyed during the lead time, and everything below works on its
  // object.
  if (!image) co_return;
  {
    engine::GameObject* shown = image->gameObject();
    // Copied before either tween starts, so both forms set out from the same spot and part to x =
    // 350 and x = -350.
    engine::GameObject* copy = engine::Instantiate(shown, shown->Parent());
    if (copy) {
      copy->SetName(shown->Name() + u"-今字");
      // The copy can carry the audio source along; switching it off keeps the sentence from
      // sounding twice.
      if (auto* source = copy->GetComponent<engine::AudioSource>()) source->SetEnabled(false);
      if (auto* copyImage = copy->GetComponent<engine::Image>()) {
        copyImage->SetSprite(frames.back());
        if (frames.back()) copyImage->SetNativeSize();
      }
      // Kept so that the Back action can destroy the copy, which this task does not remove itself.
      _cloneJinZi = engine::Ref<engine::GameObject>(copy);
      HZuvoExtension::Zuvo_DoSmoothly(
          engine::TweenLocalMoveX(copy, kSideBySideX, kSideBySideSeconds));
    }
    ShowFrame(frames.front());
    HZuvoExtension::Zuvo_DoSmoothly(
        engine::TweenLocalMoveX(shown, -kSideBySideX, kSideBySideSeconds));
  }
  engine::Log::Info(u"[Playground] 古今并排：" + word);
  if (!myMono) co_return;
  // The clip's length sets how long the colouring takes, so a longer sentence is coloured more
  // slowly.
  _doColorSubtitle =
      myMono->StartCoroutine(z.IEDoColor_WholeText(subtitle, clip->Length(), u"black"),
                             "FlowLinePlayground.DoColorSubtitle");
  // Waiting on a local copy means that a later assignment to the member does not change which task
  // is awaited.
  engine::TaskHandle colouring = _doColorSubtitle;
  co_await colouring;
  co_await engine::Seconds(kTailSeconds);
  engine::Log::Info(u"[Playground] 古变今播放完：" + word);
}

}  // namespace zuvo
