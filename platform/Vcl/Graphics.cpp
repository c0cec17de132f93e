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

// The relative luminance of an sRGB colour, and the contrast ratio of two colours (1 to 21), as
// the Web Content Accessibility Guidelines define them.
double Luminance(const QColor& color) {
  auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
         0.0722 * linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `color` drawn opaquely over `background`.
QColor Over(const QColor& color, const QColor& background) {
  const double a = color.alphaF();
  auto mix = [a](double c, double b) { return c * a + b * (1 - a); };
  return QColor::fromRgbF(mix(color.redF(), background.redF()),
                          mix(color.greenF(), background.greenF()),
                          mix(color.blueF(), background.blueF()));
}

QColor GrayText(const QPalette& palette) {
  constexpr double LeastContrast = 3.0;
  const QColor face = palette.color(QPalette::Active, QPalette::Button);
  const QColor candidates[] = {
      palette.color(QPalette::Disabled, QPalette::WindowText),
      Over(palette.color(QPalette::Active, QPalette::PlaceholderText), face),
  };
  for (const QColor& grey : candidates) {
    if (Contrast(grey, Qt::white) >= LeastContrast && Contrast(grey, face) >= LeastContrast) {
      return grey;
    }
  }
  return QColor(128, 128, 128);
}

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
      return GrayText(palette);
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

QString QtFamily(std::string_view name) {
  return QFont::substitute(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

QFont TFont::ToQFont() const {
  QFont font(QtFamily(name_));
  const long long pixels = std::llabs(static_cast<long long>(height_));
  font.setPixelSize(static_cast<int>(std::clamp<long long>(pixels, 1, MaxDrawnPixelSize)));
  return font;
}

void TFont::Changed() {
  if (OnChange) OnChange();
}

}  // namespace vcl
