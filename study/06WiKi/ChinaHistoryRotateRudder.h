#pragma once
// The history timeline's wheel: turned clockwise by one finger, it walks a chronology event by
// event (45 degrees of wheel per place of the event). Each event moves the arrow along the
// timeline (its height follows the dynasties, whose labels it puts up and takes down), shows the
// year and the event's name (turning red character by character), lights the event's places on
// the China map (old and modern names, routes, idioms), updates the population figure and poses
// the animal that is gone from 1368 on. Anticlockwise walks back. The view's objects come from the
// `ChinaHistory` on the wheel's grandparent.
//
// Every place is made once (the first place of each event at set-up, the further places the first
// time their event is walked through) and afterwards only shown and hidden.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"

namespace engine {
class GameObject;
}

namespace zuvo {

class ChinaHistory;

class ChinaHistoryRotateRudder : public engine::Component, public engine::MouseHandler {
 public:
  static constexpr int AnimalDieYear = 1368;
  static constexpr int LeftTimeYear = -771;
  static constexpr int RightTimeYear = 1912;
  static constexpr float ArrowLeftPosX = -1020;
  static constexpr float ArrowRightPosx = 1020;
  static constexpr std::u16string_view Link_Wiki_ChinaHistory = u"小百科-中国历史";
  static constexpr std::u16string_view Link_Wiki_ChinaMap = u"小百科-中国地理";
  // Places one event can hold (the created-places table's columns).
  static constexpr int kMaxPlaces = 20;

  struct HistoryAndEvent {
    int CurrentYear = 0;
    std::u16string EventPlace;
    std::u16string EventName;
    std::u16string EventIdiom;
  };
  struct ChaoDai {
    float x = 0, y = 0;
    int chaoDaiYear = 0;
    std::u16string chaoDaiName;
    bool textUpOrDown = false;
  };
  struct Population {
    int CurrentYear = 0;
    std::u16string PeopleNum;
    float ShowSize = 0;
  };
  struct HightLightEvent {
    std::vector<HightLightEvent*> HightLightEvents;  // owned by _placeStore
    int CurrentYear = 0;
    engine::Ref<engine::GameObject> ParentTrans, OldPlaceText, NowPlaceText;
    bool ShowGuide = true;
    engine::Ref<engine::GameObject> GuideLine, LineByWay, EventPoint;
    std::vector<engine::Ref<engine::GameObject>> IdiomText;
    std::vector<engine::Vec3> IdiomTextPos;
  };

  // The chronology as read: events, wheel budgets and the index of the 1368 event (the event
  // count when there is none).
  struct Chronology {
    std::vector<HistoryAndEvent> events;
    std::vector<int> budgets;
    int animalDieIndex = 0;
  };

  // ---- the tables and the timeline's arithmetic (no scene needed) ----
  static float X(int year);
  static Chronology ReadChronology(std::u16string_view text);
  // Dynasty lines as `HZuvo::GetChaoDaiByYear` gives them; `baseline` is the timeline's 0 height.
  static std::vector<ChaoDai> ReadChaoDai(const std::vector<std::u16string>& lines, float baseline);
  // Population lines as `HZuvo::GetValidContentInText` gives them; a line of fewer than three
  // fields logs "历史-人口 Text数据有误" and ends the reading.
  static std::vector<Population> ReadPopulation(const std::vector<std::u16string>& lines);
  // An event name longer than 13 characters gets a line break after the 13th.
  static std::u16string BreakName(std::u16string_view name);
  // The arrow's height at `year` between the dynasties (the baseline when there are none).
  struct ArrowPlace {
    float x = 0, y = 0;
    int dynasty = -1;  // a, the dynasty segment's start (-1: none)
  };
  static ArrowPlace TimelinePlace(const std::vector<ChaoDai>& dynasties, int year, float baseline);
  struct PopulationShown {
    bool changed = false;
    float s = 0, c = 0;
    std::u16string text;
    int r = -1, n = -1;
  };
  static PopulationShown PopulationAt(const std::vector<Population>& records, int year,
                                      float populationSize);

  // ---- fields set at construction ----
  std::u16string R_TimeLine = u"时间轴";
  std::u16string R_Arrow = u"箭头";
  std::u16string R_Arrow_YearText = u"箭头/YearText";
  std::u16string R_ChaoDai_Flag = u"Flag";
  std::u16string R_ChaoDai_Year = u"ChaoDaiYear";
  std::u16string R_Population = u"人口";
  float R_PlaceRotate = 45;
  float R_PopulationSize = 80;
  std::u16string TempCityStr;

  engine::Ref<engine::GameObject> RotateParticle;

  static void Describe(engine::FieldList<ChinaHistoryRotateRudder>& f);
  static void Register();

  // One physics step of the wheel's input with the finger at `screen` (pixels, bottom-left
  // origin): the mapping into the canvas, the turn and the event steps.
  void DragStep(engine::Vec2 screen);
  void Release();

  // ---- read by tests and the run ----
  int EventIndex() const { return _eventIndex; }
  int AnimalDieIndex() const { return _animalDieIndex; }
  float TotalRotateAngle() const { return _totalRotateAngle; }
  float RotateFromBefore() const { return _rotateFromBefore; }
  bool IsDragging() const { return _isDrag; }
  bool IsSetUp() const { return _setUp; }
  float Baseline() const { return _baseline; }
  const std::vector<HistoryAndEvent>& Events() const { return _historyAndEventsLst; }
  const std::vector<int>& Budgets() const { return _hightLightEventRotate; }
  const std::vector<ChaoDai>& Dynasties() const { return _chaoDaiLst; }
  const std::vector<Population>& PopulationRecords() const { return _populationLst; }
  const std::vector<engine::Ref<engine::GameObject>>& DynastyLabels() const {
    return _chaoDaiTextLst;
  }
  // The first place of each event (null when it could not be made).
  const std::vector<HightLightEvent*>& FirstPlaces() const { return _hightLighEventLst; }
  const std::vector<HightLightEvent*>& ShownPlaces() const { return _eventShowLst; }
  engine::GameObject* MapPoint(std::u16string_view name) const;

  // MouseHandler: the pointer entering or pressing the wheel starts a drag; a release on it ends.
  void OnMouseEnter() override { _isDrag = true; }
  void OnMouseDown() override { _isDrag = true; }
  void OnMouseUpAsButton() override { Release(); }

 protected:
  void Update() override;
  void FixedUpdate() override;

 private:
  void SetUp();
  ChinaHistory* View() const;
  void Log(const std::u16string& line) const;
  int Budget(int e) const;
  bool IsEvent(int e) const { return e >= 0 && e < static_cast<int>(_historyAndEventsLst.size()); }
  float ComputeBaseline() const;
  void RegisterMapPoints();
  void SetTimeLine(int e);
  void ShowDynastyLabel(const ChaoDai& dynasty, int a);
  void PoseAnimal(int e, float x, float y);
  void SetEventNameBackground(int e);
  void SetEventColours(int e);
  void UpdatePopulationAndName(int e);
  void UpdatePlaces(int e, float r, bool atSetUp);
  // Lights place `text` of event e as section k; null when there is no point to light it on.
  HightLightEvent* LightPlace(std::u16string_view text, int e, int k, bool routeMode);
  void SwitchShownPlaces(int e, int k);
  void ShowByWayOfRoute(int e, int k);
  void ShowPlace(HightLightEvent& place, int idiomIndex);
  void HidePlace(HightLightEvent& place);
  HightLightEvent* FirstPlaceOf(int e) const;
  void EventStep(float c);
  void TurnWheel(float degrees);
  void SetParticleSpeed(float angle);

  bool _setUp = false;
  bool _canTurn = false;
  engine::Ref<engine::GameObject> _canvas;
  bool _isDrag = false;
  int _eventIndex = 0;
  float _totalRotateAngle = 0;
  float _rotateFromBefore = 0;
  engine::Vec2 _beforeFingerPos;
  int _animalDieIndex = 0;
  int _preEventIndex = 0;
  bool _morePlaceEvent = false;
  bool _walkEnded = false;
  // The section the shown places were last switched to, and the route shown over it
  // (event * kMaxPlaces + section; -1 none).
  int _shownKey = -1;
  int _routeKey = -1;
  float _baseline = -510;
  std::vector<std::array<bool, kMaxPlaces>> _isEventHappen;
  std::vector<bool> _placesDropped;  // an event whose places past the table's columns were logged
  std::vector<int> _hightLightEventRotate;
  std::vector<HistoryAndEvent> _historyAndEventsLst;
  std::vector<ChaoDai> _chaoDaiLst;
  std::vector<Population> _populationLst;
  std::vector<HightLightEvent*> _hightLighEventLst;
  std::vector<HightLightEvent*> _eventShowLst;
  std::vector<engine::Ref<engine::GameObject>> _chaoDaiTextLst;
  std::vector<std::pair<std::u16string, engine::Ref<engine::GameObject>>> _chinaMapDict;
  std::vector<std::unique_ptr<HightLightEvent>> _placeStore;
};

}  // namespace zuvo
