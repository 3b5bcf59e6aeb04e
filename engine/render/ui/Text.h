#pragma once
// A UI text: `text` (rich-text tags allowed, see RichText) in the font named `font` (see
// FontLibrary; empty for the default), laid out in the element's rectangle (see TextLayout) and
// drawn from a cached label bitmap rasterised at the pixel size it appears at on screen. The
// label is made again only when something that shows changes; a fade (alpha) never re-rasterises,
// and while the screen scale moves the label is drawn stretched from a nearby picture (see
// Populate), rasterised at its exact size again once the scale holds still.
// Untagged characters take `color`; tagged ones their tag's colour; the alpha of `color` fades
// both.
#include <memory>
#include <string>

#include "engine/render/text/LabelCache.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };

  std::u16string text;
  std::string font;
  float fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  float resizeTextMinSize = 10;
  float resizeTextMaxSize = 40;

  static void Describe(FieldList<Text>& f);
  void SetText(std::u16string t) { text = std::move(t); }

  // The settings the text is laid out with in a rectangle of `size` at `scale` pixels per unit.
  TextSettings Settings(Vec2 size, float scale) const;
  // Layout in the current rectangle in units (scale 1), without drawing.
  TextLayoutResult LayoutInRect() const;
  // The font size best fit chose at the last drawing (fontSize without best fit).
  float FontSizeUsed() const;
  // Pen advance of each UTF-16 unit of the text without tags, in units at fontSize.
  std::vector<float> CharacterAdvances() const;
  // The label drawn last and the pixels per unit it was made for (null before drawing).
  const Label* CurrentLabel() const { return label_.get(); }
  float LabelScale() const { return labelScale_; }
  // The scale a label whose screen scale is moving takes its picture at: the half octave
  // (2^(k/2)) at or above `scale`, so that moving labels meet few sizes and are drawn shrunk
  // (sharp), never enlarged.
  static float MotionScale(float scale);

  void Awake() override;
  void Populate(UiPainter& painter, const UiNode& node) override;
  float PreferredWidth() const override;
  float PreferredHeight() const override;

 protected:
  // The text's fields, for texts that extend it.
  template <class T>
  static void DescribeText(FieldList<T>& f) {
    DescribeGraphic(f);
    f.Field("text", static_cast<std::u16string T::*>(&Text::text));
    f.Field("font", static_cast<std::string T::*>(&Text::font));
    f.Field("fontSize", static_cast<float T::*>(&Text::fontSize));
    f.Field("fontStyle", static_cast<FontStyle T::*>(&Text::fontStyle));
    f.Field("lineSpacing", static_cast<float T::*>(&Text::lineSpacing));
    f.Field("richText", static_cast<bool T::*>(&Text::richText));
    f.Field("alignment", static_cast<TextAnchor T::*>(&Text::alignment));
    f.Field("horizontalOverflow", static_cast<HorizontalWrapMode T::*>(&Text::horizontalOverflow));
    f.Field("verticalOverflow", static_cast<VerticalWrapMode T::*>(&Text::verticalOverflow));
    f.Field("resizeTextForBestFit", static_cast<bool T::*>(&Text::resizeTextForBestFit));
    f.Field("resizeTextMinSize", static_cast<float T::*>(&Text::resizeTextMinSize));
    f.Field("resizeTextMaxSize", static_cast<float T::*>(&Text::resizeTextMaxSize));
  }
  // A text that moves its placed glyphs after the layout names the moves it makes with the
  // present values (the label cache keeps one label per name); empty: the layout as it is.
  virtual std::string LayoutKey() const { return {}; }
  // Glyph positions are in pixels (`scale` per unit) from the top left of the rectangle of
  // `size` units, y down.
  virtual void AfterLayout(TextLayoutResult& layout, Vec2 size, float scale) const {
    (void)layout, (void)size, (void)scale;
  }

 private:
  // A text of one colour is laid out white and tinted where it is drawn, so a change of colour
  // (a fade to grey, a burst's colours) lays nothing out. Colour tags, a text that moves its own
  // glyphs and a drop shadow (which draws the picture in its own colour) keep the colour in it.
  // `movesGlyphs`: the text has a layout key of its own.
  Color PictureColor(bool movesGlyphs) const;
  // The label drawn last is the one these fields make in a rectangle of `size` at `scale`, its
  // picture in `colour`.
  bool LabelFits(Vec2 size, float scale, Color colour) const;
  std::shared_ptr<const Label> label_;
  std::u16string labelText_;
  TextSettings labelSettings_;
  float labelScale_ = 0;
  float lastPopulateScale_ = -1;   // the screen scale of the last drawing; -1 before the first
  float lastTurn_[2] = {0, 0};     // the off-diagonal of the last drawing's screen transform
  std::string keyHead_, keyTail_;  // the label key around its scale, for labelSettings_
};

}  // namespace engine
