#pragma once

// The characters of Windows-1252 that the layout shows for what a Rich Text Format text writes.

// The character that a control stands for; zero for any other control.
char RtfCharacterOf(int control);

// The character for a Unicode code point; zero where there is none.
char RtfWindows1252Of(int code);

// The character for a byte of Mac Roman; "?" where there is none.
char RtfWindows1252OfMacRoman(unsigned char byte);

// The capital of a letter of a single-byte Windows code page, where that page has it; any other
// character as it is. Letters beyond ASCII stay small in a code page that is not known.
char RtfCapitalOf(char character, int codePage);
