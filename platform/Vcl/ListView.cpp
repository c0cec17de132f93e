#include "Vcl/ListView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "System/Cp932.h"
#include "Vcl/Dispatch.h"
#include "Vcl/FormLayout.h"

namespace vcl {

namespace {

// Draws the grid lines and allows in-place editing of the first column only.
class ReportDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  bool gridLines = false;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!gridLines) return;
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    if (index.column() != 0) return nullptr;
    return QStyledItemDelegate::createEditor(parent, option, index);
  }
};

}  // namespace

// The Qt widget with the platform list's mouse behaviour: a click below the rows takes the
// selection away. When the focus comes or goes, only what looks different is repainted: the
// selected row (highlighted only while focused), the current row (its focus frame) and the
// frame. Qt would repaint every visible row, and a hit display moves the focus to the text pane
// and back.
class ListWidget : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (!indexAt(event->position().toPoint()).isValid()) clearSelection();
    QTreeWidget::mousePressEvent(event);
  }

  void focusInEvent(QFocusEvent* event) override {
    RepaintingFocusedRowsOnly([&] { QTreeWidget::focusInEvent(event); });
  }

  void focusOutEvent(QFocusEvent* event) override {
    RepaintingFocusedRowsOnly([&] { QTreeWidget::focusOutEvent(event); });
  }

 private:
  template <class Handler>
  void RepaintingFocusedRowsOnly(Handler&& handler) {
    // The attribute itself, not setUpdatesEnabled(), which repaints everything when it is
    // turned back on.
    const bool listDisabled = testAttribute(Qt::WA_UpdatesDisabled);
    const bool rowsDisabled = viewport()->testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
    handler();
    setAttribute(Qt::WA_UpdatesDisabled, listDisabled);
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, rowsDisabled);

    update(QRegion(rect()).subtracted(contentsRect()));
    QModelIndexList cells = selectionModel()->selectedIndexes();
    cells.append(currentIndex());
    for (const QModelIndex& index : cells) {
      const QRect cell = visualRect(index);
      if (cell.isValid()) viewport()->update(0, cell.top(), viewport()->width(), cell.height());
    }
  }
};

AnsiString TListItem::Caption() const {
  return ToCodePage(text(0));
}

void TListItem::SetCaption(std::string_view caption) {
  setText(0, ToUnicode(caption));
}

int TListItem::Index() const {
  return treeWidget()->indexOfTopLevelItem(const_cast<TListItem*>(this));
}

void TListItem::TSubItems::Add(std::string_view text) {
  item_->setText(++item_->subItemCount_, ToUnicode(text));
}

void TListItems::Clear() {
  owner_->clearing_ = true;
  owner_->list_->clear();
  owner_->selected_ = nullptr;
  owner_->clearing_ = false;
}

TListItem* TListItems::Add() {
  auto* item = new TListItem;
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  owner_->list_->addTopLevelItem(item);
  return item;
}

TListItem* TListItems::Item(int index) const {
  return static_cast<TListItem*>(owner_->list_->topLevelItem(index));
}

int TListItems::Count() const {
  return owner_->list_->topLevelItemCount();
}

TListView::TListView(QWidget* parent) : TWinControl(new ListWidget(parent)) {
  list_ = static_cast<ListWidget*>(Widget());
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setUniformRowHeights(true);
  list_->setSortingEnabled(false);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::SelectedClicked);
  list_->setItemDelegate(new ReportDelegate(list_));
  list_->header()->setSectionsClickable(false);
  list_->header()->setSectionsMovable(false);
  list_->header()->setMinimumSectionSize(0);
  list_->header()->setStretchLastSection(false);
  list_->viewport()->installEventFilter(this);
  QObject::connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
}

QTreeWidget* TListView::List() const {
  return list_;
}

void TListView::ApplyLook() {
  TWinControl::ApplyLook();
  QPalette palette = list_->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
  list_->setPalette(palette);
}

void TListView::Configure(const ControlLayout& layout, TColor color, const FontLayout& font) {
  TWinControl::Configure(layout, color, font);
  static_cast<ReportDelegate*>(list_->itemDelegate())->gridLines = layout.GridLines;
  list_->setSelectionBehavior(layout.RowSelect ? QAbstractItemView::SelectRows
                                               : QAbstractItemView::SelectItems);
  QStringList headers;
  for (const ColumnLayout& column : layout.Columns) {
    headers << QString::fromUtf8(column.Caption.data(), column.Caption.size());
  }
  list_->setColumnCount(static_cast<int>(layout.Columns.size()));
  list_->setHeaderLabels(headers);
  for (int i = 0; i < static_cast<int>(layout.Columns.size()); ++i) {
    list_->header()->setSectionResizeMode(i, QHeaderView::Fixed);
    if (layout.Columns[i].AutoSize) {
      autoSizedColumn_ = i;
    } else {
      list_->header()->resizeSection(i, layout.Columns[i].Width);
    }
  }
  FitAutoSizedColumn();
  for (std::string_view row : layout.Items) {
    auto* item = new TListItem;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setText(0, QString::fromUtf8(row.data(), row.size()));
    list_->addTopLevelItem(item);
  }
}

void TListView::FitAutoSizedColumn() {
  if (autoSizedColumn_ < 0) return;
  int others = 0;
  for (int i = 0; i < list_->columnCount(); ++i) {
    if (i != autoSizedColumn_) others += list_->header()->sectionSize(i);
  }
  list_->header()->resizeSection(autoSizedColumn_,
                                 std::max(0, list_->viewport()->width() - others));
}

bool TListView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport() && event->type() == QEvent::Resize) FitAutoSizedColumn();
  return TWinControl::eventFilter(watched, event);
}

bool TListView::BindEvent(std::string_view event, const TMethod& method) {
  return event == "OnSelectItem" && BindMethod(OnSelectItem, method);
}

void TListView::SelectionChanged() {
  if (clearing_) return;
  const QList<QTreeWidgetItem*> selection = list_->selectedItems();
  auto* now = selection.isEmpty() ? nullptr : static_cast<TListItem*>(selection.first());
  if (now == selected_) return;
  if (TListItem* lost = selected_) {
    selected_ = nullptr;
    if (OnSelectItem) Dispatch([&] { OnSelectItem(this, lost, false); });
  }
  if (now) {
    selected_ = now;
    if (OnSelectItem) Dispatch([&] { OnSelectItem(this, now, true); });
  }
}

}  // namespace vcl
