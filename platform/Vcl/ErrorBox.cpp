#include "Vcl/ErrorBox.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// Characters per paragraph of the shown message. A paragraph is laid out whole when any of it
// comes into view, so a long message is shown as paragraphs of about this size, each cut where
// a line may break.
constexpr qsizetype ParagraphLength = 1024;
// Room for the window's frame and title bar, which the box cannot measure before it is shown.
constexpr int FrameAllowance = 64;

// The message as paragraphs of at most ParagraphLength characters: each ends at the last place
// where a line may break, or, within a longer run without one, at a character's end.
QStringList Paragraphs(const QString& message) {
  QStringList paragraphs;
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, message);
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, message);
  qsizetype start = 0;
  while (message.size() - start > ParagraphLength) {
    lines.setPosition(start + ParagraphLength);
    qsizetype end = lines.isAtBoundary() ? lines.position() : lines.toPreviousBoundary();
    if (end <= start) {
      characters.setPosition(start + ParagraphLength);
      end = characters.isAtBoundary() ? characters.position() : characters.toPreviousBoundary();
    }
    if (end <= start) end = start + ParagraphLength;
    paragraphs.append(message.mid(start, end - start));
    start = end;
  }
  paragraphs.append(message.mid(start));
  return paragraphs;
}

// The message's view: plain, read-only, on the box's background.
QPlainTextEdit* MessageView(const QString& message, const QLabel& label) {
  auto* view = new QPlainTextEdit;
  view->setFrameShape(QFrame::NoFrame);
  view->setReadOnly(true);
  view->setTextInteractionFlags(Qt::TextSelectableByMouse);
  view->setFocusPolicy(Qt::NoFocus);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setFont(label.font());
  QPalette palette = view->palette();
  palette.setColor(QPalette::Base, label.palette().color(QPalette::Window));
  view->setPalette(palette);
  view->document()->setDocumentMargin(0);
  view->document()->setUndoRedoEnabled(false);
  view->setPlainText(Paragraphs(message).join(QChar::LineFeed));
  return view;
}

// Height of the view's text at `width`, as the view lays it out, taking paragraphs only until it
// passes `limit`.
int TextHeight(const QPlainTextEdit& view, int width, int limit) {
  const QTextOption option = view.document()->defaultTextOption();
  qreal height = 0;
  for (QTextBlock block = view.document()->begin(); block.isValid() && height <= limit;
       block = block.next()) {
    QTextLayout layout(block.text(), view.font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(width);
      height += line.height();
    }
    layout.endLayout();
  }
  return static_cast<int>(std::ceil(height));
}

}  // namespace

ErrorBox::ErrorBox(const QString& title, const QString& message, QWidget* parent)
    : QMessageBox(QMessageBox::Critical, title, QString(), QMessageBox::Ok, parent) {
  // The box's own label would lay out the whole message, again for each size it is asked for;
  // it keeps the text, hidden, and the view takes its place.
  auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* grid = qobject_cast<QGridLayout*>(layout());
  if (!label || !grid) {
    setText(message);
    return;
  }
  QPlainTextEdit* view = MessageView(message, *label);
  int row, column, rowSpan, columnSpan;
  grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
  label->hide();
  grid->addWidget(view, row, column, rowSpan, columnSpan);
  setText(message);

  // As wide as the message's longest line, up to about half the screen; as high as the wrapped
  // message, up to what leaves the rest of the box on the screen.
  const QRect screen =
      (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  const int maxWidth = std::min(screen.width() / 2, 500) - 120;
  const QFontMetrics metrics(view->font());
  int width = 1;
  for (QTextBlock block = view->document()->begin(); block.isValid() && width < maxWidth;
       block = block.next()) {
    width = std::max(width, metrics.horizontalAdvance(block.text()) + metrics.averageCharWidth());
  }
  width = std::min(width, maxWidth);
  view->setFixedSize(width, 0);
  const int maxHeight = std::max(
      metrics.lineSpacing(), screen.height() - grid->totalMinimumSize().height() - FrameAllowance);
  const int height = TextHeight(*view, width, maxHeight);
  if (height <= maxHeight) {
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFixedSize(width, std::max(height, metrics.lineSpacing()));
  } else {
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setFixedSize(width + view->verticalScrollBar()->sizeHint().width(), maxHeight);
  }
}

}  // namespace vcl
