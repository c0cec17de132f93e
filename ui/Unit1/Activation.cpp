// The window's first activation: the usage text, the carriers and result lists hidden, the focus
// in the search box.
#include "Unit1.h"

void TForm1::FormActivate(TObject*) {
  RichEdit1->SetText(EntryTexts[0]);

  Edit1->SetVisible(false);
  Edit2->SetVisible(false);
  Edit3->SetVisible(false);
  ListView1->SetVisible(false);
  ListView2->SetVisible(false);

  Edit4->SetFocus();
}
