#include "Vcl/Graphics.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vcl {

namespace {

// Pixel sizes beyond this only cost memory in the glyph cache; a character this tall already
// fills any screen.
constexpr int MaxDrawnPixelSize = 2184;  // 1638 points, the largest size a rich edit draws

}  // namespace

QColor ColorToQColor(TColor color) {
  if ((color & clSystemColor) == 0) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  }
  const QPalette palette = QApplication::palette();
  switch (color) {
    case clWindow:
      return palette.color(QPalette::Active, QPalette::Base);
    case clWindowText:
      return palette.color(QPalette::Active, QPalette::Text);
    case clBtnFace:
      return palette.color(QPalette::Active, QPalette::Button);
    case clGrayText:
      return palette.color(QPalette::Disabled, QPalette::WindowText);
    case clInfoBk:
      return palette.color(QPalette::Active, QPalette::ToolTipBase);
    default:
      return palette.color(QPalette::Active, QPalette::WindowText);
  }
}

int TFont::Size() const {
  // Round half away from zero, in 64 bits; the sign is the height's, turned round.
  const long long magnitude =
      (std::llabs(static_cast<long long>(height_)) * 72 + PixelsPerInch / 2) / PixelsPerInch;
  return static_cast<int>(height_ > 0 ? -magnitude : magnitude);
}

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == height_) return;
  height_ = height;
  Changed();
}

void TFont::SetSize(int size) {
  // Round half away from zero, in 64 bits, then keep the result within int.
  const long long scaled = static_cast<long long>(size) * PixelsPerInch;
  const long long magnitude = (std::llabs(scaled) + 36) / 72;
  long long height = scaled >= 0 ? -magnitude : magnitude;
  height = std::clamp<long long>(height, std::numeric_limits<int>::min() + 1LL,
                                 std::numeric_limits<int>::max());
  SetHeight(static_cast<int>(height));
}

QFont TFont::ToQFont() const {
  QFont font(QString::fromStdString(name_));
  const long long pixels = std::llabs(static_cast<long long>(height_));
  font.setPixelSize(static_cast<int>(std::clamp<long long>(pixels, 1, MaxDrawnPixelSize)));
  return font;
}

void TFont::Changed() {
  if (OnChange) OnChange();
}

}  // namespace vcl
