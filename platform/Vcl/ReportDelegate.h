// How the list view draws a cell: as the style draws it, with grid lines on request, and in-place
// editing of the first column only.
#pragma once

#include <QCache>
#include <QPixmap>
#include <QString>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace vcl {

// A cell looks the same as long as its text, size, state, font and colours do: a plain cell (not
// selected, nothing drawn under it but the list's background) is kept as the picture the style
// drew and drawn again from it, which spares laying out and shaping its text on every paint. A
// keystroke's search often lists the rows that the one before listed.
class ReportDelegate : public QStyledItemDelegate {
 public:
  explicit ReportDelegate(QAbstractItemView* view);

  void SetGridLines(bool gridLines);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;

 private:
  // The style's drawing of the cell and the grid lines.
  void PaintCell(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const;
  // The picture of a plain cell, drawn on the list's background.
  QPixmap CellPicture(const QPainter* painter, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const;

  QAbstractItemView* view_;
  bool gridLines_ = false;
  mutable QCache<QString, QPixmap> pictures_;
};

}  // namespace vcl
