/*
 * Takes snapshots of a rich edit pane: each signal of a change to its document, cursor, selection
 * or scroll bars appends a frame built by Now. FirstShownBeforeTheEnd compares every recorded
 * frame with the pane's current state and describes the first one a paint could have shown
 * differently.
 */
#include "PaneFrames.h"

#include <QScrollBar>
#include <QTextDocument>
#include <QTextDocumentFragment>

PaneFrames::PaneFrames(vcl::TRichEdit* pane) : pane_(pane) {
  QTextEdit* edit = pane->Edit();
  connect(edit->document(), &QTextDocument::contentsChanged, this, &PaneFrames::Record);
  // One edit can emit several of these signals, so frames may repeat. Repeats do no harm, since
  // only frames that differ from the end state are reported.
  connect(edit, &QTextEdit::cursorPositionChanged, this, &PaneFrames::Record);
  connect(edit, &QTextEdit::selectionChanged, this, &PaneFrames::Record);
  connect(edit->verticalScrollBar(), &QScrollBar::valueChanged, this, &PaneFrames::Record);
  connect(edit->horizontalScrollBar(), &QScrollBar::valueChanged, this, &PaneFrames::Record);
}

PaneFrames::Frame PaneFrames::Now() const {
  QTextEdit* edit = pane_->Edit();
  const QTextCursor cursor = edit->textCursor();
  // The region is empty while the pane is hidden or not yet shown, so such frames count as off
  // screen. Text is taken as HTML so that changes to formats alone also differ.
  return {.onScreen = !edit->visibleRegion().isEmpty(),
          .text = edit->document()->toHtml(),
          .selectionStart = cursor.selectionStart(),
          .selectionEnd = cursor.selectionEnd(),
          .left = edit->horizontalScrollBar()->value(),
          .top = edit->verticalScrollBar()->value(),
          .wrapped = edit->lineWrapMode() == QTextEdit::WidgetWidth};
}

QString PaneFrames::FirstShownBeforeTheEnd() const {
  const Frame end = Now();
  for (const Frame& frame : frames_) {
    if (!frame.onScreen || frame == end) continue;
    return QStringLiteral("selection %1 to %2, scrolled to (%3, %4), %5, text: %6")
        .arg(frame.selectionStart)
        .arg(frame.selectionEnd)
        .arg(frame.left)
        .arg(frame.top)
        .arg(frame.wrapped ? QStringLiteral("wrapped") : QStringLiteral("not wrapped"))
        .arg(QTextDocumentFragment::fromHtml(frame.text).toPlainText().left(40));
  }
  return {};
}
