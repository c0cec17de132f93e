// Facts about the classification content that the table generator, the platform layer, the
// window and the tests all rely on: its text is code page 932, and it has 472 entries.
#pragma once

// The lead bytes of code page 932: 0x81 to 0x9F and 0xE0 to 0xFC. A lead byte and the byte after
// it form one double-byte character.
constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The entries of the classification: the edition entry, the major groups and parts, the medium
// and the minor groups.
inline constexpr int EntryCount = 472;
