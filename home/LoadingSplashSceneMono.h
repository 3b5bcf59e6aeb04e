#pragma once
// The splash scene "00Load": plays the opening clip on the camera's far plane with the slogan
// sweeping red over it, runs the start-up hooks, sends the first "getBasicConfig" without
// waiting, preloads the home scene with its activation held and lets it in once the clip has
// ended or failed, never earlier than 1 s after the preload started.
//
// Failures: a missing or unopenable clip is logged "开机视频播放出错: " and counts as the end; a
// clip that reports no end within its length + 3 s (10 s when its length is unknown, unscaled
// time from the splash's creation) counts as ended too. A preload that failed is logged and
// "01首页面" is loaded plainly instead.
//
// Lifecycle: Awake fits the camera and prepares the player (a VideoPlayer added to this object);
// the first OnEnable starts the sequence and the sweep, both tasks of this component, so both end
// with the scene. OnDestroy stops the player. Main thread only.
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/ui/Text.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace zuvo {

class LoadingSplashSceneMono : public engine::Component {
 public:
  engine::Ref<engine::Text> subtitle;
  std::shared_ptr<engine::VideoClip> splashVideo;
  engine::Ref<engine::GameObject> splashCoverImage;

  static void Describe(engine::FieldList<LoadingSplashSceneMono>& f);
  static void Register();

  void PrepareVideo();
  bool TodayIsNeedCheckIn() const;
  engine::Task DoColorSlogan();
  void CleanupVideo();

  bool VideoDone() const { return _videoDone; }
  engine::VideoPlayer* Player() const { return _videoPlayer.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Task Sequence();
  engine::GameObject* SloganPanel() const;
  double ClipLength() const;

  engine::AsyncOperationPtr _async;
  engine::Ref<engine::VideoPlayer> _videoPlayer;
  bool _videoDone = false;
  bool _started = false;
  double _createdAt = 0;
};

}  // namespace zuvo
