#include "engine/video/VideoPlayer.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/UiPainter.h"

namespace engine {

namespace {
// How long a waiting player gives a decoder that produces nothing (a stalled read) before it
// reports an error instead of holding the app.
constexpr auto kStall = std::chrono::seconds(5);
constexpr double kStallSeconds = 5;
// Unscaled time adds up frame by frame with rounding: a frame is due this much early (in frames).
constexpr double kSlack = 1e-4;

std::string NameOf(const Component& c) {
  return c.gameObject() ? ToUtf8(c.gameObject()->Name()) : "?";
}
}  // namespace

void VideoPlayer::Describe(FieldList<VideoPlayer>& f) {
  f.Field("clip", &VideoPlayer::clip);
  f.Field("playOnAwake", &VideoPlayer::playOnAwake);
  f.Field("isLooping", &VideoPlayer::isLooping);
  f.Field("skipOnDrop", &VideoPlayer::skipOnDrop);
  f.Field("sendFrameReadyEvents", &VideoPlayer::sendFrameReadyEvents);
  f.Field("renderMode", &VideoPlayer::renderMode);
  f.Field("targetCamera", &VideoPlayer::targetCamera);
  f.Field("aspectRatio", &VideoPlayer::aspectRatio);
  f.Field("targetCameraAlpha", &VideoPlayer::targetCameraAlpha);
  f.Field("prepareCompleted", &VideoPlayer::prepareCompleted);
  f.Field("frameReady", &VideoPlayer::frameReady);
  f.Field("loopPointReached", &VideoPlayer::loopPointReached);
  f.Field("errorReceived", &VideoPlayer::errorReceived);
}

VideoPlayer::~VideoPlayer() {
  decoder_.reset();  // joins the thread before the frames it fills go
}

double VideoPlayer::Length() const {
  if (info_.length > 0) return info_.length;
  return clip ? clip->Length() : 0;
}

// ---- control ----

void VideoPlayer::Prepare() {
  if (state_ != State::Idle && state_ != State::Ended) return;
  pendingError_.clear();
  if (!clip) {
    pendingError_ = "no clip";
    return;
  }
  StartDecoding(0);
  if (decoder_) state_ = State::Preparing;
  waitingSince_ = -1;
}

void VideoPlayer::Play() {
  if (state_ == State::Playing) return;
  if (state_ == State::Ended) state_ = State::Idle;  // from the start again
  if (state_ == State::Idle) Prepare();
  playRequested_ = true;
}

void VideoPlayer::Stop() {
  decoder_.reset();
  state_ = State::Idle;
  pendingError_.clear();
  playRequested_ = false;
  firstUpdate_ = false;
  time_ = 0;
  frame_ = -1;
  lap_ = 0;
  shown_ = {};
  texture_.reset();
  slot_.reset();  // its texture goes with the frames
}

void VideoPlayer::StartDecoding(int firstLap) {
  // Frames are decoded straight into the bitmaps that are drawn: one shown, one being decoded,
  // two queued ahead (more only cost memory and cache), one ahead for a clip light enough for one
  // decoder thread (it decodes in a fraction of its frame time). The decode thread makes them as
  // it needs them; they share one texture, made now while the clip is prepared, not in the frame
  // that first shows it.
  const int w = clip->Width(), h = clip->Height();
  if (w <= 0 || h <= 0) {
    pendingError_ = "the clip has no picture size";
    return;
  }
  if (!slot_ || slot_->Width() != w || slot_->Height() != h) {
    slot_ = std::make_shared<TextureSlot>(w, h);
    if (Display* d = Display::Current()) d->Backend().PrepareTexture(slot_);
  }
  VideoDecodeThread::Frames frames;
  frames.width = w;
  frames.height = h;
  const bool light =
      double(w) * h * clip->FrameRate() <= VideoDecoder::kOneThreadPixelRate && clip->FrameRate() > 0;
  frames.count = light ? 3 : 4;
  frames.slot = slot_;
  decoder_ =
      std::make_unique<VideoDecodeThread>(clip->Source(), std::move(frames), isLooping, firstLap);
}

void VideoPlayer::Fail(std::string message) {
  Log::Warning("[VideoPlayer] " + NameOf(*this) + ": " + message);
  decoder_.reset();
  state_ = State::Idle;
  playRequested_ = false;
  errorReceived.Invoke(message);
}

bool VideoPlayer::WaitsForFrames() const {
  if (decodeWait != DecodeWait::Auto) return decodeWait == DecodeWait::Always;
  Display* d = Display::Current();
  return !(d && d->Backend().Kind() == BackendKind::Window);
}

bool VideoPlayer::StalledFor(bool waiting, const char* what) {
  if (!waiting) {
    waitingSince_ = -1;
    return false;
  }
  // Wall time: this measures a thread, not the game (the engine's clock may be stepped by hand).
  double now =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  if (waitingSince_ < 0) waitingSince_ = now;
  if (now - waitingSince_ <= kStallSeconds) return false;
  waitingSince_ = -1;
  Fail(std::string("the decoder stalled ") + what);
  return true;
}

// ---- lifecycle ----

void VideoPlayer::OnEnable() {
  Renderer2D::OnEnable();
  if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
  Stop();
  Renderer2D::OnDisable();
}

void VideoPlayer::OnDestroy() {
  decoder_.reset();
}

// ---- the frame ----

bool VideoPlayer::FirstFrameReady() {
  if (!decoder_) return false;
  for (;;) {
    if (decoder_->Peek()) return true;
    VideoDecodeThread::State s = decoder_->GetState();
    if (s == VideoDecodeThread::State::Failed) {
      Fail(decoder_->Error());
      return false;
    }
    if (s == VideoDecodeThread::State::Finished) {
      Fail("no frame could be decoded");
      return false;
    }
    if (!WaitsForFrames()) return false;
    if (!decoder_->WaitForFrame(kStall)) {
      Fail("the decoder stalled while preparing");
      return false;
    }
  }
}

double VideoPlayer::EndOfPass() const {
  double end =
      info_.length > 0 ? info_.length * info_.frameRate : std::numeric_limits<double>::infinity();
  int64_t cut = 0;
  if (decoder_ && decoder_->LapEnd(lap_, cut)) end = std::min(end, double(cut));
  return end;
}

bool VideoPlayer::PullFrames(int64_t index, bool& changed) {
  const bool wait = WaitsForFrames();
  for (;;) {
    const VideoFrame* f = decoder_->Peek();
    if (!f) {
      VideoDecodeThread::State s = decoder_->GetState();
      if (s == VideoDecodeThread::State::Failed) {
        Fail(decoder_->Error());
        return false;
      }
      int64_t shown = frame_ >= 0 && shown_.lap == lap_ ? shown_.index : -1;
      if (s == VideoDecodeThread::State::Finished || !wait || shown >= index) return true;
      if (!decoder_->WaitForFrame(kStall)) {
        Fail("the decoder stalled at frame " + std::to_string(shown + 1));
        return false;
      }
      continue;
    }
    // Frames of an earlier pass, or past the clip's length, are never shown.
    if (f->lap < lap_ || (f->lap == lap_ && double(f->index) >= EndOfPass())) {
      decoder_->Drop();
      continue;
    }
    if (f->lap > lap_ || f->index > index) return true;
    decoder_->Take(shown_);
    changed = true;
  }
}

void VideoPlayer::Show() {
  frame_ = shown_.index;
  texture_ = shown_.bitmap;
  if (texture_) texture_->Touch();  // drawn anew: the backend uploads it again
}

void VideoPlayer::Update() {
  Ref<VideoPlayer> self(this);
  if (!pendingError_.empty()) {
    std::string message = std::move(pendingError_);
    pendingError_.clear();
    Fail(std::move(message));
    return;
  }
  if (decoder_) decoder_->SetLoop(isLooping);
  if (state_ == State::Preparing) {
    bool ready = FirstFrameReady();
    if (state_ != State::Preparing || StalledFor(!ready, "while preparing") || !ready) return;
    state_ = State::Prepared;
    info_ = decoder_->Info();
    if (info_.hasSound)
      Log::Info("[VideoPlayer] " + NameOf(*this) + ": the clip's sound track is not played");
    prepareCompleted.Invoke();
    if (!Alive(self)) return;
  }
  if (state_ == State::Prepared && playRequested_) {
    state_ = State::Playing;
    playRequested_ = false;
    time_ = 0;
    lap_ = 0;
    firstUpdate_ = true;
  }
  if (state_ != State::Playing || !decoder_) return;

  // Time since the first frame, on the unscaled clock (in double: no drift over a long clip).
  double now = Engine::Current().Time().UnscaledTimeSeconds();
  if (firstUpdate_) start_ = now;
  firstUpdate_ = false;
  double before = time_;
  time_ = now - start_;
  const double fps = info_.frameRate;
  double due = time_ * fps + kSlack;
  bool changed = false;
  if (!PullFrames(int64_t(std::floor(due)), changed)) return;
  // In a window without skipping, the video waits for a frame that is late (nothing decoded
  // ahead), for a while.
  bool late = !skipOnDrop && !WaitsForFrames() && frame_ < int64_t(std::floor(due)) &&
              due < EndOfPass() && !decoder_->Peek() &&
              decoder_->GetState() == VideoDecodeThread::State::Running;
  if (StalledFor(late, ("at frame " + std::to_string(frame_ + 1)).c_str())) return;
  if (late) {
    start_ += time_ - before;
    time_ = before;
    due = time_ * fps + kSlack;
  }
  if (changed) {
    Show();
    if (sendFrameReadyEvents) {
      frameReady.Invoke(int(frame_));
      if (!Alive(self) || state_ != State::Playing) return;
    }
  }
  double end = EndOfPass();
  if (due < end) return;
  if (!shortWarned_ && info_.length > 0 && end < info_.length * fps - 0.5) {
    shortWarned_ = true;
    Log::Warning("[VideoPlayer] " + NameOf(*this) + ": the clip ends at frame " +
                 std::to_string(int64_t(end)) + ", short of its length");
  }
  loopPointReached.Invoke();
  if (!Alive(self) || state_ != State::Playing) return;
  if (!isLooping) {
    state_ = State::Ended;  // the last frame stays shown
    decoder_.reset();
    return;
  }
  start_ += end / fps;
  time_ = std::max(0.0, now - start_);
  ++lap_;
  if (decoder_->GetState() != VideoDecodeThread::State::Running) StartDecoding(lap_);
  changed = false;
  if (!PullFrames(int64_t(std::floor(time_ * fps + kSlack)), changed)) return;
  if (changed) {
    Show();
    if (sendFrameReadyEvents) frameReady.Invoke(int(frame_));
  }
}

// ---- drawing ----

void VideoPlayer::Placement(float screenWidth, float screenHeight, Rect& source,
                            Rect& target) const {
  float w = float(texture_ ? texture_->Width() : info_.width);
  float h = float(texture_ ? texture_->Height() : info_.height);
  if (w <= 0 || h <= 0 || screenWidth <= 0 || screenHeight <= 0) {
    source = target = {};
    return;
  }
  source = {0, 0, w, h};
  target = {0, 0, screenWidth, screenHeight};
  switch (aspectRatio) {
    case AspectRatio::Stretch:
      break;
    case AspectRatio::NoScaling:
      target = {(screenWidth - w) * 0.5f, (screenHeight - h) * 0.5f, w, h};
      break;
    case AspectRatio::FitInside: {
      float s = std::min(screenWidth / w, screenHeight / h);
      target = {(screenWidth - w * s) * 0.5f, (screenHeight - h * s) * 0.5f, w * s, h * s};
      break;
    }
    case AspectRatio::FitOutside: {
      // Covers the screen: the part of the picture that fits at the larger scale, centred.
      // In double, so that whole pixels stay whole.
      double s = std::max(double(screenWidth) / w, double(screenHeight) / h);
      double sw = screenWidth / s, sh = screenHeight / s;
      source = {float((w - sw) * 0.5), float((h - sh) * 0.5), float(sw), float(sh)};
      break;
    }
  }
}

void VideoPlayer::Paint(UiPainter& painter, const Affine2&) {
  if (renderMode != RenderMode::CameraFarPlane || !texture_ || frame_ < 0) return;
  if (Camera* cam = targetCamera.Get(); cam && cam != Camera::Main()) return;
  if (targetCameraAlpha <= 0) return;
  Rect source, target;
  Placement(float(Screen::Width()), float(painter.ScreenHeight()), source, target);
  painter.SetToScreen(Affine2{}, Clamp01(targetCameraAlpha));
  painter.Quad(texture_.get(), source, target, Color::White());
}

}  // namespace engine
