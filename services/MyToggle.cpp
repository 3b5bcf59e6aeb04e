/*
 * Registers the toggle's fields by name: the selectable ones first, then those inherited from the
 * engine's toggle, then its own three.
 */
#include "services/MyToggle.h"

#include "engine/render/ui/ToggleGroup.h"

namespace zuvo {

void MyToggle::Describe(engine::FieldList<MyToggle>& f) {
  DescribeSelectable(f);
  // A pointer to an inherited member has the base class in its type, so each is cast to fit a list
  // of MyToggle fields.
  f.Field("isOn", static_cast<bool MyToggle::*>(&engine::Toggle::isOn))
      .Field("graphic",
             static_cast<engine::Ref<engine::Graphic> MyToggle::*>(&engine::Toggle::graphic))
      .Field("group",
             static_cast<engine::Ref<engine::ToggleGroup> MyToggle::*>(&engine::Toggle::group))
      .Field("toggleTransition", static_cast<engine::Toggle::ToggleTransition MyToggle::*>(
                                     &engine::Toggle::toggleTransition))
      .Field("onValueChanged",
             static_cast<engine::UiEvent<bool> MyToggle::*>(&engine::Toggle::onValueChanged))
      .Field("alias", &MyToggle::alias)
      .Field("myContent", &MyToggle::myContent)
      .Field("highlightedColor", &MyToggle::highlightedColor);
}

}  // namespace zuvo
