#pragma once
// The study games the lesson driver can reach by name. Each game family registers itself when
// the app registers its components: the link templates it plays, a factory that makes its
// controller before a template is copied, its slot in the driver's uninstall sweep, and the
// hand-overs it fills (the driver's calls into the game, StudyRoadSeams). The driver looks every
// link it makes up here; a name no family has registered is made from its content template as
// it stands (today a placeholder link, which logs its one line).
//
// Lifetime: one registry per engine, filled at boot; a test's new engine starts empty.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "study/StudyRoadSeams.h"

namespace zuvo {

struct GameFamily {
  // The link templates the family plays, by the names the lesson route gives them.
  std::vector<std::u16string> templates;
  // Makes the family's controller (its Instance) before the template is copied; may be empty.
  std::function<void()> controller;
  // Its slot in the uninstall sweep and what the sweep calls there (both may be empty).
  std::string sweepSlot;
  std::function<void()> uninstall;
  // Fills the hand-overs the family takes over; may be empty.
  std::function<void(StudyRoadSeams&)> handOvers;
};

class GameRegistry {
 public:
  // The registry of the current engine.
  static GameRegistry& Current();

  // Adds a family (one of the same sweep slot is replaced): its slot joins the uninstall sweep
  // and its hand-overs are filled at once.
  void Register(GameFamily family);
  // The family that plays `templateName`; null when none does.
  const GameFamily* Find(std::u16string_view templateName) const;
  size_t Size() const { return families_.size(); }

 private:
  std::vector<GameFamily> families_;
};

}  // namespace zuvo
