#include "Vcl/TreeView.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QToolTip>
#include <vector>

#include "System/Cp932.h"
#include "Vcl/Dispatch.h"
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

}  // namespace

// The Qt widget with the platform tree's mouse behaviour: the selection always follows the
// current node, a click on empty space keeps it, and clicks are told apart from keys so that
// single-expand mode acts on clicks only.
class TreeWidget : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;

  bool clicking = false;
  bool ctrlHeld = false;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent*) const override {
    return index.isValid() ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                           : QItemSelectionModel::NoUpdate;
  }

  void mousePressEvent(QMouseEvent* event) override {
    clicking = true;
    ctrlHeld = event->modifiers().testFlag(Qt::ControlModifier);
    QTreeWidget::mousePressEvent(event);
    clicking = false;
  }

  bool viewportEvent(QEvent* event) override {
    if (event->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(event);
      const QModelIndex index = indexAt(help->pos());
      if (index.isValid()) {
        const QRect rect = visualRect(index);
        const QString text = index.data().toString();
        const int textRight = rect.left() + fontMetrics().horizontalAdvance(text) + 6;
        if (textRight > viewport()->width()) {
          QToolTip::showText(help->globalPos(), text, viewport(), rect);
          return true;
        }
      }
      QToolTip::hideText();
      event->ignore();
      return true;
    }
    return QTreeWidget::viewportEvent(event);
  }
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

AnsiString TTreeNode::Text() const {
  return ToCodePage(text(0));
}

TTreeView::TTreeView(QWidget* parent) : TWinControl(new TreeWidget(parent)) {
  tree_ = static_cast<TreeWidget*>(Widget());
  tree_->setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  tree_->setRootIsDecorated(true);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  tree_->setDragEnabled(false);
  tree_->setSortingEnabled(false);
  tree_->setUniformRowHeights(true);
  tree_->setAllColumnsShowFocus(false);
  tree_->header()->setStretchLastSection(false);
  tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree_->setFocusPolicy(Qt::StrongFocus);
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

void TTreeView::ApplyLook() {
  TWinControl::ApplyLook();
  // The selection shows only while the tree has the focus.
  QPalette palette = tree_->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
  tree_->setPalette(palette);
}

void TTreeView::Configure(const ControlLayout& layout, TColor color, const FontLayout& font) {
  TWinControl::Configure(layout, color, font);
  autoExpand_ = layout.AutoExpand;
  tree_->setIndentation(layout.Indent);
  if (const TreeNodesSource* nodes = layout.Nodes) {
    // Pre-order with child counts: a stack of parents with the children still to come.
    struct Open {
      QTreeWidgetItem* node;
      int remaining;
    };
    std::vector<Open> open;
    for (int i = 0; i < nodes->Count; ++i) {
      while (!open.empty() && open.back().remaining == 0) open.pop_back();
      auto* node = new TTreeNode;
      node->setText(0, ToUnicode(nodes->Text(i)));
      node->setFlags(node->flags() | Qt::ItemIsEditable);
      if (open.empty()) {
        tree_->addTopLevelItem(node);
      } else {
        open.back().node->addChild(node);
        --open.back().remaining;
      }
      if (const int children = nodes->ChildCount(i); children > 0) open.push_back({node, children});
    }
    count_ = nodes->Count;
  }
}

bool TTreeView::BindEvent(std::string_view event, const TMethod& method) {
  if (event != "OnChange" || !BindMethod(OnChange, method)) return false;
  QObject::connect(tree_, &QTreeWidget::currentItemChanged, this,
                   [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                     SelectionMoved(current, previous);
                   });
  return true;
}

void TTreeView::SelectionMoved(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
  if (!current || current == previous) return;
  if (autoExpand_ && tree_->clicking) {
    if (previous && !tree_->ctrlHeld) {
      // Collapse the branch that lost the selection, up to the nearest ancestor of the new node.
      for (QTreeWidgetItem* node = previous; node && node != current && !IsAncestor(node, current);
           node = node->parent()) {
        node->setExpanded(false);
      }
    }
    current->setExpanded(true);
  }
  if (OnChange) Dispatch([&] { OnChange(this, static_cast<TTreeNode*>(current)); });
}

}  // namespace vcl
