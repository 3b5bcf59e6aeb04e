#pragma once
// One animation: float tracks on described fields of components (by child path), sprite-frame
// tracks and events, over `Length()` seconds, looping or not. A content asset
// ("NAME.anim.json", see docs/animation.md) or made in code (tests). It holds no per-object state:
// the Animator binds its tracks to the objects it drives. Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"

namespace engine {

class Sprite;

class AnimationClip : public Asset {
 public:
  // Piecewise linear over keys sorted by time (or held until the next key when `stepped`); before
  // the first key the first value, after the last the last.
  struct Curve {
    std::vector<float> times;
    std::vector<float> values;
    bool stepped = false;
    float Evaluate(float t) const;
  };
  // What a track drives: the object at `path` below the animated one ("" is itself), its
  // component of type `component` ("Transform" and "GameObject" name the object itself) and the
  // described field `field` ("color.a", "localPosition.x", "active", "sortingOrder").
  struct Target {
    std::string path;
    std::string component;
    std::string field;
  };
  struct FloatTrack {
    Target target;
    Curve curve;
  };
  // Shows sprite `keys[i]` from `times[i]` until the next time (a "sprite" field).
  struct SpriteTrack {
    Target target;
    std::vector<float> times;
    std::vector<std::string> keys;
    // The frame shown at time t (-1 before the first).
    int FrameAt(float t) const;
  };
  // Calls method `function` on the animated object's components (engine::Methods) with
  // `argument` (none, a number or a text) when the clip's time passes `time`.
  struct Event {
    float time = 0;
    std::string function;
    nlohmann::json argument;
  };

  // Reads the JSON form; null with the reason in `error`.
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string& error);

  float Length() const { return length_; }
  bool Loop() const { return loop_; }
  void SetLength(float seconds) { length_ = seconds > 0 ? seconds : 0; }
  void SetLoop(bool loop) { loop_ = loop; }
  const std::string& ClipName() const { return name_; }
  void SetClipName(std::string name) { name_ = std::move(name); }

  std::vector<FloatTrack> floatTracks;
  std::vector<SpriteTrack> spriteTracks;
  std::vector<Event> events;  // sorted by time

  // Length from the last key or event when none was given.
  void FitLength();

 private:
  float length_ = 0;
  bool loop_ = false;
  std::string name_;
};

template <>
struct AssetTraits<AnimationClip> {
  static std::vector<std::string> Extensions() { return {".anim.json"}; }
  static std::shared_ptr<AnimationClip> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
