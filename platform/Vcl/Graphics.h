// Colours and fonts as the layout and the handlers name them.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vcl {

// A colour: 0x00BBGGRR for a fixed colour, or a system colour that follows the colour scheme.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clInfoBk = clSystemColor | 24;

// The colour's value on this screen; system colours come from the application's palette. Grey
// text is a grey that white text and the button face both stand out against, at a contrast of
// 3 : 1 at least: the palette's disabled text, else its placeholder text laid over the button
// face, else the mid grey (128, 128, 128) of the desktop the layout was made on.
QColor ColorToQColor(TColor color);

// The system's family for a face name of the layout (UTF-8): the face that the application maps
// it to, else the name itself. Qt looks a family it does not know up through fontconfig's
// fallback search, once for each script a text holds, before it tries the mapped face; that
// search costs more than loading the face.
QString QtFamily(std::string_view name);

// Logical resolution the layout is made for.
inline constexpr int PixelsPerInch = 96;

// A control's font. `Height` is the character height in pixels, negative as the layout writes it
// (no internal leading); `Size` is minus the height in points at PixelsPerInch, so a size below
// zero gives a height above it.
class TFont {
 public:
  TFont(std::string name, int height, TColor color)
      : name_(std::move(name)), height_(height), color_(color) {}

  const std::string& Name() const { return name_; }  // face name, UTF-8
  int Height() const { return height_; }
  TColor Color() const { return color_; }
  int Size() const;

  void SetColor(TColor color);
  void SetHeight(int height);
  // Sets the height to -(size * PixelsPerInch / 72), rounded; computed without overflow.
  void SetSize(int size);

  // The face at the given height, clamped to what can be drawn.
  QFont ToQFont() const;

  // Called after every change.
  std::function<void()> OnChange;

 private:
  void Changed();

  std::string name_;
  int height_;
  TColor color_;
};

}  // namespace vcl
