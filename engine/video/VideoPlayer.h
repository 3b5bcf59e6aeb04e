#pragma once
// Plays a VideoClip (no sound): decoded on a thread of its own, shown on the main camera's far
// plane behind everything else (or only kept as a bitmap, APIOnly), scaled to the screen by
// `aspectRatio` (FitOutside covers the whole screen keeping the aspect; what overflows is
// cropped).
//
// Clock: the player's time is the engine's unscaled time since the first frame was shown, so
// time scale 0 does not stop a video. The frame shown is the last one whose time has come.
// Headless and in tests the player waits for the decoder, so the same run shows the same frames;
// in a window it never waits: with skipOnDrop late frames are skipped to keep time, without it
// the video's time holds until the frame is decoded (decodeWait chooses otherwise). A decoder
// that gives nothing for 5 s, waited for or not, is an error, never a player stuck for good.
//
// Events, from the player's Update on the main thread, never from inside a call:
//   prepareCompleted   the first frame is decoded (after Prepare, or Play, which prepares)
//   frameReady(frame)  a new frame is shown, while sendFrameReadyEvents is on
//   loopPointReached   on the first frame whose time reaches the clip's length (the end of its
//                      last good frame for a clip cut short); looping, playback goes on from
//                      the start, otherwise it stops there with the last frame held
//   errorReceived(msg) no clip, a file that is missing or no video, a decoder that fails; the
//                      player then stops. Delivered at the next Update, so a splash that waits
//                      for the end or an error is never stranded.
// A listener may stop, restart or destroy the player.
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ui/UiEvent.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecodeThread.h"

namespace engine {

class VideoPlayer : public Renderer2D {
 public:
  enum class RenderMode { CameraFarPlane, APIOnly };
  enum class AspectRatio { NoScaling, FitInside, FitOutside, Stretch };
  enum class DecodeWait { Auto, Always, Never };  // Auto: wait unless drawn in a window

  std::shared_ptr<VideoClip> clip;
  bool playOnAwake = true;
  bool isLooping = false;
  bool skipOnDrop = true;
  bool sendFrameReadyEvents = false;
  RenderMode renderMode = RenderMode::CameraFarPlane;
  Ref<Camera> targetCamera;  // unset: the main camera
  AspectRatio aspectRatio = AspectRatio::FitOutside;
  float targetCameraAlpha = 1;
  UiEvent<> prepareCompleted;
  UiEvent<int> frameReady;
  UiEvent<> loopPointReached;
  UiEvent<std::string> errorReceived;
  DecodeWait decodeWait = DecodeWait::Auto;  // not in files: set by code (tests, tools)

  static void Describe(FieldList<VideoPlayer>& f);
  ~VideoPlayer() override;

  void Prepare();
  // Prepares first when needed; plays from the start again after the end.
  void Play();
  // Stops decoding, drops the picture and the prepared state; time back to 0.
  void Stop();

  bool IsPrepared() const { return state_ == State::Prepared || state_ == State::Playing; }
  bool IsPlaying() const { return state_ == State::Playing; }
  double Time() const { return time_; }
  int64_t Frame() const { return frame_; }  // -1 before the first
  // The clip's length in seconds (0 without a clip or when the file does not say).
  double Length() const;
  // The frame shown, at the clip's size; null before the first.
  const std::shared_ptr<Bitmap>& Texture() const { return texture_; }
  // Where the picture goes on a screen of that size, and which part of it (bitmap pixels).
  void Placement(float screenWidth, float screenHeight, Rect& source, Rect& target) const;

  bool OnCameraFarPlane() const override { return renderMode == RenderMode::CameraFarPlane; }
  void Paint(UiPainter& painter, const Affine2& worldToScreen) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  enum class State { Idle, Preparing, Prepared, Playing, Ended };
  // False when the player is gone or stopped while its listeners ran.
  bool Alive(const Ref<VideoPlayer>& self) const { return self.Get() != nullptr; }
  void StartDecoding(int firstLap);
  void Fail(std::string message);
  bool FirstFrameReady();
  // Takes the frames due by `index` of pass `lap_`; false when the player failed.
  bool PullFrames(int64_t index, bool& changed);
  // Where pass `lap_` ends, in frames (infinite when not known).
  double EndOfPass() const;
  void Show();
  bool WaitsForFrames() const;
  // Counts how long a decoder not waited for has given nothing; past the limit, fails the player.
  bool StalledFor(bool waiting, const char* what);

  State state_ = State::Idle;
  std::unique_ptr<VideoDecodeThread> decoder_;
  VideoInfo info_;
  std::string pendingError_;
  bool playRequested_ = false;
  bool firstUpdate_ = false;
  bool shortWarned_ = false;
  double start_ = 0;          // unscaled clock at the start of the pass
  double waitingSince_ = -1;  // wall clock since which a decoder not waited for gave nothing
  double time_ = 0;
  int64_t frame_ = -1;
  int lap_ = 0;
  VideoFrame shown_;
  std::shared_ptr<Bitmap> texture_;
  std::shared_ptr<const TextureSlot> slot_;  // the frames' one texture
};

}  // namespace engine
