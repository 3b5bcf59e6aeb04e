#pragma once
// The road's weather: its children are the six weather scenes in the order of EnumWeather; one
// shows at a time. It starts with the weather stored under "天气_int", moves on to the next one
// every `_intervalSeconds` (30 s of game time) and on a press of W, and stores each new one.
// A stored value outside 0..5 reads as Sunny (logged).
//
// Lifecycle: Start reads the stored weather, shows it and starts the cycle, a task on this
// component (it stops with it). Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Task.h"

namespace zuvo {

class WeatherController : public engine::Component {
 public:
  enum class EnumWeather { Sunny = 0, CalmWind, StrongWind, LightRain, ModerateRain, HeavyRain };
  static constexpr int kWeatherCount = 6;

  EnumWeather _currentWeather = EnumWeather::Sunny;
  float _intervalSeconds = 30;

  static void Describe(engine::FieldList<WeatherController>& f);
  static void Register();

  // The next weather (HeavyRain goes back to Sunny): shown and stored.
  void ChangeWeather();
  // Child `index` active, every other child inactive; an index beyond the children shows none.
  void DisplayWeatherPrefab(int index);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Task Cycle();
};

}  // namespace zuvo
