/*
 * Runs the calls a scene file binds to an event and converts those calls to and from JSON.
 * InvokePersistent picks the arguments for each call and hands them to Methods by target and name.
 * Read, Write and Remap keep the two object references apart from the plain argument, which stays
 * as JSON.
 */
#include "engine/render/ui/UiEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void ReportListenerException(const char* what) {
  Log::Exception(std::string("[UiEvent] listener threw: ") + what, "UI event listener");
}

void InvokePersistent(const std::vector<PersistentCall>& calls, const EventValue& value) {
  // Copied: a call may change the widget that owns the list.
  std::vector<PersistentCall> copy = calls;
  for (const auto& c : copy) {
    CallArguments args;
    // These pointers reach into the copied list and the caller's value, so they hold only for the
    // length of the call.
    args.value = c.argument.is_null() ? nullptr : &c.argument;
    args.object = c.objectArgument.Get();
    args.dynamic = c.dynamic ? &value : nullptr;
    try {
      Methods::Invoke(c.target.Get(), c.method, args);
    } catch (const std::exception& e) {
      ReportListenerException(e.what());
    } catch (...) {
      ReportListenerException("unknown exception");
    }
  }
}

bool FieldTraits<PersistentCall>::Read(const nlohmann::json& j, PersistentCall& out,
                                       RefContext& ctx) {
  // The tests run in this order because reading a missing key from a const JSON object is
  // undefined. The method name is the one required entry.
  if (!j.is_object() || !j.contains("method") || !j["method"].is_string()) return false;
  out.method = j["method"].get<std::string>();
  if (j.contains("target") && !FieldTraits<Ref<Object>>::Read(j["target"], out.target, ctx))
    return false;
  out.dynamic = j.value("dynamic", false);
  if (j.contains("argument")) {
    const auto& a = j["argument"];
    // An object with a "ref" key names another object; other values are kept as they are, to be
    // handed over when the call runs.
    if (a.is_object() && a.contains("ref"))
      return FieldTraits<Ref<Object>>::Read(a, out.objectArgument, ctx);
    out.argument = a;
  }
  return true;
}

nlohmann::json FieldTraits<PersistentCall>::Write(const PersistentCall& v) {
  nlohmann::json j = {{"method", v.method}, {"target", FieldTraits<Ref<Object>>::Write(v.target)}};
  // An object reference wins over a plain argument, since both share one key in the file.
  if (v.objectArgument.IsSet())
    j["argument"] = FieldTraits<Ref<Object>>::Write(v.objectArgument);
  else if (!v.argument.is_null())
    j["argument"] = v.argument;
  // Written only when true, as Read takes a missing entry as false.
  if (v.dynamic) j["dynamic"] = true;
  return j;
}

void FieldTraits<PersistentCall>::Remap(PersistentCall& v, RefContext& ctx) {
  FieldTraits<Ref<Object>>::Remap(v.target, ctx);
  FieldTraits<Ref<Object>>::Remap(v.objectArgument, ctx);
}

}  // namespace engine
