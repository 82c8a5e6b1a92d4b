// SPDX-License-Identifier: GPL-3.0-or-later
// The settings profile from arbitrary bytes: reading any value never fails, and storing the
// language value makes it read back as stored, leaves every other value as it was, and stores
// the same file when repeated.
#include "fuzz_check.h"
#include "scratch_dir.h"
#include "storage/language_setting.h"
#include "storage/settings_profile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace jubelio::fuzz {
namespace {

// Names the program uses and neighbours that must not be confused with them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kProbes = {{
    {"MJUB", "LANG"},
    {"MJUB", "LANGUAGE"},
    {"MJUB", "LAN"},
    {"MJUBX", "LANG"},
    {"Other", "LANG"},
    {"", "LANG"},
}};

constexpr std::string_view kMissing = "\x01missing";

} // namespace
} // namespace jubelio::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("XDG_CONFIG_HOME", jubelio::fuzz::ScratchDir().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace jubelio;
    using namespace jubelio::fuzz;
    FuzzedDataProvider data(bytes, size);
    constexpr std::array<char, 4> kCodes = {'\0', 'N', 'E', 'n'};
    const char code = kCodes[data.ConsumeIntegralInRange<std::size_t>(0, kCodes.size() - 1)];
    const std::string file = data.ConsumeRemainingBytesAsString();
    WriteBytes(SettingsProfilePath(), file);

    std::array<std::string, kProbes.size()> before;
    for (std::size_t i = 0; i < kProbes.size(); ++i) {
        before[i] =
            ReadProfileValue(SettingsProfilePath(), kProbes[i].first, kProbes[i].second, kMissing);
    }
    Require(ReadProfileValue(SettingsProfilePath(), "mjub", "lang", kMissing) == before[0],
            "names match without regard to case");

    const std::string value = SettingFromLanguage(code);
    Require(StoreProfileValue(SettingsProfilePath(), kSettingsSection, kLanguageKey, value) == 0,
            "the language value can be stored");
    const std::string stored =
        ReadProfileValue(SettingsProfilePath(), kSettingsSection, kLanguageKey, kMissing);
    Require(stored == value && LanguageFromSetting(stored) == code,
            "the stored language reads back");
    for (std::size_t i = 1; i < kProbes.size(); ++i) {
        Require(ReadProfileValue(SettingsProfilePath(), kProbes[i].first, kProbes[i].second,
                                 kMissing) == before[i],
                "storing the language leaves every other value as it was");
    }

    const std::string once = ReadBytes(SettingsProfilePath());
    Require(StoreProfileValue(SettingsProfilePath(), kSettingsSection, kLanguageKey, value) == 0,
            "the language value can be stored again");
    Require(ReadBytes(SettingsProfilePath()) == once,
            "storing the same value again changes nothing");
    return 0;
}
