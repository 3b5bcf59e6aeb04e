/*
 * Ties one queued dialog to the queue above it: enabling marks the queue busy and puts in the
 * texts and button actions, while hiding or destroying marks it finished, which lets the queue's
 * waiting task go on. The object's name picks the contents, so the name has to be set before this
 * component is added.
 */
#include "home/DialogueBoxQueueOnEveryChild.h"

#include "core/HZuvo.h"
#include "data/AllConst.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf.h"
#include "engine/render/DeviceServices.h"
#include "home/DialogueBoxQueueOnParent.h"
#include "core/DialogueBox.h"

namespace zuvo {

void DialogueBoxQueueOnEveryChild::Register() {
  engine::ComponentType::Register<DialogueBoxQueueOnEveryChild>("DialogueBoxQueueOnEveryChild");
}

void DialogueBoxQueueOnEveryChild::Report(bool finished) {
  // Without a queue among the parents there is nothing to report to, and the box still fills
  // itself.
  if (auto* queue = gameObject()->GetComponentInParent<DialogueBoxQueueOnParent>(true))
    queue->isFinished = finished;
}

void DialogueBoxQueueOnEveryChild::OnEnable() {
  Report(false);
  if (!_filled) Fill();
}

void DialogueBoxQueueOnEveryChild::OnDisable() {
  Report(true);
}

void DialogueBoxQueueOnEveryChild::OnDestroy() {
  Report(true);
}

void DialogueBoxQueueOnEveryChild::Fill() {
  // Raised before the lookups, so a box that is hidden and shown again is not filled twice.
  _filled = true;
  DialogueBox* box = gameObject()->GetComponent<DialogueBox>();
  if (!box) return;
  const std::u16string& name = gameObject()->Name();
  if (name == DialogueBoxQueueOnParent::kForcedUpdate) {
    if (engine::Text* t = box->content.Get())
      t->SetText(u"有特别重大的版本更新。为保证用户体验，本次更新是强制的");
    box->OnClickRight([] { HZuvo::Me().JumpIntoAppStoreDifference(); }, true);
  } else if (name == DialogueBoxQueueOnParent::kOptionalUpdate) {
    HZuvo& z = HZuvo::Me();
    z.AddOpListIntoCloud(u"升级提示");
    if (engine::Text* t = box->title.Get()) {
      t->SetText(u"去应用商店更新吧！");
      t->gameObject()->SetActive(true);
    }
    const std::u16string version = engine::ToUtf16(engine::DeviceServices::Current().AppVersion());
    if (engine::Text* t = box->content.Get())
      t->SetText(u"本机版本号：" + version + u"\n最新版本号：" + AllConst::newestVersion);
    box->OnClickRight([] {
      HZuvo& zz = HZuvo::Me();
      zz.SetOpeningTabInParentInterface(u"tab2");
      if (!zz.IsInParentInterfaceScene()) zz.LoadScene_ParentsInterface_02();
    });
  }
}

}  // namespace zuvo
