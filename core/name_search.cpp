// SPDX-License-Identifier: GPL-3.0-or-later
// Search keys over ICU's normalization and case folding, with the base Latin letters of
// core/unicode_text.h.
#include "core/name_search.h"

#include "core/record.h"
#include "core/unicode_text.h"
#include "core/utf8.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace jubelio {

namespace {

// Only nonspacing and enclosing marks count as accents; spacing combining marks stay in the key.
bool IsAccent(UChar32 c) {
    const auto category = static_cast<UCharCategory>(u_charType(c));
    return category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK;
}

// Pure ASCII is already in normalization form C, and full case folding changes only A to Z there,
// so lowering those letters gives the same key without ICU.
std::string AsciiKey(std::string_view text) {
    std::string key(text);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + ('a' - 'A'));
        }
    }
    return key;
}

} // namespace

std::string SearchKey(std::string_view text) {
    if (IsAscii(text)) {
        return AsciiKey(text);
    }
    // A byte that is not UTF-8 becomes U+FFFD here, in the text and in the names alike.
    icu::UnicodeString folded = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    // If ICU cannot give the NFC instance or fails to normalize, folding goes on over the text as
    // decoded.
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status)) {
        icu::UnicodeString normalized = nfc->normalize(folded, status);
        if (U_SUCCESS(status)) {
            folded = std::move(normalized);
        }
    }
    folded.foldCase(U_FOLD_CASE_DEFAULT);

    std::string key;
    key.reserve(text.size());
    // Stays true across dropped marks, so a whole run of marks after a Latin letter goes; a mark
    // after any other character is kept and clears it.
    bool afterLatinLetter = false;
    for (int32_t i = 0; i < folded.length(); i = folded.moveIndex32(i, 1)) {
        const UChar32 c = folded.char32At(i);
        if (const char base = BaseLatinLetter(static_cast<char32_t>(c)); base != 0) {
            key += base;
            afterLatinLetter = true;
            continue;
        }
        if (afterLatinLetter && IsAccent(c)) {
            continue;
        }
        afterLatinLetter = false;
        AppendUtf8(key, static_cast<char32_t>(c));
    }
    return key;
}

std::optional<NameFound> FindNextName(const RegisterLists& lists, std::optional<std::size_t> after,
                                      std::string_view text) {
    const std::string key = SearchKey(text);
    const std::size_t count = lists.Count();
    if (key.empty() || count == 0) {
        return std::nullopt;
    }
    // With 5 entries and after 3, the search starts at 4; the hit at 0 comes at step 1 with 4 + 1
    // >= 5, so wrapped. With after 4, a hit at 0 is wrapped too.
    const std::size_t start = after && *after < count ? *after + 1 : 0;
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t i = (start + step) % count;
        // Every name's key is made afresh on each call, so a search costs a key per entry passed.
        if (SearchKey(ParseRecordView(lists.Record(i)).name).find(key) != std::string::npos) {
            return NameFound{i, start + step >= count};
        }
    }
    return std::nullopt;
}

} // namespace jubelio
