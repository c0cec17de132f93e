// The application's palette with another colour for the system's window text, for as long as the
// object lives. Make it before the window, so that the window takes its colours from it.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

class WindowTextPalette {
 public:
  explicit WindowTextPalette(QColor text) : original_(QApplication::palette()) {
    QPalette palette = original_;
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    QApplication::setPalette(palette);
  }
  ~WindowTextPalette() { QApplication::setPalette(original_); }
  WindowTextPalette(const WindowTextPalette&) = delete;
  WindowTextPalette& operator=(const WindowTextPalette&) = delete;

 private:
  QPalette original_;
};
