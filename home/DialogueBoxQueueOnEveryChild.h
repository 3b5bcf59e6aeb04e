#pragma once
// Added by the start-up dialog queue to each box it shows: reports the box's life to the queue
// among its parents (shown: not finished; hidden or destroyed: finished) and fills the box by its
// object name: the forced-update box sends the right button to the store and never closes; the
// optional-update box names both versions and its right button also opens the parents' area at
// its second tab.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class DialogueBoxQueueOnEveryChild : public engine::Component {
 public:
  static void Register();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Report(bool finished);
  void Fill();
  bool _filled = false;
};

}  // namespace zuvo
