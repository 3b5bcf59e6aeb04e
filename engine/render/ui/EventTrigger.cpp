/*
 * Stores callbacks by event kind, runs the matching ones, and reads and writes the entries as
 * JSON. Handlers in the header pass their kind to Run, which goes through the list from the front.
 */
#include "engine/render/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Describe(FieldList<EventTrigger>& f) {
  f.Field("triggers", &EventTrigger::triggers);
}

// Adds a separate entry even when the kind is already listed, so earlier listeners stay and run
// first.
void EventTrigger::AddListener(EventType type, std::function<void(PointerEventData&)> fn) {
  Entry& e = triggers.emplace_back();
  e.eventID = type;
  e.callback.AddListener(std::move(fn));
}

void EventTrigger::Run(EventType type, PointerEventData& e) {
  // By index: a callback may add entries.
  for (size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i].eventID == type) triggers[i].callback.Invoke(e);
}

bool FieldTraits<EventTrigger::Entry>::Read(const nlohmann::json& j, EventTrigger::Entry& out,
                                            RefContext& ctx) {
  if (!j.is_object() || !j.contains("eventID") || !j["eventID"].is_number_integer()) return false;
  int id = j["eventID"].get<int>();
  // The range check relies on Cancel being the last kind: 16 is accepted, 17 and -1 are refused
  // before the cast.
  if (id < 0 || id > int(EventTrigger::EventType::Cancel)) return false;
  out.eventID = EventTrigger::EventType(id);
  // The callback is optional; without it the entry is still valid and out.callback is left as it
  // was.
  if (j.contains("callback"))
    return FieldTraits<UiEvent<PointerEventData&>>::Read(j["callback"], out.callback, ctx);
  return true;
}

nlohmann::json FieldTraits<EventTrigger::Entry>::Write(const EventTrigger::Entry& v) {
  return {{"eventID", int(v.eventID)},
          {"callback", FieldTraits<UiEvent<PointerEventData&>>::Write(v.callback)}};
}

void FieldTraits<EventTrigger::Entry>::Remap(EventTrigger::Entry& v, RefContext& ctx) {
  FieldTraits<UiEvent<PointerEventData&>>::Remap(v.callback, ctx);
}

}  // namespace engine
