// The main window built as the program builds it, shown and activated on Qt's offscreen
// platform, and the user's hands: keys, typing and clicks sent as real input events.
#pragma once

#include <QPoint>
#include <QString>
#include <memory>

#include "Unit1.h"

class BenchWindow {
 public:
  // From creating the form to the end of its activation (FormActivate has run).
  BenchWindow();
  ~BenchWindow();

  TForm1& Form() { return *form_; }

  // How long the process's first window took to build and activate, with nothing of Qt's
  // (fonts, styles) loaded before it, as when the program starts; 0 before the first.
  static double FirstWindowMilliseconds();

  // One key event per character, as a keyboard types.
  static void Type(QWidget* widget, const QString& text);
  static void Key(QWidget* widget, int key);
  // A click of the left mouse button at a point of the widget, or in its middle.
  static void Click(QWidget* widget, QPoint at);
  static void Click(QWidget* widget);
  // Clicks a row that is in view.
  static void ClickRow(vcl::TListView* list, int row);

  // Lets the window do what a change left pending for the event loop: laying out the lists,
  // painting.
  static void CatchUp();

 private:
  std::unique_ptr<TForm1> form_;
};
