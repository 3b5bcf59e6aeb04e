#pragma once
// The set-up the screens' benches start from: an in-memory preferences store, the content pack,
// virtual audio, the render types, the bench's own component `types`, a null display of the
// bench's size, the desktop device and the facade's hooks. Stop undoes what outlives the engine.
#include <functional>
#include <memory>

#include "core/DialogueBox.h"
#include "core/HZuvo.h"
#include "diagnostics/DiagnosticsHooks.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/render/DesktopDeviceServices.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "services/ServicesHooks.h"
#include "sync/SyncHooks.h"

namespace zuvobench {

inline void StartBaseWorld(engine::Engine& engine, engine::Preferences& store, int width,
                               int height, const std::function<void()>& types = {}) {
  engine::Log::SetEchoToStdout(false);
  engine::Preferences::SetApp(&store);
  engine.Assets().SetRoot(ZUVO_CONTENT_DIR);
  engine.Scenes().RegisterScenesInContent();
  engine::AudioSystem::Install(engine, engine::AudioBackend::Virtual);
  engine::AudioSystem::RegisterComponents();
  engine::RegisterRenderTypes();
  engine::ComponentType::Register<zuvo::DialogueBox>("DialogueBox");
  if (types) types();
  engine::DisplayOptions display;
  display.mode = engine::DisplayMode::Null;
  display.width = width;
  display.height = height;
  engine::Display::Install(engine, display);
  engine::DeviceServices::Install(std::make_unique<engine::DesktopDeviceServices>());
  zuvo::HZuvo::InstallContentSeams();
  zuvo::HZuvo::InstallPrefsHooks();
  zuvo::InstallSyncHooks();
  zuvo::InstallServicesHooks();
  zuvo::InstallDiagnosticsHooks();
}

inline void StopBaseWorld() {
  engine::Display::Uninstall();
  engine::DeviceServices::Install(nullptr);
  engine::Preferences::SetApp(nullptr);
}

}  // namespace zuvobench
