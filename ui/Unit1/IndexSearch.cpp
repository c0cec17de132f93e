// The index search: every index line that holds the word is counted; the first 199 get a row of
// two columns, the part before "/" and the reading after it.
#include "System/SysUtils.h"
#include "Texts.h"
#include "Unit1.h"

void TForm1::Edit3Change(TObject*) {
  ListView2->SetVisible(false);
  Edit5->SetText("");
  if (Edit3->Text().empty()) return;

  int n = 0;
  ListView2->Items()->Clear();

  const int lines = static_cast<int>(OccupationIndex.size());
  for (int i = 0; i < lines; ++i) {
    const AnsiString& word = Edit3->Text();
    const IndexLine line = OccupationIndex[i];
    if (sys::AnsiPos(word, line) == 0) continue;
    ++n;
    if (n >= ListedHitLimit) continue;
    const int p = sys::AnsiPos("/", line);
    ListView2->Items()->Add()->SetCaption(line.substr(0, p - 1));
    ListView2->Items()->Item(n - 1)->SubItems().Add(line.substr(p));
  }

  ListView2->SetVisible(true);
  Edit5->SetText(AnsiString(HitCountText) + sys::IntToStr(n));
  if (n >= ListedHitLimit) Edit5->SetText(Edit5->Text() + AnsiString(CountNote));
}
