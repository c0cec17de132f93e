#include "Vcl/ListView.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "System/Cp932.h"
#include "Vcl/Dispatch.h"
#include "Vcl/FormLayout.h"
#include "Vcl/ReportDelegate.h"
#include "Vcl/ScrollBarPictures.h"

namespace vcl {

namespace {

// The columns of a row that can keep their texts outside Qt's item, one bit each.
constexpr int KeptColumnLimit = 32;

}  // namespace

// The Qt widget with the platform list's mouse behaviour: a click below the rows takes the
// selection away. When the focus comes or goes, only what looks different is repainted: the
// selected row (highlighted only while focused), the current row (its focus frame) and the
// frame. Qt would repaint every visible row, and a hit display moves the focus to the text pane
// and back.
//
// Rows added are laid out before the list is next painted, not after: Qt lays them out on a
// timer, which runs after the paint, so a list that filled while visible was painted, then
// found that it needs its scroll bar, narrowed its rows and was painted all over again.
class ListWidget : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;

  // Gives a column a new width as the rows' width changes, which repaints the rows anyway (and
  // after which the view sets its scroll bars): without the view's own repaint of the column,
  // which Qt makes on a timer, after the paint.
  void FitColumn(int column, int width) {
    const QSignalBlocker quiet(header());
    header()->resizeSection(column, width);
  }

  // Appends a row, which the view lays out and paints, texts and all, before the next paint.
  void AppendRow(QTreeWidgetItem* item) {
    addTopLevelItem(item);
    newest_ = item;
  }

  // Gives a cell its text. The view is told of the change, unless the row is the one just
  // appended and not yet laid out: the view has not shown it, and the layout that is due shows
  // it with its texts (Qt's view passes the notice over while a layout is due). The notice, a
  // signal to every view and listener of the rows, costs more than the rest of the row; such a
  // row keeps its texts itself.
  void SetCellText(TListItem* item, int column, QString text) {
    if (item == newest_ && column < KeptColumnLimit) {
      item->KeepText(column, std::move(text));
    } else {
      item->setText(column, text);
    }
  }

  void RemoveRows() {
    newest_ = nullptr;
    clear();
  }

 protected:
  // For rows of the top level Qt's view only schedules a layout of all rows; a hidden one also
  // restarts, for every row, a timer on which it asks the model for more rows to fetch, which
  // this list's model never has: a hidden view schedules the layout alone.
  void rowsInserted(const QModelIndex& parent, int start, int end) override {
    if (isVisible() || parent.isValid()) {
      QTreeWidget::rowsInserted(parent, start, end);
    } else {
      scheduleDelayedItemsLayout();
    }
    if (layoutPosted_) return;
    layoutPosted_ = true;
    // Posted events come before the paint, which Qt posts at a lower priority.
    QCoreApplication::postEvent(this, new QEvent(LayOutRows));
  }

  bool event(QEvent* event) override {
    if (event->type() != LayOutRows) return QTreeWidget::event(event);
    layoutPosted_ = false;
    newest_ = nullptr;
    executeDelayedItemsLayout();
    // The scroll bars follow their new ranges only on a queued call; show or hide them now.
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &layout);
    // A widget just shown (the scroll bar) asks for its paint by a posted event, which would come
    // after the paint that is due: let it join that paint instead of making one of its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    return true;
  }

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

  static inline const QEvent::Type LayOutRows =
      static_cast<QEvent::Type>(QEvent::registerEventType());
  bool layoutPosted_ = false;
  QTreeWidgetItem* newest_ = nullptr;
};

namespace {

// The header shows the columns, not the rows, yet Qt leaves it two listeners to every row inserted
// (which tell editors it has none and accessibility of rows it does not show) and the selection
// model Qt made for it before the list gave it the list's own: unused, that one still follows
// every insertion. A row costs fewer signal deliveries without them.
void IgnoreRowsInHeader(QTreeWidget* list) {
  QHeaderView* header = list->header();
  QObject::disconnect(list->model(), &QAbstractItemModel::rowsInserted, header, nullptr);
  for (auto* selection : header->findChildren<QItemSelectionModel*>(Qt::FindDirectChildrenOnly)) {
    if (selection != header->selectionModel()) delete selection;
  }
}

}  // namespace

QVariant TListItem::data(int column, int role) const {
  if (Keeps(column, role)) return keptTexts_[column];
  return QTreeWidgetItem::data(column, role);
}

void TListItem::setData(int column, int role, const QVariant& value) {
  if (Keeps(column, role)) {
    // Qt's item takes the kept text first, unannounced as it was, so that telling of the change
    // (or of none, for the same text) is left to it.
    keptColumns_ &= ~(std::uint32_t{1} << column);
    QTreeWidget* list = treeWidget();
    const QSignalBlocker quiet(list ? list->model() : nullptr);
    QTreeWidgetItem::setData(column, Qt::DisplayRole, std::exchange(keptTexts_[column], QString()));
  }
  QTreeWidgetItem::setData(column, role, value);
}

void TListItem::KeepText(int column, QString text) {
  if (keptTexts_.size() <= column) keptTexts_.resize(column + 1);
  keptTexts_[column] = std::move(text);
  keptColumns_ |= std::uint32_t{1} << column;
}

bool TListItem::Keeps(int column, int role) const {
  return (role == Qt::DisplayRole || role == Qt::EditRole) && column >= 0 &&
         column < KeptColumnLimit && (keptColumns_ >> column & 1) != 0;
}

sys::AnsiString TListItem::Caption() const {
  return sys::ToCodePage(text(0));
}

void TListItem::SetCaption(std::string_view caption) {
  static_cast<ListWidget*>(treeWidget())->SetCellText(this, 0, sys::ToUnicode(caption));
}

int TListItem::Index() const {
  return treeWidget()->indexOfTopLevelItem(const_cast<TListItem*>(this));
}

void TListItem::TSubItems::Add(std::string_view text) {
  static_cast<ListWidget*>(item_->treeWidget())
      ->SetCellText(item_, ++item_->subItemCount_, sys::ToUnicode(text));
}

void TListItems::Clear() {
  owner_->clearing_ = true;
  owner_->list_->RemoveRows();
  owner_->selected_ = nullptr;
  owner_->clearing_ = false;
}

TListItem* TListItems::Add() {
  auto* item = new TListItem;
  item->setFlags(item->flags() | Qt::ItemIsEditable);
  owner_->list_->AppendRow(item);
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
  // The list shows its scroll bars again on every search that fills it.
  new ScrollBarPictures(list_->verticalScrollBar());
  new ScrollBarPictures(list_->horizontalScrollBar());
  list_->header()->setSectionsClickable(false);
  list_->header()->setSectionsMovable(false);
  list_->header()->setMinimumSectionSize(0);
  list_->header()->setStretchLastSection(false);
  list_->viewport()->installEventFilter(this);
  QObject::connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
  IgnoreRowsInHeader(list_);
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
  static_cast<ReportDelegate*>(list_->itemDelegate())->SetGridLines(layout.GridLines);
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
  list_->FitColumn(autoSizedColumn_, std::max(0, list_->viewport()->width() - others));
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
