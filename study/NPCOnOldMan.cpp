/*
 * Lets a character offer something when the player comes near and passes the answer on. Entering
 * the trigger makes a speech bubble on the study canvas, types the offer into it and, half a
 * second later, opens a collider on the character. A tap only reports NPC_OnClick to the lesson
 * driver; OnClickNPC then closes the collider and removes the bubble.
 */
#include "study/NPCOnOldMan.h"

#include <cmath>
#include <memory>

#include "core/HZuvo.h"
#include "core/HZuvoExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Methods.h"
#include "engine/render/ui/Text.h"
#include "engine/tween/PropertyTweens.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"

namespace zuvo {

namespace {
constexpr std::u16string_view kOffer = u"有本秘籍，\n你要看吗？";
}

void NPCOnOldMan::Register() {
  engine::ComponentType::Register<NPCOnOldMan>("NPCOnOldMan");
  // Registered by name as well as called from the bubble's handler, so the string must stay the
  // same if the method is renamed.
  engine::Methods::Register<NPCOnOldMan>("OnTap", &NPCOnOldMan::OnTap);
}

engine::Vec3 NPCOnOldMan::GetMyLeftUpCornerPos() {
  const engine::Vec2 screen = HZuvo::GetCurrentScreenResolution();
  // The point lies at a third of the width and this share of the height: on a 1800 by 1000 screen
  // (600, 800), or (600, 760) on a pad.
  const float up = HZuvo::Me().IsPad() ? 0.76f : 0.8f;
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {};
  return camera->ScreenToWorldPoint({screen.x / 3, screen.y * up, 36});
}

void NPCOnOldMan::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject()->CompareTag(u"Player")) OnPlayerNear();
}

void NPCOnOldMan::OnPlayerNear() {
  // The Ref serves as the guard: while the bubble exists, entering again does nothing, and once it
  // is destroyed a new one can be made.
  if (_dialogueBox.Get()) return;
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  const engine::GameObject* model = scene ? scene->DataTemplate(u"模版-诗标题") : nullptr;
  // A model can only come from a scene, so a non-null model also means `scene` can be used.
  if (!model || !scene->studyCanvas.Get()) {
    engine::Log::Warning("[NPCOnOldMan] 无诗标题模板，老人不说话");
    return;
  }
  engine::GameObject* bubble = engine::Instantiate(model, scene->studyCanvas.Get(), false);
  bubble->SetName(u"NPC说的话");
  bubble->SetPosition(GetMyLeftUpCornerPos());
  bubble->SetLocalScale({0.7f, 0.7f, 0.7f});
  _dialogueBox.Reset(bubble);
  if (auto* image = bubble->GetComponent<engine::Image>()) image->color = {0, 0, 0, 30.f / 255};
  if (auto* text = bubble->GetComponentInChildren<engine::Text>()) {
    text->color = engine::Color::White();
    text->SetText(u"");
    engine::Ref<engine::Text> held(text);
    const std::u16string full(kOffer);
    // The count is shared by the tween's getter and setter, which both outlive this call.
    auto shown = std::make_shared<float>(0);
    // Runs evenly from 0 to the text's length in 3 seconds and shows the whole characters reached.
    // The offer has 11 with its line break, so after 1.5 seconds the value is 5.5 and 5 are shown.
    engine::TweenFloat([shown] { return *shown; },
                       [shown, held, full](float v) {
                         *shown = v;
                         if (held)
                           held->SetText(full.substr(0, static_cast<size_t>(std::floor(v))));
                       },
                       static_cast<float>(full.size()), 3)
        .SetEase(engine::Ease::Linear)
        .SetLink(bubble);
  }
  // The bubble hangs on the canvas, not on this object, so its handler holds a Ref and does
  // nothing once the component is gone.
  engine::Ref<NPCOnOldMan> self(this);
  HZuvoExtension::Zuvo_AddEventTrigger(bubble, [self] {
    if (NPCOnOldMan* man = self.Get()) man->OnTap();
  });
  HZuvoExtension::MyInvoke(
      this, [this] { ResetColliderSizeAndOpenIt(); }, 0.5f);
}

void NPCOnOldMan::ResetColliderSizeAndOpenIt() {
  auto* box = gameObject()->GetComponent<engine::BoxCollider2D>();
  if (!box) box = gameObject()->AddComponent<engine::BoxCollider2D>();
  // The fixed size and offset replace whatever the box had, and are set before it is switched on.
  box->size = {500, 500};
  box->offset = {50, 50};
  box->SetEnabled(true);
}

void NPCOnOldMan::OnTap() {
  // Changes nothing here: bubble and collider stay until OnClickNPC is called.
  FlowLineGeneral::Instance().CallBackToGeneral(EnumGeneral::NPC_OnClick);
}

void NPCOnOldMan::OnClickNPC() {
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  if (engine::GameObject* b = _dialogueBox.Get()) engine::Destroy(b);
}

void NPCOnOldMan::Uninstall() {
  engine::Destroy(gameObject());
}

void NPCOnOldMan::OnDestroy() {
  // The bubble is not a child of this object and would otherwise stay on the canvas after it.
  if (engine::GameObject* b = _dialogueBox.Get()) engine::Destroy(b);
}

}  // namespace zuvo
