// How the list view draws a cell: as the style draws it, with grid lines on request, and in-place
// editing of the first column only.
#pragma once

#include <QCache>
#include <QFont>
#include <QHash>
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

  // What tells plain cells of one font and palette apart.
  struct PictureKey {
    QString text;
    QSize size;
    int state;
    int alignment;
    qreal pixelRatio;
    friend bool operator==(const PictureKey&, const PictureKey&) = default;
    friend size_t qHash(const PictureKey& key, size_t seed) {
      return qHashMulti(seed, key.text, key.size.width(), key.size.height(), key.state,
                        key.alignment, key.pixelRatio);
    }
  };

  QAbstractItemView* view_;
  bool gridLines_ = false;
  // The pictures, and the font and palette they were drawn in.
  mutable QCache<PictureKey, QPixmap> pictures_;
  mutable QFont font_;
  mutable qint64 palette_ = 0;
};

}  // namespace vcl
