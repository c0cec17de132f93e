/*
 * Draws list cells through the style, with optional grid lines. Plain cells are kept as pixmaps in
 * a QCache whose cost is bounded, keyed by text, size, state, alignment and pixel ratio, while
 * other cells are drawn directly. Only the first column gets an editor.
 */
#include "Vcl/ReportDelegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include "Vcl/EditRules.h"

namespace vcl {

namespace {

// Room for the pictures of a few screens of rows, in bytes.
constexpr qsizetype PictureCacheBytes = 1536 * 1024;

}  // namespace

ReportDelegate::ReportDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view), view_(view), pictures_(PictureCacheBytes) {}

void ReportDelegate::SetGridLines(bool gridLines) {
  gridLines_ = gridLines;
  // Cached pictures were drawn with or without grid lines, so each must be drawn again.
  pictures_.clear();
}

void ReportDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  // Under a selected or alternate row the view draws a background of its own first.
  const bool plain = !(cell.state & (QStyle::State_Selected | QStyle::State_Editing)) &&
                     !(cell.features & QStyleOptionViewItem::Alternate) &&
                     cell.backgroundBrush.style() == Qt::NoBrush && !cell.rect.isEmpty();
  if (!plain) {
    PaintCell(painter, option, index);
    return;
  }
  // Font and palette are not part of the key, so a change of either empties the whole cache.
  if (cell.font != font_ || cell.palette.cacheKey() != palette_) {
    pictures_.clear();
    font_ = cell.font;
    palette_ = cell.palette.cacheKey();
  }
  const PictureKey key{cell.text, cell.rect.size(), static_cast<int>(cell.state),
                       static_cast<int>(cell.displayAlignment),
                       painter->device()->devicePixelRatio()};
  if (const QPixmap* picture = pictures_.object(key)) {
    painter->drawPixmap(option.rect.topLeft(), *picture);
    return;
  }
  QPixmap* picture = new QPixmap(CellPicture(painter, option, index));
  painter->drawPixmap(option.rect.topLeft(), *picture);
  // Cost is four bytes per device pixel: a 200×20 cell at ratio 2 is 400×40×4 = 64000 bytes, so
  // the budget holds about 24 such cells.
  const qsizetype bytes = qsizetype(picture->width()) * picture->height() * 4;
  // QCache owns the pixmap from here on and may delete it at once if it exceeds the budget, which
  // is why it is drawn before insertion.
  pictures_.insert(key, picture, bytes);
}

void ReportDelegate::PaintCell(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  if (!gridLines_) return;
  painter->save();
  painter->setPen(option.palette.color(QPalette::Mid));
  painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
  painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
  painter->restore();
}

QPixmap ReportDelegate::CellPicture(const QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  const qreal pixelRatio = painter->device()->devicePixelRatio();
  QPixmap picture(option.rect.size() * pixelRatio);
  picture.setDevicePixelRatio(pixelRatio);
  QPainter cellPainter(&picture);
  const QWidget* viewport = view_->viewport();
  // Filling with the viewport's background reproduces what a plain cell is drawn over.
  cellPainter.fillRect(QRect(QPoint(0, 0), option.rect.size()),
                       viewport->palette().brush(viewport->backgroundRole()));
  cellPainter.setFont(painter->font());
  cellPainter.setPen(painter->pen());
  cellPainter.setRenderHints(painter->renderHints());
  QStyleOptionViewItem atOrigin = option;
  // The picture's own origin is its corner, so the cell is drawn at 0,0 there.
  atOrigin.rect.moveTo(0, 0);
  PaintCell(&cellPainter, atOrigin, index);
  return picture;
}

QWidget* ReportDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
  // A null editor keeps every column but the first from being edited in place.
  if (index.column() != 0) return nullptr;
  return WithEditRules(QStyledItemDelegate::createEditor(parent, option, index));
}

}  // namespace vcl
