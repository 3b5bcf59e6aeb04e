#pragma once
// Shared set-up for render and UI tests: a fresh engine, the reference screen, a canvas helper.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/input/EventSystem.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/CanvasScaler.h"
#include "engine/render/ui/RectTransform.h"

namespace rendertest {

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoToStdout(false);
    engine::Screen::Reset();
    engine::RegisterRenderTypes();
    engine::Input::Reset();
    engine::EventSystem::Shared().Reset();
    engine::SortingLayers::Set({"Background", "Default", "Popup"});
  }
  void TearDown() override {
    engine::Display::Uninstall();
    engine::Input::Reset();
    engine::EventSystem::Shared().Reset();
  }

  // An overlay canvas scaled from the 2208 by 1242 reference, matching width.
  engine::GameObject* MakeCanvas(std::u16string name = u"Canvas") {
    auto* g = engine::GameObject::Create(name);
    g->SetTag(u"Canvas");
    g->AddComponent<engine::RectTransform>();
    g->AddComponent<engine::CanvasScaler>();
    g->AddComponent<engine::Canvas>();
    return g;
  }

  // A UI element with both anchors at `anchor`, placed at `pos` with `size`.
  static engine::RectTransform* MakeRect(std::u16string name, engine::GameObject* parent,
                                         engine::Vec2 pos, engine::Vec2 size,
                                         engine::Vec2 anchor = {0.5f, 0.5f}) {
    auto* g = engine::GameObject::Create(std::move(name), parent);
    auto* rt = g->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }

  engine::Engine engine;
};

}  // namespace rendertest
