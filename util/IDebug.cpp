/*
 * Sends the wrapper's log lines to engine::Log. The narrow overloads convert to UTF-16 and forward
 * to the wide ones, which go through Write, where the switch is checked, the stamp added and the
 * text turned into UTF-8. The context overload passes its description in the stack argument, so it
 * stays outside the stamped message.
 */
#include "util/IDebug.h"

#include "util/LocalClock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace zuvo::IDebug {

namespace {
void Write(engine::LogType type, std::u16string_view message, std::string_view stack = {}) {
  if (!Debug::isEnabled) return;
  engine::Log::Write(type, engine::ToUtf8(Debug::ApplyStyle(message)), stack);
}

std::string ContextName(const engine::Object* context) {
  // A null Life()->object is caught before the casts and name calls and reads the same as no
  // context.
  if (!context || !context->Life()->object) return "context: none";
  if (auto* g = dynamic_cast<const engine::GameObject*>(context))
    return "context: \"" + engine::ToUtf8(g->Name()) + "\"";
  if (auto* c = dynamic_cast<const engine::Component*>(context)) {
    std::string owner = c->gameObject() ? engine::ToUtf8(c->gameObject()->Name()) : "?";
    return "context: " + c->TypeName() + " on \"" + owner + "\"";
  }
  return "context: object #" + std::to_string(context->InstanceId());
}
}  // namespace

std::u16string Debug::ApplyStyle(std::u16string_view message) {
  std::u16string line = u"[" + LocalClock::NowText(u"HH:mm:ss") + u"] ";
  line += message;
  line += u'\n';
  return line;
}

void Debug::Log(std::u16string_view message) {
  Write(engine::LogType::Log, message);
}
void Debug::Log(std::string_view message) {
  Log(engine::ToUtf16(message));
}
void Debug::LogWarning(std::u16string_view message) {
  Write(engine::LogType::Warning, message);
}
void Debug::LogWarning(std::string_view message) {
  LogWarning(engine::ToUtf16(message));
}
void Debug::LogError(std::u16string_view message) {
  Write(engine::LogType::Error, message);
}
void Debug::LogError(std::string_view message) {
  LogError(engine::ToUtf16(message));
}
void Debug::LogError(std::u16string_view message, const engine::Object* context) {
  // Write checks the switch too; checking here first avoids building the context name for a line
  // that would be dropped.
  if (!isEnabled) return;
  Write(engine::LogType::Error, message, ContextName(context));
}

}  // namespace zuvo::IDebug
