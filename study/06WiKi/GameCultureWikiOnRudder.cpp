/*
 * Adapts the shared wheel to the culture wiki: its start points the wheel's callbacks at
 * FlowLineCultureWiki::OnCall, one wiki step per wheel event. It then registers the wheel with the
 * wiki's component, passes that component's card list on as sector values and sets the stand on
 * the ground. Without the component the callbacks are still set, but no sector values are given.
 */
#include "study/06WiKi/GameCultureWikiOnRudder.h"

#include "core/HZuvo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "study/06WiKi/FlowLineCultureWiki.h"
#include "study/06WiKi/FlowLineCultureWikiMono.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/GroundSpawner.h"
#include "study/Player.h"

namespace zuvo {

void GameCultureWikiOnRudder::Describe(engine::FieldList<GameCultureWikiOnRudder>& f) {
  DescribeEverybody(f);
  using W = GameCultureWikiOnRudder;
  // The three members belong to the base, so their pointers are cast to members of this type to
  // fit its field list.
  f.Field("intervalAngle", static_cast<float W::*>(&OnRudderOnce::intervalAngle))
      .Field("sliderBar", static_cast<engine::Ref<CircleHealthBar> W::*>(&OnRudderOnce::sliderBar))
      .Field("circleParticals",
             static_cast<engine::Ref<engine::GameObject> W::*>(&OnRudderOnce::circleParticals));
}

void GameCultureWikiOnRudder::Register() {
  engine::ComponentType::Register<GameCultureWikiOnRudder>("GameCultureWikiOnRudder");
}

float GameCultureWikiOnRudder::GetGroundY_zandor_20260821() const {
  if (FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get()) {
    if (engine::GameObject* g = scene->ground.Get())
      if (auto* spawner = g->GetComponent<GroundSpawner>())
        return spawner->GetCharacterSpawnPosition().y;
    if (Player* p = scene->player.Get()) return p->gameObject()->Position().y;
  }
  engine::GameObject* stand = gameObject()->Parent();
  return stand ? stand->Position().y : gameObject()->Position().y;
}

void GameCultureWikiOnRudder::Start() {
  // The base start runs first, so the callbacks and countdown set below are the ones that stay.
  OnRudderOnce::Start();
  FlowLineCultureWiki& link = FlowLineCultureWiki::Instance();
  FlowLineCultureWikiMono* mono = link.myMono.Get();
  const std::u16string line = std::u16string(u"百科船舵:mono=") + (mono ? u"有" : u"空");
  HZuvo::Me().AddOpList(line);
  engine::Log::Info(u"[GameCultureWikiOnRudder] " + line);
  auto send = [](EnumWikiCulture step) {
    // Captures the step alone and looks the link up at call time, so no callback holds a pointer
    // to the wiki's component.
    return [step] { FlowLineCultureWiki::Instance().OnCall(step); };
  };
  onPickMe = send(EnumWikiCulture::RudderDown);
  onDropMe = send(EnumWikiCulture::RudderUp);
  turnClockWise = send(EnumWikiCulture::TurnClockwise);
  turnAntiClockWise = send(EnumWikiCulture::TurnAntiClockwise);
  countDownSeconds = 0.1f;
  autoEndAfterOneLoop = true;
  if (mono) {
    mono->rudder.Reset(gameObject());
    SetSectorValues(mono->cardArray);
  }
  // Needs a parent (the stand), so GetGroundY's last fallback, the wheel's own height, is not
  // reached from here.
  if (gameObject()->Parent()) PutOnGround(GetGroundY_zandor_20260821());
}

}  // namespace zuvo
