// A small reader for vCard 2.1, 3.0 and 4.0 files as phones and address books export them: the
// name (FN, else N) and the birthday (BDAY) of every contact, in UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio::cli {

struct VCardContact {
    // UTF-8; empty when the card has neither FN nor N. Line breaks and other control characters
    // stay as the card gives them (the import decides about them); a name not decoded holds
    // U+FFFD for each byte that is not UTF-8.
    std::string name;
    std::string birthday;    // the BDAY value as written; empty when there is none
    bool nameDecoded = true; // false when the name's character set or encoding is not understood
    int line = 0;            // the line of the card's BEGIN:VCARD, from 1; 0 when not from a file
    bool ended = true;       // false when the file ends before the card's END:VCARD
};

// nullopt when the text is not a vCard file (its first non-empty line is not BEGIN:VCARD).
// Cards come in the order of their BEGIN:VCARD lines; a card inside another (a 2.1 AGENT) is a
// card of its own, and the properties after it belong to the outer card again.
std::optional<std::vector<VCardContact>> ReadVCards(std::string_view text);

struct BirthDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool hasYear = false;
};

// 1962-03-07, 19620307, either with a time part after 'T', and --0307 or --03-07 without a
// year; nullopt for anything else or a day that does not exist.
std::optional<BirthDate> ParseBirthDate(std::string_view value);

} // namespace jubelio::cli
