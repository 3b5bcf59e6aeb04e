/*
 * Shows one child scene at a time and steps through them in a ring. The timer task and the W key
 * both go through ChangeWeather, which updates the current weather, the visible child and the
 * stored value together. A key press does not restart the timer, so a timed change may follow soon
 * after it.
 */
#include "study/WeatherController.h"

#include <string>
#include <vector>

#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Methods.h"

namespace zuvo {

using Weather = WeatherController::EnumWeather;

void WeatherController::Describe(engine::FieldList<WeatherController>& f) {
  f.Field("_intervalSeconds", &WeatherController::_intervalSeconds);
}

void WeatherController::Register() {
  engine::ComponentType::Register<WeatherController>("WeatherController");
  engine::Methods::Register<WeatherController>("ChangeWeather", &WeatherController::ChangeWeather);
}

void WeatherController::Start() {
  const int stored = HPrefs::Me().WeatherNow();
  // The range check must come before the cast, since the value later serves as a child index. The
  // fallback is not written back; the store changes at the next ChangeWeather.
  if (stored < 0 || stored >= kWeatherCount) {
    engine::Log::Warning("[WeatherController] stored weather " + std::to_string(stored) +
                         " is none of 0..5: Sunny");
    _currentWeather = Weather::Sunny;
  } else {
    _currentWeather = static_cast<Weather>(stored);
  }
  DisplayWeatherPrefab(static_cast<int>(_currentWeather));
  StartCoroutine(Cycle(), "WeatherCycle");
}

void WeatherController::Update() {
  if (engine::Input::GetKeyDown(engine::Key::W)) ChangeWeather();
}

engine::Task WeatherController::Cycle() {
  while (true) {
    // The interval is read anew on each pass, so a changed value counts from the next wait on.
    co_await engine::Seconds(_intervalSeconds);
    ChangeWeather();
  }
}

void WeatherController::ChangeWeather() {
  // The remainder closes the ring: from 5, (5 + 1) % 6 gives 0.
  const int next = (static_cast<int>(_currentWeather) + 1) % kWeatherCount;
  _currentWeather = static_cast<Weather>(next);
  DisplayWeatherPrefab(next);
  HPrefs::Me().SetWeatherNow(next);
}

void WeatherController::DisplayWeatherPrefab(int index) {
  // The children are listed first, so the live child list is not being walked while SetActive
  // runs.
  std::vector<engine::GameObject*> scenes;
  for (const auto& child : gameObject()->Children()) scenes.push_back(child.get());
  for (int i = 0; i < static_cast<int>(scenes.size()); ++i) scenes[i]->SetActive(i == index);
}

}  // namespace zuvo
