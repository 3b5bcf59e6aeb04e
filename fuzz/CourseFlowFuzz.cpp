// A lesson flow file read as the course reads it, then walked as the lesson does.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "pinyin/LessonFlow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::TheEngine();
  nlohmann::json json;
  std::string error;
  if (!engine::ParseJsonText(fuzzsupport::Bytes(data, size), json, error)) return 0;
  zuvo::pinyin::LessonFlow flow;
  if (!flow.ReadJson(json, error)) return 0;
  for (int i = 0; i < flow.GetCardCount(); ++i)
    (void)zuvo::pinyin::LessonFlow::GetCardLabel(flow.cards[i].get());
  (void)flow.GenerateFlowOutline();
  for (auto& g : flow.GetFlowOutlineGroups())
    (void)zuvo::pinyin::LessonFlow::FormatCardTypeGroup(g);
  return 0;
}
