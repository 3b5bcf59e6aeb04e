/*
 * Runs the opening scene as one coroutine beside two helpers: the video player, which reports back
 * through listeners, and the slogan sweep, a task of its own. The listeners and the deadline check
 * meet in `_videoDone`; Sequence waits on that flag before it hides the slogan and releases the
 * home scene held in `_async`. Awake has to run before OnEnable, because Sequence relies on the
 * creation time and the player that Awake sets.
 */
#include "home/LoadingSplashSceneMono.h"

#include <ctime>

#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "util/IDebug.h"
#include "util/LocalClock.h"
#include "data/HPrefs.h"
#include "data/PHPReturnInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "home/SplashRules.h"
#include "core/DashboardMono.h"
#include "services/GameManager.h"

namespace zuvo {

namespace {

// Calling an empty std::function throws, so an unset hook is logged under `name` and start-up goes
// on.
void RunHook(const std::function<void()>& hook, const char* name) {
  if (hook)
    hook();
  else
    engine::Log::Info(std::string("[LoadingSplashSceneMono] 启动钩子未接入: ") + name);
}

}  // namespace

void LoadingSplashSceneMono::Describe(engine::FieldList<LoadingSplashSceneMono>& f) {
  f.Field("subtitle", &LoadingSplashSceneMono::subtitle)
      .Field("splashVideo", &LoadingSplashSceneMono::splashVideo)
      .Field("splashCoverImage", &LoadingSplashSceneMono::splashCoverImage);
}

void LoadingSplashSceneMono::Register() {
  engine::ComponentType::Register<LoadingSplashSceneMono>("LoadingSplashSceneMono");
}

void LoadingSplashSceneMono::Awake() {
  // Taken first, so the time spent preparing the player already counts towards the deadline in
  // Sequence.
  _createdAt = engine::Engine::Current().Time().UnscaledTimeSeconds();
  HZuvo::Me().Dashboard();
  HZuvo::Me().SetCameraSizeByScreenWidthAndHeight();
  PrepareVideo();
}

// Chains the player's events: prepared starts playback, the first frame drops the cover, the end
// or an error sets `_videoDone`. The listeners hold a Ref and test it, since an event may arrive
// after this component is gone.
void LoadingSplashSceneMono::PrepareVideo() {
  engine::VideoPlayer* player = gameObject()->AddComponent<engine::VideoPlayer>();
  _videoPlayer = player;
  player->playOnAwake = false;
  player->clip = splashVideo;
  player->renderMode = engine::VideoPlayer::RenderMode::CameraFarPlane;
  player->aspectRatio = engine::VideoPlayer::AspectRatio::FitOutside;
  player->isLooping = false;
  player->skipOnDrop = true;
  engine::Ref<LoadingSplashSceneMono> self(this);
  player->prepareCompleted.AddListener([self] {
    if (!self || !self->_videoPlayer) return;
    engine::VideoPlayer* p = self->_videoPlayer.Get();
    // Switched on before Play so that the first frame is reported too.
    p->sendFrameReadyEvents = true;
    p->Play();
  });
  player->frameReady.AddListener([self](int) {
    if (!self || !self->_videoPlayer) return;
    // The cover stays up until a frame is there to replace it. One frame is enough, hence the
    // events are turned off again.
    if (engine::GameObject* cover = self->splashCoverImage.Get()) cover->SetActive(false);
    self->_videoPlayer->sendFrameReadyEvents = false;
  });
  player->loopPointReached.AddListener([self] {
    if (self) self->_videoDone = true;
  });
  player->errorReceived.AddListener([self](std::string message) {
    engine::Log::Error("开机视频播放出错: " + message);
    if (self) self->_videoDone = true;
  });
  // Comes last: a completion or error raised at once would otherwise find no listener.
  player->Prepare();
}

bool LoadingSplashSceneMono::TodayIsNeedCheckIn() const {
  const std::tm now = LocalClock::Now();
  char today[16];
  std::strftime(today, sizeof today, "%Y%m%d", &now);
  return SplashRules::TodayIsNeedCheckIn(engine::ToUtf16(today), HPrefs::Me().CheckInDate());
}

double LoadingSplashSceneMono::ClipLength() const {
  if (engine::VideoPlayer* p = _videoPlayer.Get()) return p->Length();
  return 0;
}

// Two levels above the text, or one when there is no grandparent; null without a text or a parent.
engine::GameObject* LoadingSplashSceneMono::SloganPanel() const {
  engine::Text* text = subtitle.Get();
  if (!text) return nullptr;
  engine::GameObject* parent = text->gameObject()->Parent();
  return parent && parent->Parent() ? parent->Parent() : parent;
}

void LoadingSplashSceneMono::OnEnable() {
  // Enabling the object again must not start a second sequence with a second preload.
  if (_started) return;
  _started = true;
  StartCoroutine(Sequence(), "LoadingSplashSceneMono.Sequence");
}

engine::Task LoadingSplashSceneMono::Sequence() {
  co_await engine::NextFrame();
  engine::Log::Info("准备获取用户信息");
  RunHook(HZuvo::seams().DoWhenFirstEnter00Load, "DoWhenFirstEnter00Load");
  GameManager::InitStartSence();
  if (TodayIsNeedCheckIn())
    RunHook(HZuvo::seams().DoWhenFirstOpenAppThisDay, "DoWhenFirstOpenAppThisDay");
  // Not awaited: the reply renews the slogan and the check-in date whenever it comes.
  if (DashboardMono::seams().GetBasicConfig)
    DashboardMono::seams().GetBasicConfig();
  else
    engine::Log::Info("[LoadingSplashSceneMono] getBasicConfig 未接入，不发送");
  // Not awaited, so the sweep runs while the scene preloads and the clip plays.
  StartCoroutine(DoColorSlogan(), "LoadingSplashSceneMono.DoColorSlogan");
  engine::Log::Info("开始异步加载");
  _async = HZuvo::Me().LoadSceneAsnyc_StartingPage_01();
  // Held back at once; a preload that finished early would otherwise replace the splash in
  // mid-clip.
  if (_async) _async->SetAllowSceneActivation(false);
  co_await engine::Seconds(1);
  if (HZuvo::seams().IsFromNewUpdate && HZuvo::seams().IsFromNewUpdate())
    RunHook(HZuvo::seams().DoWhenFirstOpenAppAfterUpdate, "DoWhenFirstOpenAppAfterUpdate");
  // Computed after the 1 s wait, which gives the player time to learn the clip's length. A 6 s
  // clip puts the deadline 9 s after `_createdAt`, not after this line.
  const double deadline = _createdAt + SplashRules::EndDeadline(ClipLength());
  auto videoEnded = [this, deadline] {
    if (_videoDone) return true;
    if (engine::Engine::Current().Time().UnscaledTimeSeconds() < deadline) return false;
    engine::Log::Warning("[LoadingSplashSceneMono] 开机视频没有结束的消息，按结束处理");
    _videoDone = true;
    return true;
  };
  co_await engine::Until(videoEnded);
  if (engine::GameObject* panel = SloganPanel()) panel->SetActive(false);
  // Looked at once the clip is over, so a failed preload does not cut the splash short.
  if (!_async || !_async->Error().empty()) {
    engine::Log::Error("[LoadingSplashSceneMono] 首页预加载失败: " +
                       (_async ? _async->Error() : std::string("no operation")) +
                       "；改为直接加载 01首页面");
    HZuvo::Me().MyLoadScene(AllConst::Scene_StartingPage_01);
    co_return;
  }
  _async->SetAllowSceneActivation(true);
}

engine::Task LoadingSplashSceneMono::DoColorSlogan() {
  engine::Text* text = subtitle.Get();
  if (engine::GameObject* panel = SloganPanel()) panel->SetActive(true);
  if (!text) co_return;
  std::u16string slogan = HPrefs::Me().Slogan();
  // An earlier version stored whatever length the server sent; a slogan past the reply cap would
  // cost every splash frame its sweep, so it goes.
  if (engine::ToUtf8(slogan).size() > PHPReturnInfo::TextCap("slogan")) {
    // The cap counts UTF-8 bytes, not characters: 20 Chinese characters of 3 bytes weigh 60.
    IDebug::Debug::LogWarning("[LoadingSplash] stored slogan is longer than " +
                              std::to_string(PHPReturnInfo::TextCap("slogan")) +
                              " bytes: dropped");
    HPrefs::Me().SetSlogan(u"");
    slogan.clear();
  }
  text->SetText(slogan);
  if (SplashRules::IsBlank(slogan)) co_return;
  text->richText = true;
  // Counted in code points, so a character stored as a surrogate pair is one step of the sweep.
  const int count = SplashRules::CodePoints(slogan);
  const double duration = SplashRules::SweepDuration(ClipLength());
  double elapsed = 0;
  int shown = 0;
  engine::Ref<engine::Text> ref(text);
  while (elapsed < duration) {
    elapsed += engine::Engine::Current().Time().DeltaTime();
    const int n = SplashRules::SweepCount(elapsed, duration, count);
    // Rebuilds the text when the count moves, not per frame: 5 s at 60 frames a second pass here
    // about 300 times, but ten characters need about ten updates. The Ref is tested because the
    // text may go away between frames.
    if (n != shown && ref) {
      ref->SetText(SplashRules::SweepText(slogan, n));
      shown = n;
    }
    co_await engine::NextFrame();
  }
  // Ends on the full count, whatever the last frame's rounding left.
  if (ref) ref->SetText(SplashRules::SweepText(slogan, count));
}

void LoadingSplashSceneMono::CleanupVideo() {
  if (engine::VideoPlayer* p = _videoPlayer.Get()) p->Stop();
}

void LoadingSplashSceneMono::OnDestroy() {
  CleanupVideo();
}

}  // namespace zuvo
