// The user's hands on a window, as real input events: a click lands on whatever widget stands
// under the point, keys go to the widget that has the keyboard focus, text arrives as key
// presses, as an input method's commit string or through the clipboard.
#pragma once

#include <QClipboard>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <Qt>

class UserInput {
 public:
  explicit UserInput(QWidget* window) : window_(window) {}

  // The point of the window at the given point of one of its widgets.
  QPoint InWindow(const QWidget* widget, QPoint local) const;
  QPoint CenterOf(const QWidget* widget) const;

  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void DoubleClick(QPoint at);
  // A press at `from` and its release at `to`, with moves in between; the widget pressed keeps
  // the mouse until the release, as Qt's implicit grab does.
  void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);
  // A button pressed and released over the same point, with the release reported separately
  // from the press so that handlers of either see the other's state.
  void Press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void Release(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  // A move of the mouse, with the button pressed last still held.
  void Move(QPoint to);

  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // One key press per code point, the code point as the key's text.
  void Type(const QString& text);
  // An input method's commit string, delivered to the focused widget when it takes one.
  void Commit(const QString& text);
  // The text put on the clipboard and pasted with Ctrl+V.
  void Paste(const QString& text);

  // What the clipboard or the primary selection (`mode`) offers the next paste: nothing at all
  // (no owner), a text of this program's, or a text owned by another X client (xclip), which Qt
  // fetches through the X server; a text of a megabyte or more goes in increments.
  enum class Offer { Nothing, Own, Foreign };
  void OfferText(QClipboard::Mode mode, Offer offer, const QString& text = {});

  // Lets Qt deliver what the events queued: layout, painting, timers.
  static void Settle();

  QWidget* Focused() const;

 private:
  // The widget under a point of the window, and the point in its own coordinates.
  QWidget* WidgetAt(QPoint at, QPoint* local) const;

  QWidget* window_;
  QPointer<QWidget> pressed_;  // the widget that holds the mouse between press and release
};
