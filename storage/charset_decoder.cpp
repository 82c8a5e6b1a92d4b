// SPDX-License-Identifier: GPL-3.0-or-later
// A name is handed to iconv only when it is made of the letters, digits and punctuation that
// character set names use: iconv reads "//" in a name as conversion options.
#include "storage/charset_decoder.h"

#include "core/utf8.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace jubelio {

namespace {

const iconv_t kNotOpened = reinterpret_cast<iconv_t>(-1);

bool IsCharsetName(std::string_view name) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' ||
               c == ':' || c == '+';
    });
}

} // namespace

CharsetDecoder::~CharsetDecoder() {
    for (const auto& [name, descriptor] : m_open) {
        if (descriptor != kNotOpened) {
            iconv_close(descriptor);
        }
    }
}

std::optional<std::string> CharsetDecoder::ToUtf8(std::string_view charset,
                                                  std::string_view bytes) {
    std::string name(charset);
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    auto found = m_open.find(name);
    if (found == m_open.end()) {
        const iconv_t opened = IsCharsetName(name) ? iconv_open("UTF-8", name.c_str()) : kNotOpened;
        found = m_open.emplace(name, opened).first;
    }
    const iconv_t descriptor = found->second;
    if (descriptor == kNotOpened) {
        return std::nullopt;
    }
    // Back to the initial shift state, whatever the last conversion left.
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    std::string out(bytes.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    // False when the bytes are not text in the character set (EILSEQ, or EINVAL for a cut-off
    // sequence); a full output buffer doubles and the call goes on.
    const auto goOn = [&] {
        if (errno != E2BIG) {
            return false;
        }
        const std::size_t written = out.size() - outLeft;
        out.resize(out.size() * 2);
        to = out.data() + written;
        outLeft = out.size() - written;
        return true;
    };
    while (inLeft > 0) {
        if (iconv(descriptor, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1) &&
            !goOn()) {
            return std::nullopt;
        }
    }
    // What a stateful character set (ISO-2022-JP) still holds.
    while (iconv(descriptor, nullptr, nullptr, &to, &outLeft) == static_cast<std::size_t>(-1)) {
        if (!goOn()) {
            return std::nullopt;
        }
    }
    out.resize(out.size() - outLeft);
    // glibc's iconv passes through what old UTF-8 allowed beyond U+10FFFF (a lead byte from 0xF5
    // on) when it converts from UTF-8 itself: such bytes are not text either.
    if (!IsUtf8(out)) {
        return std::nullopt;
    }
    return out;
}

} // namespace jubelio
