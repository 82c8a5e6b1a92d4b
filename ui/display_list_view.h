// Shows the register's lists in the main window's list boxes: the display lines in the visible
// list, the records in the hidden record store. A batch of changes (a load, a rebuild) reaches
// the list boxes as one reset instead of one notice per line.
#pragma once

#include "core/register_lists.h"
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

    // Either list box may be nullptr. The lists and the list boxes must outlive the attachment.
    void Attach(RegisterLists& lists, platform::ListBox* displayList, platform::ListBox* store);
    void Detach();

    // While a batch is open the list boxes hear nothing; the last one to close resets them.
    class Batch {
    public:
        explicit Batch(DisplayListView& view);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        DisplayListView& m_view;
    };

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

    RegisterLists* m_lists = nullptr;
    platform::ListBox* m_displayList = nullptr;
    platform::ListBox* m_store = nullptr;
    Column m_lineColumn{*this, true};
    Column m_recordColumn{*this, false};
    int m_batches = 0;
};

} // namespace jubelio
