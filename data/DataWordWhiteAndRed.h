/*
 * Extends the base character record with animation templates, placements and background sprites,
 * read in the same pass as the base fields. A key absent from the object keeps the default set
 * here, such as isAni true or propAniBeginPos 0.016.
 */
#pragma once
// The data asset of a white- or red-character blackboard (word types 0 and 1): the prop and glyph
// animations, their placements, scene animations and the blackboard backgrounds.
#include <memory>
#include <vector>

#include "data/ConfigSceneAnim.h"
#include "data/ContentReader.h"
#include "data/DataWordBase.h"
#include "data/DelName.h"
#include "engine/core/Prototype.h"
#include "engine/render/Sprite.h"

namespace zuvo {

class DataWordWhiteAndRed : public DataWordBase {
 public:
  ZUVO_CONTENT_TYPE(DataWordWhiteAndRed)

  std::shared_ptr<engine::Template> PropAnim;
  // Stays empty when the template is missing, which is logged and does not fail the read.
  std::shared_ptr<engine::Template> WordAni;
  ConfigTran wordAniEndPos;
  std::vector<DelName> WordAnim;
  std::vector<ConfigSceneAnim> SceneAin;
  ConfigTran popAniEndPos;
  ConfigTran blackBoardBGPos;
  std::vector<std::shared_ptr<engine::Sprite>> BlackboardBG;
  bool isAni = true;
  float aniSeq = 0;
  bool isNight = false;
  float propAniBeginPos = 0.016f;

  void Describe(ContentReader& r) override {
    // Declares the base keys on the same reader; without this call a file holding wordType would
    // fail Finish, which accepts only declared keys.
    DataWordBase::Describe(r);
    r.Field("PropAnim", PropAnim)
        .Field("WordAni", WordAni)
        .Field("wordAniEndPos", wordAniEndPos)
        .Field("WordAnim", WordAnim)
        .Field("SceneAin", SceneAin)
        .Field("popAniEndPos", popAniEndPos)
        .Field("blackBoardBGPos", blackBoardBGPos)
        .Field("BlackboardBG", BlackboardBG)
        .Field("isAni", isAni)
        .Field("aniSeq", aniSeq)
        .Field("isNight", isNight)
        .Field("propAniBeginPos", propAniBeginPos);
  }
};

}  // namespace zuvo
