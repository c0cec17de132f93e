// A tool button that draws with the same palette whenever it shows the same colours.
#pragma once

#include <QList>
#include <QPalette>
#include <QToolButton>

namespace vcl {

// Qt gives a widget a palette of a new identity at every change of its colours, and the style
// keeps the pixmaps it draws button panels from in the application's pixmap cache under names
// made from that identity. A button recoloured back and forth (a mode button's caption, navy
// while its mode is on and grey while not) would name new pixmaps at every change, and the cache
// keeps the name of every pixmap it has ever evicted. This button keeps the palettes of the few
// looks it has shown and draws with the kept one whose colours match, so that a look that comes
// back draws under the names it had before.
class InternedPaletteButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The kept palette with the colours of `palette`, kept now if none matches.
  const QPalette& Interned(const QPalette& palette);

  static constexpr qsizetype LooksKept = 8;
  QList<QPalette> looks_;  // the most recently kept last
};

}  // namespace vcl
