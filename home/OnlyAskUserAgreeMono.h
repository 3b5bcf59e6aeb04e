#pragma once
// The consent scene "00Agree": on the first launch after installation it shows the agreement box
// placed in the scene (refusing quits the app), stores the acceptance, shows the parents' notes
// booklet and, once the booklet is closed, runs the first-install hook and moves on to "00Load".
// Every later launch moves on at once.
//
// The acceptance is flushed to disk the moment it is stored, so a launch after the app was
// killed in the booklet does not ask again.
//
// Lifecycle: the sequence is a task started on the first OnEnable; it holds the box and the
// booklet by Ref and checks them once per frame. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "core/DialogueBox.h"

namespace zuvo {

class OnlyAskUserAgreeMono : public engine::Component {
 public:
  engine::Ref<DialogueBox> agreementBox;

  static void Describe(engine::FieldList<OnlyAskUserAgreeMono>& f);
  static void Register();

  // The two links inside the consent box.
  void OnClickAgreement();
  void OnClickPrivacy();

 protected:
  void OnEnable() override;

 private:
  engine::Task Sequence();
  bool _started = false;
};

}  // namespace zuvo
