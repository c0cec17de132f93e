// The size box: its text, as a whole number of points, becomes the size of the whole text and of
// every text the pane shows later.
#include "System/SysUtils.h"
#include "Unit1.h"

void TForm1::ComboBox1Change(TObject*) {
  RichEdit1->SelectAll();
  const int n = sys::StrToInt(ComboBox1->Text());
  RichEdit1->SelAttributes()->SetSize(n);
  RichEdit1->Font()->SetSize(n);
  RichEdit1->SetSelStart(0);
}
