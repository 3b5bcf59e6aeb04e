/*
 * Steps through a story by one entry point: StartDialogue copies the sentences into a text list
 * and a clip list, and each DisplayNextSentence call clears the box, takes the next text and finds
 * its clip under the same index. The end of the typing only lights the continue mark; it never
 * moves the story on. A call while a line is still being typed drops that line and goes to the
 * next. The running_ flag gates both the stepping and the ending, so the finish callback cannot
 * run twice for one run.
 */
#include "study/DialogueManager.h"

#include <cmath>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "data/HPrefs.h"
#include "data/UserType.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/core/Prototype.h"

namespace zuvo {

void DialogueManager::Register() {
  engine::ComponentType::Register<DialogueManager>("DialogueManager");
  engine::Methods::Register<DialogueManager>("DisplayNextSentence",
                                             &DialogueManager::DisplayNextSentence);
  engine::Methods::Register<DialogueManager>("CreateNPC_Dog", &DialogueManager::CreateNPC_Dog);
}

// Cuts at the first full-width colon only: "狗：好：吗" gives "狗" and "好：吗". An ASCII colon does not
// cut.
std::pair<std::u16string, std::u16string> DialogueManager::Split(std::u16string_view line) {
  const size_t colon = line.find(u'：');
  if (colon == std::u16string_view::npos) return {u"", std::u16string(line)};
  return {std::u16string(line.substr(0, colon)), std::u16string(line.substr(colon + 1))};
}

// Calling this during a run starts again from the first line. With no sentences, the first
// DisplayNextSentence goes straight to EndDialogue, so the finish callback still runs.
void DialogueManager::StartDialogue() {
  _queue.clear();
  _soClips.clear();
  _next = 0;
  _currentIdx = -1;
  for (const auto& item : currentSentences) {
    _queue.push_back(item.content);
    _soClips.push_back(item.clip);
  }
  running_ = true;
  DisplayNextSentence();
}

void DialogueManager::PlayAnimation(bool isOpen) {
  if (auto* animator = gameObject()->GetComponent<engine::Animator>())
    animator->SetBool("isOpen", isOpen);
}

void DialogueManager::HideAllSpeakers() {
  for (auto& s : speakers)
    if (engine::GameObject* g = s.Get()) g->SetActive(false);
}

// Only switches a figure on, so the others must have been hidden by ClearPreviousData before. "我"
// becomes the boy or girl figure by the player's gender, with any value but "男" giving the girl;
// other names show nobody.
void DialogueManager::ShowSpeaker(std::u16string_view speaker) {
  std::u16string figure;
  if (speaker == u"我")
    figure = HPrefs::Me().PlayerGender() == u"男" ? u"男孩" : u"女孩";
  else if (speaker == u"狗")
    figure = u"狗";
  if (figure.empty()) return;
  for (auto& s : speakers)
    if (engine::GameObject* g = s.Get(); g && g->Name() == figure) g->SetActive(true);
}

void DialogueManager::ClearPreviousData() {
  HideAllSpeakers();
  _typing.Kill();
  if (engine::AudioSource* narration = HZuvo::Me().GetPlayerSubtitle()) narration->Stop();
  if (engine::Text* t = speakerText.Get()) t->SetText(u"");
  if (engine::Text* t = dialogueText.Get()) t->SetText(u"");
  if (engine::GameObject* mark = continueMark.Get()) mark->SetActive(false);
}

void DialogueManager::DisplayNextSentence() {
  // A press after the end belongs to no run.
  if (!running_) return;
  if (_next >= _queue.size()) {
    EndDialogue();
    return;
  }
  PlayAnimation(true);
  if (!_shield.Get()) _shield.Reset(HZuvo::Me().SetShield(gameObject()));
  if (engine::GameObject* s = _shield.Get()) s->SetActive(true);
  const std::u16string line = _queue[_next++];
  ClearPreviousData();
  auto [speaker, text] = Split(line);
  if (speaker == u"创建NPC") {
    ClearPreviousData();
    PlayAnimation(false);
    // The marker line also has a slot in _soClips, so the index must move past it. With lines A,
    // marker, B, the clip of B is number 2; without this step B would get the marker's slot.
    ++_currentIdx;
    HZuvoExtension::MyInvoke(
        this, [this] { DisplayNextSentence(); }, 0.1f);
    return;
  }
  if (engine::Text* t = speakerText.Get()) t->SetText(speaker == u"旁白" ? u"" : speaker);
  ShowSpeaker(speaker);
  ++_currentIdx;
  std::shared_ptr<engine::AudioClip> clip =
      _currentIdx < static_cast<int>(_soClips.size()) ? _soClips[_currentIdx] : nullptr;
  const float duration = clip ? clip->Length() : 0;
  if (clip) HZuvo::Me().PlayLouderAudioByType(clip);
  engine::Text* typed = dialogueText.Get();
  if (!typed) return;
  if (duration <= 0) {
    typed->SetText(text);
    if (engine::GameObject* mark = continueMark.Get()) mark->SetActive(true);
    return;
  }
  engine::Ref<engine::Text> held(typed);
  engine::Ref<engine::GameObject> mark = continueMark;
  auto shown = std::make_shared<float>(0);
  const std::u16string full = text;
  // Tweens a character count from 0 to the text's length over the clip's length: 10 characters
  // over 2 s show the first 5 after 1 s. The count lives in a shared pointer because the lambdas
  // outlast this call.
  _typing =
      engine::TweenFloat([shown] { return *shown; },
                         [shown, held, full](float v) {
                           *shown = v;
                           if (held)
                             held->SetText(full.substr(0, static_cast<size_t>(std::floor(v))));
                         },
                         static_cast<float>(full.size()), duration)
          .SetEase(engine::Ease::Linear)
          .SetLink(gameObject())
          .OnComplete([mark] {
            if (engine::GameObject* m = mark.Get()) m->SetActive(true);
          });
}

void DialogueManager::EndDialogue() {
  if (!running_) return;
  running_ = false;
  // Taken first: the finish may destroy this box or load another screen.
  std::function<void()> finish = std::move(doWhenFinish);
  // A moved-from std::function has an unspecified value, so it is emptied by hand; otherwise a
  // later run that sets no callback could call an old one.
  doWhenFinish = {};
  ClearPreviousData();
  _soClips.clear();
  _currentIdx = -1;
  PlayAnimation(false);
  if (finish) finish();
}

void DialogueManager::HideDialogue() {
  // The position in the queue and running_ stay as they are, so the next DisplayNextSentence opens
  // the box again at the following line.
  ClearPreviousData();
  PlayAnimation(false);
}

void DialogueManager::CreateNPC_Dog() {
  auto model = HZuvo::Me().MyLoad<engine::Template>(u"每轮剧情/NPC-狗", UserType::CurrentScene);
  if (!model || !model->Root()) {
    engine::Log::Warning("[DialogueManager] 无 NPC-狗 模板，直接下一句");
    DisplayNextSentence();
    return;
  }
  engine::Ref<engine::GameObject> dog(
      engine::Instantiate(model->Root(), gameObject()->Parent(), false));
  // The box and the dog can each be destroyed during the wait or the walk, so both are held as
  // Refs and tested again inside the callbacks.
  engine::Ref<DialogueManager> self(this);
  HZuvoExtension::MyInvoke(
      this,
      [dog, self] {
        engine::GameObject* d = dog.Get();
        if (!d) return;
        HZuvoExtension::Zuvo_DoSmoothly(
            engine::TweenMoveX(d, d->Position().x + 12, 2.2f).SetLink(d))
            .OnComplete([dog, self] {
              if (engine::GameObject* g = dog.Get()) {
                g->SetActive(false);
                engine::Destroy(g, 0.5);
              }
              if (DialogueManager* m = self.Get()) m->DisplayNextSentence();
            });
      },
      0.2f);
}

void DialogueManager::OnDestroy() {
  if (engine::GameObject* s = _shield.Get()) engine::Destroy(s);
}

}  // namespace zuvo
