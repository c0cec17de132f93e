// A fresh main window for each test, shown and activated, and the user's hands: typing, clicks
// and keys sent as real input events.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTreeWidget>
#include <memory>
#include <string>

#include "CodePage.h"
#include "Unit1.h"

class WindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TForm1& Form() { return *form_; }

  // Types text into the focused widget, one key event per character, as a keyboard does.
  static void Type(QWidget* widget, const QString& text);
  // Sends one key with modifiers to the widget.
  static void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // A click of the left (or given) mouse button at a point of the widget.
  static void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Clicks a mode button, a push button or any widget in its middle.
  static void Click(QWidget* widget);

  // Types into the search box, which must have the focus.
  void Search(const QString& word);

  // Clicks row `row` of a result list.
  static void ClickRow(vcl::TListView* list, int row);
  // A second click on the text of the selected item of the outline or a result list, which opens
  // an in-place edit once the double-click time has passed: the editor that opened, or null.
  static QLineEdit* ClickAgainToEdit(QTreeWidget* view, QTreeWidgetItem* item);

  // UTF-8 of code page 932 bytes, for readable failure messages.
  static std::string Utf8(std::string_view bytes);

  // The control that holds the keyboard focus.
  vcl::TControl* Focused() { return form_->ActiveControl(); }

 private:
  std::unique_ptr<TForm1> form_;
};
