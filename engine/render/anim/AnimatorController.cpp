/*
 * Parses a state machine from JSON into parameters, states and transitions that refer to one
 * another by index. Parsing runs in dependency order: parameters, states, the default state, then
 * transitions, so each name is resolved against a list that is already complete. The first problem
 * ends parsing with a null result and a reason in `error`, and the half-built controller is
 * dropped. Clips given by path stay unloaded until ClipOf asks for them, so a bad path does not
 * make parsing fail. The trait functions at the end connect this to asset loading and to
 * controller fields in scene files.
 */
#include "engine/render/anim/AnimatorController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/render/anim/AnimationClip.h"

namespace engine {

// Linear search for an exact match, -1 if there is none. AddParameter accepts duplicate names, and
// then the earliest one wins.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return int(i);
  return -1;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return int(i);
  return -1;
}

// Any index outside the list, including -1, gives null. Although const, this fills in the mutable
// state list, so the loaded clip is kept for everyone using this controller.
std::shared_ptr<AnimationClip> AnimatorController::ClipOf(int state) const {
  if (state < 0 || state >= int(states_.size())) return nullptr;
  State& s = states_[state];
  // Without a current engine the path is kept, so a later call can still load the clip. A failed
  // load clears the path, which stops later calls from asking the loader again.
  if (!s.clip && !s.clipPath.empty() && Engine::HasCurrent()) {
    s.clip = Engine::Current().Assets().Load<AnimationClip>(s.clipPath);
    // A missing clip is logged once by the loader; the state then plays nothing.
    if (!s.clip) s.clipPath.clear();
  }
  return s.clip;
}

// The returned index is what Condition::parameter and State::speedParameter hold. The default
// value stays 0 or false.
int AnimatorController::AddParameter(std::string name, ParameterType type) {
  parameters_.push_back({std::move(name), type});
  return int(parameters_.size()) - 1;
}

int AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip,
                                 float speed) {
  State s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  s.speed = speed;
  states_.push_back(std::move(s));
  return int(states_.size()) - 1;
}

namespace {

// An absent key counts as success and leaves `out` alone, so the default in the struct stands. A
// key that is present must hold a number; null is refused.
bool ReadNumber(const nlohmann::json& j, const char* key, float& out, std::string& error,
                const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  // Finiteness is tested after narrowing to float: 1e300 is a valid JSON number but becomes
  // infinite as a float, so it is refused too.
  if (!it->is_number() || !std::isfinite(it->get<float>())) {
    error = where + ": \"" + key + "\" must be a number";
    return false;
  }
  out = it->get<float>();
  return true;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                 std::string& error) {
  using Type = ParameterType;
  if (!json.is_object()) {
    error = "a controller must be a JSON object";
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  if (auto it = json.find("parameters"); it != json.end()) {
    if (!it->is_array()) {
      error = "\"parameters\" must be an array";
      return nullptr;
    }
    for (const auto& pj : *it) {
      if (!pj.is_object() || !pj.contains("name") || !pj["name"].is_string()) {
        error = "a parameter needs a \"name\": " + pj.dump();
        return nullptr;
      }
      Parameter p;
      p.name = pj["name"].get<std::string>();
      std::string type = pj.value("type", std::string("float"));
      if (type == "float") {
        p.type = Type::Float;
        if (!ReadNumber(pj, "default", p.defaultFloat, error, "parameter " + p.name))
          return nullptr;
      } else if (type == "bool") {
        p.type = Type::Bool;
        p.defaultBool = pj.value("default", false);
      } else if (type == "trigger") {
        p.type = Type::Trigger;
      } else {
        error = "parameter " + p.name + ": unknown type \"" + type + "\"";
        return nullptr;
      }
      // Tested before the push, so only earlier entries can match. Names must be unique because
      // states and conditions find parameters by name.
      if (c->FindParameter(p.name) >= 0) {
        error = "parameter " + p.name + " is listed twice";
        return nullptr;
      }
      c->parameters_.push_back(std::move(p));
    }
  }
  auto states = json.find("states");
  if (states == json.end() || !states->is_array() || states->empty()) {
    error = "\"states\" must list at least one state";
    return nullptr;
  }
  for (const auto& sj : *states) {
    if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string()) {
      error = "a state needs a \"name\": " + sj.dump();
      return nullptr;
    }
    State s;
    s.name = sj["name"].get<std::string>();
    // Transitions use "*" in "from" for any state, so a state with that name could not be told
    // apart there.
    if (s.name == "*") {
      error = "\"*\" (any state) cannot name a state";
      return nullptr;
    }
    if (c->FindState(s.name) >= 0) {
      error = "state " + s.name + " is listed twice";
      return nullptr;
    }
    // Null means the same as no clip. A string is only stored as a path, while any other value is
    // parsed here as an inline clip, whose failure fails the whole controller.
    if (auto clip = sj.find("clip"); clip != sj.end() && !clip->is_null()) {
      if (clip->is_string()) {
        s.clipPath = clip->get<std::string>();
      } else {
        std::string clipError;
        s.clip = AnimationClip::FromJson(*clip, clipError);
        if (!s.clip) {
          error = "state " + s.name + ": " + clipError;
          return nullptr;
        }
        if (s.clip->ClipName().empty()) s.clip->SetClipName(s.name);
      }
    }
    if (!ReadNumber(sj, "speed", s.speed, error, "state " + s.name)) return nullptr;
    if (auto sp = sj.find("speedParameter"); sp != sj.end()) {
      // A value that is not a string becomes -1 and shares the error below. The test for a
      // negative index must come first, as it guards the lookup into the parameter list.
      s.speedParameter = sp->is_string() ? c->FindParameter(sp->get<std::string>()) : -1;
      if (s.speedParameter < 0 || c->parameters_[s.speedParameter].type != Type::Float) {
        error = "state " + s.name + ": \"speedParameter\" must name a float parameter";
        return nullptr;
      }
    }
    c->states_.push_back(std::move(s));
  }
  // Without this key the default stays index 0, the first state listed, which exists because an
  // empty list was refused above.
  if (auto it = json.find("defaultState"); it != json.end()) {
    c->defaultState_ = it->is_string() ? c->FindState(it->get<std::string>()) : -1;
    if (c->defaultState_ < 0) {
      error = "\"defaultState\" names no state: " + it->dump();
      return nullptr;
    }
  }
  if (auto it = json.find("transitions"); it != json.end()) {
    if (!it->is_array()) {
      error = "\"transitions\" must be an array";
      return nullptr;
    }
    for (const auto& tj : *it) {
      if (!tj.is_object()) {
        error = "a transition must be an object: " + tj.dump();
        return nullptr;
      }
      Transition t;
      std::string from = tj.value("from", std::string()), to = tj.value("to", std::string());
      std::string where = "transition " + from + " -> " + to;
      t.from = from == "*" ? kAnyState : c->FindState(from);
      t.to = c->FindState(to);
      // kAnyState and a failed FindState are both -1, so `t.from` alone cannot tell "*" from a
      // misspelt name; the text has to be checked as well.
      if ((from != "*" && t.from < 0) || t.to < 0) {
        error = where + ": unknown state";
        return nullptr;
      }
      // The flag records that the key is present, since the default `exitTime` of 1 would
      // otherwise look like a real exit time. Negative values are raised to 0.
      if (tj.contains("exitTime")) {
        t.hasExitTime = true;
        if (!ReadNumber(tj, "exitTime", t.exitTime, error, where)) return nullptr;
        if (t.exitTime < 0) t.exitTime = 0;
      }
      if (!ReadNumber(tj, "offset", t.offset, error, where)) return nullptr;
      t.canTransitionToSelf = tj.value("canTransitionToSelf", false);
      if (auto conds = tj.find("conditions"); conds != tj.end()) {
        if (!conds->is_array()) {
          error = where + ": \"conditions\" must be an array";
          return nullptr;
        }
        for (const auto& cj : *conds) {
          Condition cond;
          std::string name = cj.is_object() ? cj.value("parameter", std::string()) : "";
          cond.parameter = c->FindParameter(name);
          if (cond.parameter < 0) {
            error = where + ": unknown parameter \"" + name + "\"";
            return nullptr;
          }
          Type type = c->parameters_[cond.parameter].type;
          // Bools and triggers default to "if". A float has no default: its empty mode matches no
          // branch and ends in the error. "ifNot" on a trigger is refused as well, since only
          // bools accept it.
          std::string mode = cj.value("mode", std::string(type == Type::Float ? "" : "if"));
          if (mode == "if" && type != Type::Float) {
            cond.mode = ConditionMode::If;
          } else if (mode == "ifNot" && type == Type::Bool) {
            cond.mode = ConditionMode::IfNot;
          } else if ((mode == "greater" || mode == "less") && type == Type::Float) {
            cond.mode = mode == "greater" ? ConditionMode::Greater : ConditionMode::Less;
            // An omitted threshold stays 0, so "greater" alone tests for a positive value.
            if (!ReadNumber(cj, "threshold", cond.threshold, error, where)) return nullptr;
          } else {
            error = where + ": mode \"" + mode + "\" does not fit parameter " + name;
            return nullptr;
          }
          t.conditions.push_back(cond);
        }
      }
      // With neither, nothing would hold the transition back. AddTransition makes no such check
      // for controllers built in code.
      if (!t.hasExitTime && t.conditions.empty()) {
        error = where + ": a transition needs conditions, an exit time or both";
        return nullptr;
      }
      c->transitions_.push_back(std::move(t));
    }
  }
  return c;
}

std::shared_ptr<AnimatorController> AssetTraits<AnimatorController>::Load(
    const std::filesystem::path& file, std::string& error) {
  nlohmann::json json;
  if (!ReadJsonFile(file, json, error)) return nullptr;
  return AnimatorController::FromJson(json, error);
}

// False is returned only for JSON of the wrong type. Null, an empty path and a controller that
// fails to load all return true with `out` empty.
bool FieldTraits<std::shared_ptr<AnimatorController>>::Read(
    const nlohmann::json& j, std::shared_ptr<AnimatorController>& out, RefContext&) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return false;
  std::string path = j.get<std::string>();
  // A missing or broken controller is logged by the loader and leaves none.
  out = path.empty() || !Engine::HasCurrent()
            ? nullptr
            : Engine::Current().Assets().Load<AnimatorController>(path);
  return true;
}

// A controller without a path, such as one built in code, is written as null and so reads back as
// none.
nlohmann::json FieldTraits<std::shared_ptr<AnimatorController>>::Write(
    const std::shared_ptr<AnimatorController>& v) {
  return v && !v->Path().empty() ? nlohmann::json(v->Path()) : nlohmann::json();
}

}  // namespace engine
