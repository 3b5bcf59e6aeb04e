#pragma once
// The four tones of pinyin on the tone intro card: one after another it shows the bear picture
// of the tone with a quick scale-in, names the tone in the title and plays its recording to the
// end, pausing waitTimeAfterAudio between tones; after the fourth it shows the replay button and
// reports to its card. On tablet-shaped screens (aspect up to 1.65) the tone path moves 120 units
// right (taken from its first position, so it never adds up).
//
// Entries missing from the clip, bear or name arrays (also arrays shorter than four) count as
// unset: reported by the check, then skipped quietly. Destroying the view stops it.
// The replay button is a plain Button. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace zuvo::pinyin {

class GuideToneIntroView : public engine::Component {
 public:
  static constexpr float TABLET_ASPECT_MAX_20260619 = 1.65f;
  static constexpr float TABLET_TONE_PATH_OFFSET_X_20260619 = 120;
  static constexpr int kToneCount = 4;

  std::vector<std::shared_ptr<engine::AudioClip>> toneAudioClips =
      std::vector<std::shared_ptr<engine::AudioClip>>(4);
  std::vector<engine::Ref<engine::GameObject>> bearImages =
      std::vector<engine::Ref<engine::GameObject>>(4);
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Button> replayButton;
  engine::Ref<engine::RectTransform> tonePathRoot_zandor_20260619;
  float waitTimeAfterAudio = 0.5f;
  float appearAnimationDuration = 0.5f;
  std::vector<std::u16string> toneNames = {u"第一声", u"第二声", u"第三声", u"第四声"};
  int currentToneIndex = 0;
  bool isPlaying = false;
  std::function<void()> onAllTonesCompleted;

  static void Describe(engine::FieldList<GuideToneIntroView>& f);

  void Initialize(std::function<void()> onCompleted);
  void StartExplanation();
  void StopExplanation();
  void OnReplayButtonClicked();
  void OnContinueButtonClicked();
  static float EaseOutBack(float t);

 protected:
  void OnDestroy() override;

 private:
  void InitializeUI();
  void ApplyTabletTonePathOffset_zandor_20260619();
  void ValidateComponents() const;
  void ResetView();
  void SetBearsActive(bool active);
  engine::Task PlayTonesSequence();
  engine::Task ScaleIn(engine::Ref<engine::GameObject> bear);
  engine::Task PlayCurrentToneAudio();
  void ShowToneElements(int index);
  std::u16string ToneName(int index) const;

  bool _hasTonePathInitialPosition_zandor_20260619 = false;
  engine::Vec2 _tonePathInitialPosition_zandor_20260619;
};

}  // namespace zuvo::pinyin
