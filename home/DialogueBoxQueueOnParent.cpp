/*
 * Runs the start-up dialogs one at a time as a coroutine: it looks for the next raised flag, makes
 * that box under itself and waits on isFinished, which the component added to the box lowers and
 * raises. When no flag is left it destroys its own object and reports to the start scene's flow.
 */
#include "home/DialogueBoxQueueOnParent.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/physics/BoxCollider2D.h"
#include "home/DialogueBoxQueueOnEveryChild.h"
#include "home/FlowLineStartScene.h"

namespace zuvo {

void DialogueBoxQueueOnParent::Describe(engine::FieldList<DialogueBoxQueueOnParent>& f) {
  f.Field("prefabSO", &DialogueBoxQueueOnParent::prefabSOPath);
}

void DialogueBoxQueueOnParent::Register() {
  engine::ComponentType::Register<DialogueBoxQueueOnParent>("DialogueBoxQueueOnParent");
}

void DialogueBoxQueueOnParent::Awake() {
  if (!prefabSO && !prefabSOPath.empty())
    prefabSO = HZuvo::Me().MyLoad<DataPrefabs>(prefabSOPath, UserType::CurrentScene);
  engine::GameObject* shield = HZuvo::Me().SetShield(gameObject());
  _shield = shield;
  if (shield)
    if (auto* box = shield->GetComponent<engine::BoxCollider2D>()) box->size = box->size * 1.5f;
}

void DialogueBoxQueueOnParent::OnEnable() {
  // Later enables do nothing, so one queue never runs two tasks.
  if (_started) return;
  _started = true;
  _allFlagKeys = {std::u16string(kForcedUpdate), std::u16string(kOptionalUpdate)};
  _allBoxes.clear();
  for (size_t i = 0; i < _allFlagKeys.size(); ++i)
    _allBoxes.push_back(prefabSO && i < prefabSO->prefabs.size() ? prefabSO->prefabs[i] : nullptr);
  StartCoroutine(Queue(), "DialogueBoxQueueOnParent.Queue");
}

engine::Task DialogueBoxQueueOnParent::Queue() {
  HZuvo& z = HZuvo::Me();
  // The page finishes its set-up after the frame that made the queue, never inside it.
  co_await engine::NextFrame();
  bool first = true;
  size_t i = 0;
  for (;;) {
    // Flags before i are not looked at again. With only the optional update set, j passes 0 and
    // stops at 1; with none set, j reaches 2 and the loop ends.
    size_t j = i;
    while (j < _allFlagKeys.size() && !z.GetFlagFromDict(_allFlagKeys[j])) ++j;
    if (j >= _allFlagKeys.size()) break;
    if (!first) co_await engine::Seconds(0.1f);
    first = false;
    z.SetFlagIntoDict(_allFlagKeys[j], false);
    const auto& tpl = _allBoxes[j];
    if (!tpl || !tpl->Root()) {
      engine::Log::Error(u"[DialogueBoxQueueOnParent] 弹框模板不存在，跳过：" + _allFlagKeys[j]);
      i = j + 1;
      continue;
    }
    engine::GameObject* box = engine::Instantiate(tpl->Root(), gameObject());
    // Named before the component is added, because the component chooses its texts by this name.
    box->SetName(_allFlagKeys[j]);
    box->AddComponent<DialogueBoxQueueOnEveryChild>();
    // isFinished starts out true; the new component's OnEnable lowers it, so the wait lasts until
    // that box goes.
    co_await engine::Until([this] { return isFinished; });
    i = j + 1;
  }
  engine::Destroy(gameObject());
  FlowLineStartScene::Instance().OnCall(EnumSceneOne::CheckDialogueQueue_Finish);
}

void DialogueBoxQueueOnParent::DestroyShield() {
  if (engine::GameObject* s = _shield.Get()) engine::Destroy(s);
  _shield = nullptr;
}

void DialogueBoxQueueOnParent::OnDisable() {
  DestroyShield();
}

void DialogueBoxQueueOnParent::OnDestroy() {
  DestroyShield();
}

}  // namespace zuvo
