/*
 * Turns clip JSON into sorted tracks and events, and samples them by time. FromJson checks each
 * part as it reads it and returns null with a reason at the first fault, so a half-read clip never
 * gets out. Curve::Evaluate and SpriteTrack::FrameAt search by bisection and therefore rely on the
 * sorting done here; tracks filled in by code must be sorted too. Load adds a name taken from the
 * file when the JSON gives none.
 */
#include "engine/render/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

float AnimationClip::Curve::Evaluate(float t) const {
  size_t n = times.size();
  if (n == 0) return 0;
  // The two end checks leave t strictly inside the keys, so i - 1 and i below are both valid.
  if (t <= times.front()) return values.front();
  if (t >= times.back()) return values.back();
  // This is the first key later than t, so of several keys at one time the last wins from that
  // time on. Keys (0, 0), (1, 10), (1, 20), (2, 20) give 5 at 0.5 and jump to 20 at 1.
  size_t i = std::upper_bound(times.begin(), times.end(), t) - times.begin();  // 1..n-1
  if (stepped) return values[i - 1];
  float t0 = times[i - 1], t1 = times[i];
  float f = t1 > t0 ? (t - t0) / (t1 - t0) : 1;
  return values[i - 1] + (values[i] - values[i - 1]) * f;
}

int AnimationClip::SpriteTrack::FrameAt(float t) const {
  // With times 0.5 and 1, t = 0.2 gives -1, 0.7 gives 0 and 1 gives 1. A track without keys gives
  // -1.
  auto it = std::upper_bound(times.begin(), times.end(), t);
  return int(it - times.begin()) - 1;
}

// Takes the latest of all last keys and events, so keys up to 1.5 and an event at 2 give a length
// of 2. Only the back of each track is read, which holds the latest key only when the track is
// sorted. A clip with nothing in it gets length 0.
void AnimationClip::FitLength() {
  float end = 0;
  for (auto& tr : floatTracks)
    if (!tr.curve.times.empty()) end = std::max(end, tr.curve.times.back());
  for (auto& tr : spriteTracks)
    if (!tr.times.empty()) end = std::max(end, tr.times.back());
  for (auto& e : events) end = std::max(end, e.time);
  length_ = end;
}

namespace {

// The default decides whether the field may be left out: float tracks pass an empty one, so a
// missing field fails, while sprite tracks fall back to "sprite".
bool ReadTarget(const nlohmann::json& j, AnimationClip::Target& t, const char* defaultField,
                std::string& error) {
  t.path = j.value("path", std::string());
  t.component = j.value("component", std::string());
  t.field = j.value("field", std::string(defaultField));
  if (t.component.empty() || t.field.empty()) {
    error = "a track needs \"component\" and \"field\"";
    return false;
  }
  return true;
}

bool ReadTime(const nlohmann::json& j, float& out) {
  if (!j.is_number()) return false;
  out = j.get<float>();
  // A number too large for a float turns infinite and is refused here, as is a negative one.
  return std::isfinite(out) && out >= 0;
}

// Sorts the parallel arrays by time, keeping the file's order among equal times.
template <class V>
void SortByTime(std::vector<float>& times, std::vector<V>& values) {
  // Sorting indices instead of the times lets both arrays be rebuilt in the same order, so each
  // value stays with its time.
  std::vector<size_t> order(times.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return times[a] < times[b]; });
  std::vector<float> t;
  std::vector<V> v;
  for (size_t i : order) t.push_back(times[i]), v.push_back(values[i]);
  times = std::move(t);
  values = std::move(v);
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json,
                                                       std::string& error) {
  if (!json.is_object()) {
    error = "a clip must be a JSON object";
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->name_ = json.value("name", std::string());
  if (auto it = json.find("loop"); it != json.end()) {
    if (!it->is_boolean()) {
      error = "\"loop\" must be true or false";
      return nullptr;
    }
    clip->loop_ = it->get<bool>();
  }
  if (auto it = json.find("tracks"); it != json.end()) {
    if (!it->is_array()) {
      error = "\"tracks\" must be an array";
      return nullptr;
    }
    for (const auto& tj : *it) {
      FloatTrack tr;
      if (!tj.is_object() || !ReadTarget(tj, tr.target, "", error)) {
        // ReadTarget runs only on an object and sets its own reason, so an error that is still
        // empty means the entry was not an object.
        if (error.empty()) error = "a track must be an object";
        return nullptr;
      }
      tr.curve.stepped = tj.value("stepped", false);
      auto keys = tj.find("keys");
      if (keys == tj.end() || !keys->is_array() || keys->empty()) {
        error = "track " + tr.target.field + " needs \"keys\": [[time, value], ...]";
        return nullptr;
      }
      for (const auto& k : *keys) {
        float t = 0;
        // The order of the tests matters: the size is known to be 2 before k[0] and k[1] are read.
        if (!k.is_array() || k.size() != 2 || !ReadTime(k[0], t) || !k[1].is_number() ||
            !std::isfinite(k[1].get<float>())) {
          error =
              "track " + tr.target.field + ": a key must be [time >= 0, number], not " + k.dump();
          return nullptr;
        }
        tr.curve.times.push_back(t);
        tr.curve.values.push_back(k[1].get<float>());
      }
      SortByTime(tr.curve.times, tr.curve.values);
      clip->floatTracks.push_back(std::move(tr));
    }
  }
  if (auto it = json.find("sprites"); it != json.end()) {
    if (!it->is_array()) {
      error = "\"sprites\" must be an array";
      return nullptr;
    }
    for (const auto& tj : *it) {
      SpriteTrack tr;
      if (!tj.is_object() || !ReadTarget(tj, tr.target, "sprite", error)) {
        if (error.empty()) error = "a sprite track must be an object";
        return nullptr;
      }
      auto keys = tj.find("keys");
      if (keys == tj.end() || !keys->is_array() || keys->empty()) {
        error = "a sprite track needs \"keys\": [[time, sprite], ...]";
        return nullptr;
      }
      for (const auto& k : *keys) {
        float t = 0;
        if (!k.is_array() || k.size() != 2 || !ReadTime(k[0], t) || !k[1].is_string()) {
          error = "a sprite key must be [time >= 0, \"sprite\"], not " + k.dump();
          return nullptr;
        }
        tr.times.push_back(t);
        tr.keys.push_back(k[1].get<std::string>());
      }
      SortByTime(tr.times, tr.keys);
      clip->spriteTracks.push_back(std::move(tr));
    }
  }
  if (auto it = json.find("events"); it != json.end()) {
    if (!it->is_array()) {
      error = "\"events\" must be an array";
      return nullptr;
    }
    for (const auto& ej : *it) {
      Event e;
      // A missing time becomes -1, which ReadTime refuses, so the time is required. The contains
      // test has to come before ej["function"], because indexing a const object by an absent key
      // is not allowed.
      if (!ej.is_object() || !ReadTime(ej.value("time", nlohmann::json(-1)), e.time) ||
          !ej.contains("function") || !ej["function"].is_string()) {
        error = "an event needs \"time\" >= 0 and \"function\", not " + ej.dump();
        return nullptr;
      }
      e.function = ej["function"].get<std::string>();
      if (auto a = ej.find("argument"); a != ej.end()) {
        if (!a->is_number() && !a->is_string() && !a->is_boolean()) {
          error = "event " + e.function + ": the argument must be a number or a text";
          return nullptr;
        }
        // Without an argument the field stays JSON null, which the Animator passes on as no
        // argument.
        e.argument = *a;
      }
      clip->events.push_back(std::move(e));
    }
    // Events at the same time keep the file's order, which is also the order they fire in.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
  }
  if (auto it = json.find("length"); it != json.end()) {
    float len = 0;
    if (!ReadTime(*it, len)) {
      error = "\"length\" must be a number >= 0";
      return nullptr;
    }
    // A given length wins even over later keys. With length 1 and a key at 2, the Animator never
    // samples past 1, so that key only shapes the slope towards it.
    clip->length_ = len;
  } else {
    clip->FitLength();
  }
  return clip;
}

std::shared_ptr<AnimationClip> AssetTraits<AnimationClip>::Load(const std::filesystem::path& file,
                                                                std::string& error) {
  nlohmann::json json;
  if (!ReadJsonFile(file, json, error)) return nullptr;
  auto clip = AnimationClip::FromJson(json, error);
  // A name in the JSON wins. Otherwise "walk.anim.json" becomes "walk"; the whole ending is cut by
  // hand because a path's stem would leave "walk.anim".
  if (clip && clip->ClipName().empty()) {
    std::string name = file.filename().string();
    const std::string ext = ".anim.json";
    if (name.size() > ext.size() && name.ends_with(ext)) name.resize(name.size() - ext.size());
    clip->SetClipName(name);
  }
  return clip;
}

}  // namespace engine
