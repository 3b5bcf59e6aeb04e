#pragma once
// The wiki maps (世界地理, 中国地理): a map object whose children named "N-名称" are its regions
// (a sprite and a polygon collider each), its label "printName" (second child: a world text with
// a sliced background sprite as child), its close button "btn关闭" and, on 中国地理, the hit
// target (JerryHit).
//
// MapWiKiParent: collects the regions when it wakes and draws one for the target; on its first
// update gives every region a MapWiKiChild and binds the close button. Disabling it whitens the
// region coloured last (none: nothing) and hides the label.
// MapWiKiChild: a region, inclusive so one held finger slid over the map picks every region it
// enters; a pick whitens the region coloured before, colours this one (ALL_MAP_WIKI_COLORS by
// the number before "-"), shows its name up-left of the finger on a background 0.7 (0.56 from 4
// characters) per character wide and plays the next note of the rising scale (sounds 7/0-13).
//
// Lifetime: regions and label are held by Ref; a destroyed region is skipped. EndOfGame is a task
// of the map; CloseMap and EndOfGame destroy the map's parent (the game container). Main thread
// only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "services/OnEverybody.h"

namespace zuvo {

class MapWiKiParent : public engine::Component {
 public:
  static constexpr int kNoteGroup = 7;
  static constexpr int kNotes = 14;

  std::vector<engine::Ref<engine::GameObject>> listOfProvinces;
  engine::Ref<engine::GameObject> RandomProvince;
  engine::Ref<engine::GameObject> LastColoredProvince;
  int _clickTimes = 0;

  static void Describe(engine::FieldList<MapWiKiParent>&) {}
  static void Register();

  // The colour entry of a region name: |number before "-"| mod 12; 0 when unreadable.
  static int ColorIndexOf(std::u16string_view regionName);
  // The region name after "-", trimmed.
  static std::u16string PrintedNameOf(std::u16string_view regionName);

  void OpenOrCloaseProvincesCollider(bool on);
  // Starts EndOfGame as a task of this map.
  void StartEndOfGame();
  engine::Task EndOfGame();
  void CloseMap();
  // A random region still in the list (null when none is left), kept in RandomProvince.
  engine::GameObject* GetRandomChild();
  void RemoveRandomChild();
  void SetWhiteForLastColoredProvince();
  int GetClickTimes();
  std::u16string GetNameArrayOfAllChildren() const;
  // The label "printName" (null when the map has none).
  engine::GameObject* PrintName() const;
  // The regions still alive.
  std::vector<engine::GameObject*> Provinces() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void CollectProvinces();
};

class MapWiKiChild : public OnEverybody {
 public:
  static constexpr std::u16string_view printNameOnScene = u"printName";
  engine::Ref<MapWiKiParent> myParent;

  static void Describe(engine::FieldList<MapWiKiChild>& f) { DescribeEverybody(f); }
  static void Register();

  // Whitens the map's region coloured before and colours `region` (its name on the label at
  // the finger); with `withNote` the next note plays.
  static void ColorMyselfAndWhiteOther(engine::GameObject* region, bool withNote);
  // The label background's width for a name: 0.7 a character under 4 characters, else 0.56.
  static float LabelWidthFor(std::u16string_view name);

  void OnPickMe() override;

 protected:
  void Awake() override;
};

// A year's event on the history wheel; no caller.
class EventTemplate : public engine::Component {
 public:
  int _year = 0;
  engine::Vec3 _currentPos;
  static void Describe(engine::FieldList<EventTemplate>& f);
  static void Register();
  void InitYearData(int year) { _year = year; }
};

}  // namespace zuvo
