// SPDX-License-Identifier: GPL-3.0-or-later
// Forwards the register's changes to the list boxes that show it.
#include "ui/display_list_view.h"

namespace jubelio {

// Detaching here keeps the model from calling back into a destroyed observer and keeps the list
// boxes from reading columns that no longer exist.
DisplayListView::~DisplayListView() {
    Detach();
}

void DisplayListView::Attach(RegisterModel& model, platform::ListBox* displayList,
                             platform::ListBox* store) {
    // Releases the previous model and list boxes first, so attaching again leaves no old observer
    // or source behind.
    Detach();
    m_model = &model;
    m_displayList = displayList;
    m_store = store;
    m_model->SetObserver(this);
    if (m_displayList != nullptr) {
        m_displayList->AttachSource(&m_lineColumn);
    }
    if (m_store != nullptr) {
        m_store->AttachSource(&m_recordColumn);
    }
}

// Every pointer is checked before use and then cleared, so a second call, or a call before any
// Attach, does nothing.
void DisplayListView::Detach() {
    if (m_model != nullptr) {
        m_model->SetObserver(nullptr);
    }
    if (m_displayList != nullptr) {
        m_displayList->AttachSource(nullptr);
    }
    if (m_store != nullptr) {
        m_store->AttachSource(nullptr);
    }
    m_model = nullptr;
    m_displayList = nullptr;
    m_store = nullptr;
}

// Sends one notice to each list box that is set, the visible list first and then the record store;
// a box left as nullptr is skipped.
template <typename Notice> void DisplayListView::Tell(Notice notice) {
    for (platform::ListBox* box : {m_displayList, m_store}) {
        if (box != nullptr) {
            notice(*box);
        }
    }
}

void DisplayListView::Inserted(std::size_t i) {
    Tell([i](platform::ListBox& box) { box.SourceInserted(static_cast<int>(i)); });
}

void DisplayListView::Deleted(std::size_t i) {
    Tell([i](platform::ListBox& box) { box.SourceDeleted(static_cast<int>(i)); });
}

void DisplayListView::Cleared() {
    Tell([](platform::ListBox& box) { box.SourceReset(); });
}

// The count is not needed: after a reset each box asks its column again, and the column reads the
// count from the model.
void DisplayListView::Reset(std::size_t) {
    Tell([](platform::ListBox& box) { box.SourceReset(); });
}

std::size_t DisplayListView::Column::Count() const {
    return m_view.m_model != nullptr ? m_view.m_model->Count() : 0;
}

// The static string gives a reference that outlives the call while nothing is attached; otherwise
// m_lines picks a display line or a record, and the index is passed on to the model unchecked.
const std::string& DisplayListView::Column::Text(std::size_t index) const {
    static const std::string empty;
    if (m_view.m_model == nullptr) {
        return empty;
    }
    return m_lines ? m_view.m_model->Line(index) : m_view.m_model->Record(index);
}

} // namespace jubelio
