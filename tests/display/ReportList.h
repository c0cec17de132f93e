// A result list of one auto-sized column with whole-row selection, 300 by 200 pixels at the top
// left of a host widget, for the tests of the list view on its own.
#pragma once

#include <QWidget>

#include "Vcl/ListView.h"

vcl::TListView* NewReportList(QWidget* host);
