// The unit's two globals: the window, and the entries that the rows of ListView1 stand for.
#include "Unit1.h"

TForm1* Form1 = nullptr;

int HitEntries[EntryCount];
