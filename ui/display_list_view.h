// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the register model in the main window's list boxes: the display lines in the visible
// list, the records in the hidden record store. The model tells a load or a rebuild as one
// reset, single changes as single notices, and the list boxes follow.
#pragma once

#include "core/register_model.h"
#include "platform/list_box.h"

#include <cstddef>
#include <string>

namespace jubelio {

class DisplayListView : public RegisterListsObserver {
public:
    DisplayListView() = default;
    ~DisplayListView() override;
    DisplayListView(const DisplayListView&) = delete;
    DisplayListView& operator=(const DisplayListView&) = delete;

    // Either list box may be nullptr. The model and the list boxes must outlive the attachment.
    void Attach(RegisterModel& model, platform::ListBox* displayList, platform::ListBox* store);
    void Detach();

    void Inserted(std::size_t i) override;
    void Deleted(std::size_t i) override;
    void Cleared() override;
    void Reset(std::size_t count) override;

private:
    class Column : public platform::ListSource {
    public:
        Column(const DisplayListView& view, bool lines) : m_view(view), m_lines(lines) {}
        std::size_t Count() const override;
        const std::string& Text(std::size_t index) const override;

    private:
        const DisplayListView& m_view;
        bool m_lines;
    };

    template <typename Notice> void Tell(Notice notice);

    RegisterModel* m_model = nullptr;
    platform::ListBox* m_displayList = nullptr;
    platform::ListBox* m_store = nullptr;
    Column m_lineColumn{*this, true};
    Column m_recordColumn{*this, false};
};

} // namespace jubelio
