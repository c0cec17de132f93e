// What the text pane would show on screen at each change that a handler makes to it: its text,
// formats, selection and scroll position are watched, and each change is kept as a frame, with
// whether any part of the pane then lies where a paint can reach it. Qt paints only once the
// handler returns, so these frames stand for what a paint in the middle of the handler would show.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "Vcl/RichEdit.h"

class PaneFrames : public QObject {
 public:
  explicit PaneFrames(vcl::TRichEdit* pane);

  // A frame of the pane with an area on screen that differs from the pane as it stands now, or
  // the empty text when every frame with an area on screen shows the end state.
  QString FirstShownBeforeTheEnd() const;
  int Count() const { return static_cast<int>(frames_.size()); }

 private:
  struct Frame {
    bool onScreen;
    QString text;
    int selectionStart, selectionEnd, left, top;
    bool wrapped;
    bool operator==(const Frame&) const = default;
  };
  Frame Now() const;
  void Record() { frames_.push_back(Now()); }

  vcl::TRichEdit* pane_;
  std::vector<Frame> frames_;
};
