// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from outside the program (a contacts file, a register file's lines, typed or pasted text)
// on their way in, and the program's texts on their way out to a terminal, a notification or a
// calendar. Both sides are UTF-8 and follow one rule for line breaks and control characters.
#pragma once

#include <string>
#include <string_view>

namespace jubelio {

// What the rule made of a text that comes in.
struct OutsideText {
    enum class Verdict {
        kTaken,
        kControlCharacter, // `character` is the first control character met
        kNotUtf8,          // the bytes from `offset` on are no UTF-8 character
    };
    Verdict verdict = Verdict::kTaken;
    // Taken: the text with every line break as one blank; refused: empty.
    std::string text;
    char32_t character = 0;
    std::size_t offset = 0; // the byte where the refused character starts

    bool Taken() const { return verdict == Verdict::kTaken; }
};

// A line break (CR LF, CR, LF, NEL U+0085, LINE SEPARATOR U+2028, PARAGRAPH SEPARATOR U+2029)
// becomes one blank, as a paste into a one-line field does. Any other control character (C0,
// DEL, C1 U+0080 to U+009F) refuses the text, and so does a byte sequence that is not UTF-8. A
// text taken is put in Unicode normalization form C.
OutsideText CleanOutsideText(std::string_view utf8);

// "U+001B": a character named as a report names it.
std::string CodePointName(char32_t character);

// What becomes of line feeds on the way out: blanks for one line of text, or kept where the text
// is meant to be several lines (a notification's body, a calendar's description).
enum class LineFeeds { kBlank, kKeep };

// The text as it may be shown: line breaks become one blank each (with kKeep, CR LF and LF stay
// one line feed), every other control character and every byte that is not UTF-8 becomes the
// replacement character U+FFFD. The result never holds a control character but a kept LF.
std::string ShowableText(std::string_view utf8, LineFeeds lineFeeds = LineFeeds::kBlank);

} // namespace jubelio
