// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's texts, and how the stored one-character code selects it.
#pragma once

namespace jubelio {

enum class Language { kEnglish, kNorwegian };

// 'N' selects Norwegian; every other code, NUL (nothing stored) among them, English.
constexpr Language LanguageOfCode(char code) {
    return code == 'N' ? Language::kNorwegian : Language::kEnglish;
}

// The code the language command stores for a language it was given.
constexpr char CodeOfLanguage(Language language) {
    return language == Language::kNorwegian ? 'N' : 'E';
}

} // namespace jubelio
