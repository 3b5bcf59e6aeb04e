#pragma once
// The road story's dialogue box (template "每轮剧情/对话框"): plays one point of the lesson's
// story line by line; each line ("speaker：text") is spoken from its clip while its text is typed
// over the clip's length, with the speaker's figure shown. The box's go-on button
// (Methods "DisplayNextSentence") shows the next line; after the last, the next press ends the
// dialogue. A line without "：" is narration (no speaker, no figure); a line without a clip is
// typed at once. "创建NPC" closes the box and goes on 0.1 s later by itself.
//
// Lifecycle: StartDialogue begins a run; the run ends once (the finish runs once per
// StartDialogue, later presses do nothing). The typing tween is linked to the box; the shield
// made behind it goes with it. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataDayScript.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/render/ui/Slider.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/Tween.h"

namespace zuvo {

class DialogueManager : public engine::Component {
 public:
  engine::Ref<engine::Text> speakerText;
  engine::Ref<engine::Text> dialogueText;
  engine::Ref<engine::GameObject> continueMark;
  std::vector<engine::Ref<engine::GameObject>> speakers;
  std::vector<DataDayScript::CurrentItem> currentSentences;
  std::function<void()> doWhenFinish;

  static void Describe(engine::FieldList<DialogueManager>& f) {
    f.Field("speakerText", &DialogueManager::speakerText)
        .Field("dialogueText", &DialogueManager::dialogueText)
        .Field("continueMark", &DialogueManager::continueMark)
        .Field("speakers", &DialogueManager::speakers);
  }
  static void Register();

  void StartDialogue();
  void DisplayNextSentence();
  void EndDialogue();
  void HideDialogue();
  void ClearPreviousData();
  void HideAllSpeakers();
  void PlayAnimation(bool isOpen);
  // Brings the dog "每轮剧情/NPC-狗" across the screen, then the next line.
  void CreateNPC_Dog();
  // The speaker of a line and its text ("" speaker for narration).
  static std::pair<std::u16string, std::u16string> Split(std::u16string_view line);
  bool IsRunning() const { return running_; }
  int CurrentIndex() const { return _currentIdx; }

 protected:
  void OnDestroy() override;

 private:
  void ShowSpeaker(std::u16string_view speaker);

  int _currentIdx = -1;
  std::vector<std::shared_ptr<engine::AudioClip>> _soClips;
  std::vector<std::u16string> _queue;
  size_t _next = 0;
  engine::Ref<engine::GameObject> _shield;
  engine::Tween _typing;
  bool running_ = false;
};

}  // namespace zuvo
