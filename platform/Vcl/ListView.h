// The list view in report style: rows with a caption and further column texts.
#pragma once

#include <QTreeWidget>
#include <QVarLengthArray>
#include <cstdint>

#include "System/AnsiString.h"
#include "Vcl/Controls.h"

namespace vcl {

class ListWidget;

class TListItem : public QTreeWidgetItem {
 public:
  TListItem() = default;

  sys::AnsiString Caption() const;
  void SetCaption(std::string_view caption);
  // Position counted from 0.
  int Index() const;

  // The texts of the further columns; adding one fills the next column.
  class TSubItems {
   public:
    explicit TSubItems(TListItem* item) : item_(item) {}
    void Add(std::string_view text);

   private:
    TListItem* item_;
  };
  TSubItems SubItems() { return TSubItems(this); }

  // A cell's text is Qt's item's, or one kept here (see KeepText).
  QVariant data(int column, int role) const override;
  void setData(int column, int role, const QVariant& value) override;

 private:
  friend class ListWidget;
  // Gives a cell its text without Qt's item, which would grow its storage and make a list of the
  // changed roles for a notice to the view, even when the notice is not sent. For a row that the
  // view has not laid out yet, which no one needs to be told of. A later change of the text
  // through Qt's item goes as Qt makes it.
  void KeepText(int column, QString text);
  bool Keeps(int column, int role) const;

  int subItemCount_ = 0;
  // Bit c tells that column c's text is in keptTexts_.
  std::uint32_t keptColumns_ = 0;
  QVarLengthArray<QString, 2> keptTexts_;
};

class TListView;

class TListItems {
 public:
  explicit TListItems(TListView* owner) : owner_(owner) {}

  // Removes every row; raises no select event.
  void Clear();
  // Appends a row at the end, unselected.
  TListItem* Add();
  TListItem* Item(int index) const;
  int Count() const;

 private:
  TListView* owner_;
};

// Report style with column headers that are not buttons, grid lines, single selection, rows in
// the order added, the selection highlighted only while focused, the first column editable in
// place. OnSelectItem runs once for each row whose selected state the user changes: first for the
// row that loses the selection, then for the row that gains it; never for clearing, adding rows
// or a change of a row's text.
class TListView : public TWinControl {
 public:
  explicit TListView(QWidget* parent);

  TListItems* Items() { return &items_; }
  int SelCount() const { return selected_ ? 1 : 0; }
  TListItem* Selected() const { return selected_; }

  TLVSelectItemEvent OnSelectItem;

  void Configure(const ControlLayout& layout, TColor color, const FontLayout& font) override;
  bool BindEvent(std::string_view event, const TMethod& method) override;

  QTreeWidget* List() const;

 protected:
  void ApplyLook() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TListItems;
  void SelectionChanged();
  // Gives the auto-sized column the inner width that the other columns leave.
  void FitAutoSizedColumn();

  ListWidget* list_;
  TListItems items_{this};
  TListItem* selected_ = nullptr;
  bool clearing_ = false;
  int autoSizedColumn_ = -1;
};

}  // namespace vcl
