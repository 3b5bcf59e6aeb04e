#pragma once
// The start-up dialog queue of the classical home page (the template "弹框队列"): shows the boxes
// of the run flags that are set, one after another in a fixed order (forced update, then optional
// update), behind a shield, and tells the page to finish its set-up once the last box has closed
// (CheckDialogueQueue_Finish, at the earliest the frame after the queue was created).
//
// A flag is cleared when its box is shown, so a box shows at most once per setting of its flag.
// A box whose template is missing is logged, its flag cleared, and the queue goes on: the page is
// never left waiting under the shield.
//
// Lifecycle: Awake makes the shield; the first OnEnable registers the queue and starts its task
// (on this component); OnDisable and OnDestroy remove the shield. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "data/DataPrefabs.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace zuvo {

class DialogueBoxQueueOnParent : public engine::Component {
 public:
  static constexpr std::u16string_view kForcedUpdate = u"强制要求更新版本";
  static constexpr std::u16string_view kOptionalUpdate = u"提示有版本要更新，不强制";

  // The box templates (entry 0 forced update, 1 optional update), loaded in Awake from
  // `prefabSOPath` (the template's field "prefabSO").
  std::shared_ptr<DataPrefabs> prefabSO;
  std::u16string prefabSOPath;
  bool isFinished = true;

  static void Describe(engine::FieldList<DialogueBoxQueueOnParent>& f);
  static void Register();

  engine::GameObject* Shield() const { return _shield.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Task Queue();
  void DestroyShield();

  std::vector<std::u16string> _allFlagKeys;
  std::vector<std::shared_ptr<engine::Template>> _allBoxes;
  engine::Ref<engine::GameObject> _shield;
  bool _started = false;
};

}  // namespace zuvo
