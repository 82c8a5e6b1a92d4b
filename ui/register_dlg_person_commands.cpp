// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that add, change and remove one person.
#include "core/record.h"
#include "platform/message_box.h"
#include "res/resource_ids.h"
#include "res/texts.h"
#include "ui/delete_confirm_dlg.h"
#include "ui/person_dlg.h"
#include "ui/register_dlg.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace jubelio {

namespace {

// A record whose head begins with this shows the main window's clock fields.
constexpr std::string_view kClockTrigger = "Vis Dato";

// Where the record stands now: at the position it had when the command began, or, should the
// lists have changed meanwhile, wherever it went.
std::optional<std::size_t> FindRecord(const RegisterLists& lists, std::size_t was,
                                      const std::string& record) {
    if (was < lists.Count() && lists.Record(was) == record) {
        return was;
    }
    for (std::size_t i = 0; i < lists.Count(); ++i) {
        if (lists.Record(i) == record) {
            return i;
        }
    }
    return std::nullopt;
}

// The line selected, after selecting the first when none was; nullopt for an empty list.
std::optional<std::size_t> SelectedLine(platform::ListBox& displayList) {
    if (displayList.GetCurSel() < 0) {
        displayList.SetCurSel(0);
    }
    const int selected = displayList.GetCurSel();
    if (selected < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(selected);
}

// After New and Edit the person is selected and scrolled into view, wherever the order put them.
void ShowPerson(platform::ListBox& displayList, std::size_t position) {
    displayList.SetCurSel(static_cast<int>(position));
}

// New and Edit both say this when the person is already in the register: the register takes no
// second entry for the same person, so what was typed was not stored.
void SaySamePersonIsThere(platform::CDialog* owner, Language language) {
    platform::MessageBox(owner, Text(TextId::kSamePersonKept, language),
                         Text(TextId::kCaption, language),
                         platform::MB_OK | platform::MB_ICONWARNING);
}

} // namespace

void CRegisterDlg::OnNew() {
    if (!UpdateData(true)) {
        return;
    }
    const std::optional<PersonRecord> person = CPersonDlg(this, Language()).Run();
    if (!person) {
        return;
    }
    std::string record = ComposeRecord(CutName(person->name), person->day, person->month,
                                       person->year, person->memo);
    if (record.starts_with(kClockTrigger)) {
        ShowClockFields();
    }
    const RegisterModel::Placement placement = m_model.Insert(std::move(record));
    if (!placement.placed) {
        // Nothing was added, so nothing is there to save; the memo entries typed are not in the
        // register either, which the message makes plain.
        SaySamePersonIsThere(this, Language());
        return;
    }
    m_dirty = true;
    ShowPerson(GetListBox(IDC_DISPLAY_LIST), placement.position);
}

void CRegisterDlg::OnEdit() {
    DayChangeHold hold(*this);
    if (!UpdateData(true)) {
        return;
    }
    platform::ListBox& displayList = GetListBox(IDC_DISPLAY_LIST);
    const std::optional<std::size_t> selected = SelectedLine(displayList);
    const std::string original = selected ? m_model.Record(*selected) : std::string();

    const std::optional<PersonRecord> person =
        CPersonDlg(this, Language(), ParseRecord(original)).Run();
    if (!person) {
        return;
    }

    // A plain index with a mark for "gone" rather than an optional: g++ 12 at -O2 takes the
    // optional's value for uninitialized further down.
    constexpr std::size_t kGone = static_cast<std::size_t>(-1);
    const std::size_t at =
        selected ? FindRecord(m_model.Lists(), *selected, original).value_or(kGone) : kGone;
    std::string record = ComposeRecord(CutName(person->name), person->day, person->month,
                                       person->year, person->memo);
    // A person gone meanwhile is only inserted. Refused as the same person as another one
    // already in the register, the person edited stays where it was.
    const RegisterModel::Placement placement = m_model.Replace(at, std::move(record));
    if (!placement.placed) {
        // The person edited is still where they were.
        if (at != kGone) {
            ShowPerson(displayList, at);
        } else {
            displayList.SetCurSel(-1);
        }
        SaySamePersonIsThere(this, Language());
        return;
    }
    m_dirty = true;
    ShowPerson(displayList, placement.position);
}

void CRegisterDlg::OnDelete() {
    DayChangeHold hold(*this);
    platform::ListBox& displayList = GetListBox(IDC_DISPLAY_LIST);
    const std::optional<std::size_t> selected =
        m_model.Count() > 0 ? SelectedLine(displayList) : std::nullopt;
    if (!selected) {
        platform::MessageBox(this, Text(TextId::kNoMoreItems, Language()),
                             Text(TextId::kCaption, Language()),
                             platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    const std::string original = m_model.Record(*selected);

    if (CDeleteConfirmDlg(this, Language(), ParseRecord(original)).Run()) {
        if (const std::optional<std::size_t> at =
                FindRecord(m_model.Lists(), *selected, original)) {
            m_dirty = true;
            m_model.Remove(*at);
        }
        displayList.SetCurSel(-1);
    }
    UpdateData(false);
}

} // namespace jubelio
