/*
 * Creates a list view as a child of the host, configures it from a layout of one column that sizes
 * itself automatically with whole-row selection, a window background colour and a default font,
 * then places it at 0,0.
 */
#include "ReportList.h"

#include "Vcl/FormLayout.h"

vcl::TListView* NewReportList(QWidget* host) {
  auto* list = new vcl::TListView(host);
  static constexpr vcl::ColumnLayout columns[] = {{.Caption = "rows", .AutoSize = true}};
  const vcl::ControlLayout layout{.Class = "TListView",
                                  .Name = "List",
                                  .Width = 300,
                                  .Height = 200,
                                  .Columns = columns,
                                  .RowSelect = true};
  list->Configure(layout, vcl::clWindow, vcl::FontLayout{});
  list->SetBounds(0, 0, 300, 200);
  return list;
}
