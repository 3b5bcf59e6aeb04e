#pragma once
// The study links of a lesson plan (wired to the study scene): lesson-plan link name to its
// record. NewDict and ResetWillPlayData are authoring operations the running app never calls.
#include "data/ContentAsset.h"
#include "data/ContentDict.h"
#include "data/ContentReader.h"
#include "data/MyLink.h"

namespace zuvo {

class DataAllLinks : public ContentAsset {
 public:
  ZUVO_CONTENT_TYPE(DataAllLinks)

  ContentDict<MyLink> allLinks;

  // Adds a new link record for every name of the parents' lesson plan, in order; a name already
  // there is logged and keeps its record.
  void NewDict();
  void FanzyButton1() { NewDict(); }
  // willPlay false for every link except "小猫游戏", which is set true.
  void ResetWillPlayData();
  void FanzyButton2() { ResetWillPlayData(); }

  void Describe(ContentReader& r) override { r.Field("allLinks", allLinks); }
};

}  // namespace zuvo
