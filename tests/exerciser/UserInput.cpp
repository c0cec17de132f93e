/*
 * Turns points of the window into Qt input events for the widget under the point or the one with
 * the focus, and prepares the clipboard for pastes. Every mouse event finds its target through
 * WidgetAt. Press stores that widget in pressed_, so a later Release or Move is sent to it
 * instead, much like Qt's implicit grab. Drag and DoubleClick keep their widget in a QPointer and
 * stop sending once a handler has destroyed it. Text arrives as key events, an input method commit
 * or a Ctrl+V paste, and Settle delivers what these events queued.
 */
#include "UserInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QWidget>

QPoint UserInput::InWindow(const QWidget* widget, QPoint local) const {
  return widget->mapTo(window_, local);
}

QPoint UserInput::CenterOf(const QWidget* widget) const {
  return InWindow(widget, widget->rect().center());
}

namespace {

// Qt's test functions take the null point for the widget's centre; the top left pixel is asked
// for by the pixel beside it.
QPoint Local(const QWidget* widget, const QWidget* window, QPoint at) {
  const QPoint local = widget->mapFrom(window, at);
  return local.isNull() ? QPoint(1, 0) : local;
}

}  // namespace

QWidget* UserInput::WidgetAt(QPoint at, QPoint* local) const {
  // childAt gives the deepest child under the point; a point over no child, such as the window's
  // own background or frame area, falls back to the window itself.
  QWidget* widget = window_->childAt(at);
  if (!widget) widget = window_;
  *local = Local(widget, window_, at);
  return widget;
}

QWidget* UserInput::Focused() const {
  QWidget* focused = QApplication::focusWidget();
  // Falling back to the window means key events always have a receiver, even when nothing has the
  // focus.
  return focused ? focused : window_;
}

void UserInput::Click(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  Press(at, button, modifiers);
  Release(at, button, modifiers);
}

void UserInput::DoubleClick(QPoint at) {
  QPoint local;
  // Held in a QPointer because the first click may destroy the widget, and the later events are
  // then skipped.
  QPointer<QWidget> widget = WidgetAt(at, &local);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, local);
  if (widget) QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, local);
  if (widget) QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, local);
}

void UserInput::Press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  QPoint local;
  // pressed_ is a QPointer, so it turns null if the widget is deleted before the release.
  pressed_ = WidgetAt(at, &local);
  QTest::mousePress(pressed_, button, modifiers, local);
}

void UserInput::Release(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  QPoint local;
  QWidget* widget = WidgetAt(at, &local);
  // The press's widget keeps the mouse, unless the press closed or destroyed it.
  if (pressed_ && pressed_->isVisible() && pressed_->window() == window_) {
    widget = pressed_;
    local = Local(widget, window_, at);
  }
  // Cleared so that a later Move with no press goes to whatever widget stands under the point.
  pressed_ = nullptr;
  QTest::mouseRelease(widget, button, modifiers, local);
}

void UserInput::Move(QPoint to) {
  QPoint local;
  QWidget* widget = WidgetAt(to, &local);
  // Unlike Release, a held widget is used here without checking that it is still visible.
  if (pressed_) {
    widget = pressed_;
    local = Local(widget, window_, to);
  }
  QTest::mouseMove(widget, local);
}

void UserInput::Drag(QPoint from, QPoint to, Qt::MouseButton button) {
  QPoint local;
  QPointer<QWidget> widget = WidgetAt(from, &local);
  QTest::mousePress(widget, button, Qt::NoModifier, local);
  constexpr int Steps = 4;
  for (int step = 1; step <= Steps && widget; ++step) {
    // Four evenly spaced moves, the last at `to` itself: from (0,0) to (40,20) moves to (10,5),
    // (20,10), (30,15) and (40,20).
    const QPoint at = from + (to - from) * step / Steps;
    QTest::mouseMove(widget, Local(widget, window_, at));
  }
  if (widget) QTest::mouseRelease(widget, button, Qt::NoModifier, Local(widget, window_, to));
}

void UserInput::Key(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(Focused(), static_cast<Qt::Key>(key), modifiers);
}

void UserInput::Type(const QString& text) {
  // Going through UCS-4 keeps a surrogate pair together as one event; the key code is 0, so only
  // the text carries the character.
  for (const char32_t codePoint : text.toUcs4()) {
    const QString character = QString::fromUcs4(&codePoint, 1);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
    // Focused() is asked again for every event because a handler may move the focus partway
    // through the text.
    QApplication::sendEvent(Focused(), &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
    QApplication::sendEvent(Focused(), &release);
  }
}

void UserInput::Commit(const QString& text) {
  QWidget* focused = Focused();
  // Widgets that do not accept input method events get nothing, the same as with real input.
  if (!focused->testAttribute(Qt::WA_InputMethodEnabled)) return;
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(focused, &event);
}

void UserInput::Paste(const QString& text) {
  QApplication::clipboard()->setText(text);
  Key(Qt::Key_V, Qt::ControlModifier);
}

void UserInput::OfferText(QClipboard::Mode mode, Offer offer, const QString& text) {
  QClipboard* clipboard = QApplication::clipboard();
  switch (offer) {
    case Offer::Nothing:
      clipboard->clear(mode);
      break;
    case Offer::Own:
      clipboard->setText(text, mode);
      break;
    case Offer::Foreign: {
      // xclip takes the selection from this program and stays in the background to serve it
      // until another client takes it over; the offer stands once Qt has seen the selection go.
      auto owned = [&] {
        return mode == QClipboard::Selection ? clipboard->ownsSelection()
                                             : clipboard->ownsClipboard();
      };
      // Setting an empty text first makes this program the owner, so the loss of ownership checked
      // below shows that xclip has taken it.
      clipboard->setText(QString(), mode);
      QProcess xclip;
      xclip.start("xclip", {"-selection", mode == QClipboard::Selection ? "primary" : "clipboard"});
      xclip.write(text.toUtf8());
      xclip.closeWriteChannel();
      // Returns once xclip's foreground process has read the text and exited; its background copy
      // goes on serving the selection.
      xclip.waitForFinished();
      // qWaitFor keeps processing events, so Qt can notice it has lost the selection; it waits up
      // to 5 seconds.
      if (!QTest::qWaitFor([&] { return !owned(); }, 5000)) {
        ADD_FAILURE() << "another process did not take the "
                      << (mode == QClipboard::Selection ? "selection" : "clipboard");
      }
      break;
    }
  }
}

void UserInput::Settle() {
  // A second pass delivers what the handlers of the first pass posted, such as deferred layout.
  QApplication::processEvents();
  QApplication::processEvents();
}
