/*
 * Runs the contact screen and takes its blocker down with it. Start() wires the back button, while
 * init() is a separate call that picks the panel to show and, on vivo, connects the confirm button
 * to FeedBack().
 */
#include "services/ContactUs.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/InputField.h"
#include "core/DialogueBox.h"

namespace zuvo {

void ContactUs::Describe(engine::FieldList<ContactUs>& f) {
  f.Field("SpeInputField", &ContactUs::SpeInputField)
      .Field("SpeConfirmBtn", &ContactUs::SpeConfirmBtn);
}

void ContactUs::Start() {
  _sheild.Reset(HZuvo::Me().SetShield(gameObject()));
  if (engine::GameObject* back = gameObject()->Find(u"返回按钮"))
    if (auto* button = back->GetComponent<engine::Button>()) {
      engine::Ref<ContactUs> me(this);
      button->onClick.AddListener([me] {
        if (ContactUs* c = me.Get()) c->CloseContactUs();
      });
    }
}

void ContactUs::CloseContactUs() {
  // The blocker is an object of its own, held in _sheild, so it is destroyed separately from the
  // screen.
  if (engine::GameObject* s = _sheild.Get()) engine::Destroy(s);
  engine::Destroy(gameObject());
}

void ContactUs::init() {
  bool vivo = HZuvo::Me().IsBrandVivo();
  if (engine::GameObject* g = gameObject()->Find(vivo ? u"Special" : u"Common")) g->SetActive(true);
  if (!vivo) return;
  if (engine::Button* confirm = SpeConfirmBtn.Get()) {
    // Zero means that no listener was added yet. Removing the old one keeps a repeated init() from
    // running FeedBack() twice per press.
    if (_feedbackListener) confirm->onClick.RemoveListener(_feedbackListener);
    engine::Ref<ContactUs> me(this);
    _feedbackListener = confirm->onClick.AddListener([me] {
      if (ContactUs* c = me.Get()) c->FeedBack();
    });
  }
}

void ContactUs::FeedBack() {
  HZuvo::Me().PlayClick(true);
  engine::InputField* input = SpeInputField.Get();
  // With no text the user gets a prompt and the screen stays open; only the thank-you box below
  // closes it.
  if (!input || input->text.empty()) {
    HZuvo::Me().CreateBox_OneButton(u"请输入你要对开发者说的话", engine::TextAnchor::MiddleCenter,
                                    80);
    return;
  }
  DialogueBox* box =
      HZuvo::Me().CreateBox_OneButton(u"多谢你的意见", engine::TextAnchor::MiddleCenter, 80);
  if (!box) return;
  engine::Ref<ContactUs> me(this);
  box->OnClickRight([me] {
    if (ContactUs* c = me.Get()) c->CloseContactUs();
  });
}

}  // namespace zuvo
