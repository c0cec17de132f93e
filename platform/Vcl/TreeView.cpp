#include "Vcl/TreeView.h"

#include <QApplication>
#include <QCache>
#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "System/Cp932.h"
#include "Vcl/Dispatch.h"
#include "Vcl/EditRules.h"
#include "Vcl/FormLayout.h"

namespace vcl {

namespace {

int SubtreeSize(const QTreeWidgetItem* node) {
  int size = 1;
  for (int i = 0; i < node->childCount(); ++i) size += SubtreeSize(node->child(i));
  return size;
}

bool IsAncestor(const QTreeWidgetItem* ancestor, const QTreeWidgetItem* node) {
  for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent()) {
    if (p == ancestor) return true;
  }
  return false;
}

// Draws a node's label as the platform does: the highlight covers the label, not the rest of
// the row, and shows only while the tree has the focus.
class LabelDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The part of the item's cell that the label takes.
  QRect LabelRect(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QRect rect = option.rect;
    rect.setWidth(std::min(rect.width(), sizeHint(option, index).width()));
    return rect;
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem label = option;
    label.rect = LabelRect(option, index);
    if (!option.widget || !option.widget->hasFocus()) label.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, label, index);
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    return WithEditRules(QStyledItemDelegate::createEditor(parent, option, index));
  }

  // A label's size, measured once for each text and font: the tree fits its column to the
  // visible labels at every change of its geometry (five times while the window is first shown)
  // and finds each label's place by its size, and each measuring lays the text out anew.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString key = index.data().toString() + QChar(0) + option.font.key();
    if (const QSize* size = sizes_.object(key)) return *size;
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    sizes_.insert(key, new QSize(size));
    return size;
  }

 private:
  mutable QCache<QString, QSize> sizes_{1024};
};

}  // namespace

// The Qt widget with the platform tree's mouse and keyboard behaviour (see TTreeView).
class TreeWidget : public QTreeWidget {
 public:
  explicit TreeWidget(QWidget* parent) : QTreeWidget(parent) {
    setItemDelegate(new LabelDelegate(this));
    editTimer_.setSingleShot(true);
    QObject::connect(&editTimer_, &QTimer::timeout, this, [this] {
      if (hasFocus() && currentItem()) editItem(currentItem());
    });
  }

  bool autoExpand = false;

  QRect LabelRect(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return static_cast<LabelDelegate*>(itemDelegate())->LabelRect(option, index);
  }

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent*) const override {
    return index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                           : QItemSelectionModel::NoUpdate;
  }

  void focusInEvent(QFocusEvent* event) override {
    focusedByMouse_ = event->reason() == Qt::MouseFocusReason;
    QTreeWidget::focusInEvent(event);
    viewport()->update();
  }

  void focusOutEvent(QFocusEvent* event) override {
    focusedByMouse_ = false;
    editTimer_.stop();
    QTreeWidget::focusOutEvent(event);
    viewport()->update();
  }

  void mousePressEvent(QMouseEvent* event) override {
    // Qt gives the focus before the press arrives; a press that brought it finds it here too.
    const bool hadFocus = hasFocus() && !focusedByMouse_;
    focusedByMouse_ = false;
    editTimer_.stop();
    editCandidate_ = QPersistentModelIndex();
    pressPassed_ = false;
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    const bool onLabel = index.isValid() && LabelRect(index).contains(pos);
    if (!onLabel && !OnButton(index, pos)) return;

    QTreeWidgetItem* selectedBefore = currentItem();
    QTreeWidget::mousePressEvent(event);
    pressPassed_ = true;
    if (!onLabel) return;
    QTreeWidgetItem* clicked = itemFromIndex(index);
    if (currentItem() != clicked) return;
    if (autoExpand) {
      // After the press, so that no row moves while Qt handles it.
      if (selectedBefore && clicked != selectedBefore &&
          !event->modifiers().testFlag(Qt::ControlModifier)) {
        CollapseBranch(selectedBefore, clicked);
      }
      clicked->setExpanded(true);
    }
    if (clicked == selectedBefore && hadFocus) editCandidate_ = index;
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!pressPassed_) return;
    pressPassed_ = false;
    QTreeWidget::mouseReleaseEvent(event);
    const QPoint pos = event->position().toPoint();
    if (editCandidate_.isValid() && indexAt(pos) == editCandidate_ &&
        LabelRect(editCandidate_).contains(pos)) {
      // Waits for a possible double click, which cancels the edit.
      editTimer_.start(QApplication::doubleClickInterval());
    }
    editCandidate_ = QPersistentModelIndex();
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    editTimer_.stop();
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (!(index.isValid() && LabelRect(index).contains(pos)) && !OnButton(index, pos)) return;
    pressPassed_ = true;
    QTreeWidget::mouseDoubleClickEvent(event);
  }

  // Dragging with a button held neither drags nor moves the selection.
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() == Qt::NoButton) QTreeWidget::mouseMoveEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    editTimer_.stop();
    QTreeWidgetItem* node = currentItem();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (node && plain && event->key() == Qt::Key_Right) {
      if (node->childCount() > 0) {
        if (!node->isExpanded()) {
          node->setExpanded(true);
        } else {
          setCurrentItem(node->child(0));
        }
      }
      return;
    }
    if (node && plain && event->key() == Qt::Key_Left) {
      if (node->childCount() > 0 && node->isExpanded()) {
        node->setExpanded(false);
      } else if (node->parent()) {
        setCurrentItem(node->parent());
      }
      return;
    }
    QTreeWidget::keyPressEvent(event);
  }

  bool viewportEvent(QEvent* event) override {
    if (event->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(event);
      const QModelIndex index = indexAt(help->pos());
      if (index.isValid()) {
        const QRect label = LabelRect(index);
        const bool cutOff = label.left() < 0 || label.right() >= viewport()->width();
        if (cutOff && label.contains(help->pos())) {
          QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), label);
          return true;
        }
      }
      QToolTip::hideText();
      event->ignore();
      return true;
    }
    return QTreeWidget::viewportEvent(event);
  }

 private:
  // Collapses the node that lost the selection and its ancestors, up to the nearest ancestor of
  // the node that gained it.
  static void CollapseBranch(QTreeWidgetItem* lost, QTreeWidgetItem* gained) {
    for (QTreeWidgetItem* node = lost; node && node != gained && !IsAncestor(node, gained);
         node = node->parent()) {
      node->setExpanded(false);
    }
  }

  // The plus or minus button before a node that has children.
  bool OnButton(const QModelIndex& index, QPoint pos) const {
    if (!index.isValid() || itemFromIndex(index)->childCount() == 0) return false;
    const int left = visualRect(index).left();
    return pos.x() < left && pos.x() >= left - indentation();
  }

  bool focusedByMouse_ = false;
  bool pressPassed_ = false;
  QPersistentModelIndex editCandidate_;
  QTimer editTimer_;
};

int TTreeNode::AbsoluteIndex() const {
  int index = 0;
  for (const QTreeWidgetItem* node = this; node; node = node->parent()) {
    const QTreeWidgetItem* parent = node->parent();
    const int row =
        parent ? parent->indexOfChild(const_cast<QTreeWidgetItem*>(node))
               : node->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(node));
    for (int i = 0; i < row; ++i) {
      index += SubtreeSize(parent ? parent->child(i) : node->treeWidget()->topLevelItem(i));
    }
    if (parent) index += 1;
  }
  return index;
}

sys::AnsiString TTreeNode::Text() const {
  return sys::ToCodePage(text(0));
}

TTreeView::TTreeView(QWidget* parent) : TWinControl(new TreeWidget(parent)) {
  tree_ = static_cast<TreeWidget*>(Widget());
  QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
  style->setParent(tree_);
  // The header hidden first: a change of style lays the items out, and a header still shown
  // would be measured, in a bold face that nothing draws.
  tree_->setHeaderHidden(true);
  tree_->setStyle(style);
  tree_->setColumnCount(1);
  // The column is fitted to the larger of its visible labels and its header's size. The hidden
  // header's caption ("1"), measured in a bold face as Qt measures captions, is narrower than the
  // smallest size a section takes, which bounds it; so a header of no size gives the same width
  // without loading a bold face that nothing draws.
  tree_->headerItem()->setData(0, Qt::SizeHintRole, QSize(0, 0));
  tree_->setRootIsDecorated(true);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Only a click opens a label edit, by the tree's own rule (see TreeWidget); no key opens one.
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree_->setDragEnabled(false);
  tree_->setSortingEnabled(false);
  tree_->setUniformRowHeights(true);
  tree_->setAllColumnsShowFocus(false);
  tree_->header()->setStretchLastSection(false);
  tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree_->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(tree_, &QTreeWidget::currentItemChanged, this,
                   [this](QTreeWidgetItem* current) { SelectionMoved(current); });
  QObject::connect(tree_, &QTreeWidget::itemCollapsed, this,
                   [this](QTreeWidgetItem* node) { Collapsed(node); });
}

QTreeWidget* TTreeView::Tree() const {
  return tree_;
}

TTreeNode* TTreeView::Selected() const {
  return static_cast<TTreeNode*>(tree_->currentItem());
}

TTreeNode* TTreeView::Item(int index) const {
  QTreeWidgetItemIterator it(tree_);
  for (int i = 0; *it && i < index; ++i) ++it;
  return static_cast<TTreeNode*>(*it);
}

void TTreeView::Configure(const ControlLayout& layout, TColor color, const FontLayout& font) {
  TWinControl::Configure(layout, color, font);
  tree_->autoExpand = layout.AutoExpand;
  tree_->setIndentation(layout.Indent);
  if (const TreeNodesSource* nodes = layout.Nodes) {
    // Pre-order with child counts: a stack of parents with the children still to come. The
    // nodes are linked before they join the tree, which then takes them in one insertion
    // rather than one per node.
    struct Open {
      QTreeWidgetItem* node;
      int remaining;
    };
    std::vector<Open> open;
    QList<QTreeWidgetItem*> topLevel;
    for (int i = 0; i < nodes->Count; ++i) {
      while (!open.empty() && open.back().remaining == 0) open.pop_back();
      auto* node = new TTreeNode;
      node->setText(0, sys::ToUnicode(nodes->Text(i)));
      node->setFlags(node->flags() | Qt::ItemIsEditable);
      if (open.empty()) {
        topLevel.append(node);
      } else {
        open.back().node->addChild(node);
        --open.back().remaining;
      }
      if (const int children = nodes->ChildCount(i); children > 0) open.push_back({node, children});
    }
    tree_->addTopLevelItems(topLevel);
    count_ = nodes->Count;
  }
}

bool TTreeView::BindEvent(std::string_view event, const TMethod& method) {
  return event == "OnChange" && BindMethod(OnChange, method);
}

void TTreeView::SelectionMoved(QTreeWidgetItem* current) {
  if (!current) return;
  // Qt may make a node current without selecting it (taking the focus with none selected).
  if (!current->isSelected()) {
    tree_->clearSelection();
    current->setSelected(true);
  }
  if (OnChange) Dispatch([&] { OnChange(this, static_cast<TTreeNode*>(current)); });
}

void TTreeView::Collapsed(QTreeWidgetItem* node) {
  QTreeWidgetItem* selected = tree_->currentItem();
  if (selected && IsAncestor(node, selected)) tree_->setCurrentItem(node);
}

}  // namespace vcl
