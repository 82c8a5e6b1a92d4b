// SPDX-License-Identifier: GPL-3.0-or-later
// List boxes: a small list of texts kept by the control, or a view of a long list kept by the
// program (model/view with uniform item sizes, fast with 100,000 lines). Indexes count from 0;
// -1 means no item (and, as a result, failure). The items belong to the ListBox object, so they
// can be filled before the window shows and read after it has gone.
#pragma once

#include "platform/control.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace jubelio::platform {

namespace detail {
class ListModel;
}

// A list that the program keeps and a list box shows. The program tells the list box of every
// change right after it made it (SourceInserted, SourceDeleted, SourceReset).
class ListSource {
public:
    virtual ~ListSource() = default;
    virtual std::size_t Count() const = 0;
    virtual const std::string& Text(std::size_t index) const = 0; // UTF-8
};

class ListBox : public Control {
public:
    ~ListBox() override;

    // Adds at the sorted position when the template gives res::kSort (case-insensitive order, after
    // equal texts), else at the end. Returns the index, or -1.
    int AddString(std::string_view text);
    // Inserts at index (-1 appends); never sorts. Returns the index, or -1 for a bad index.
    int InsertString(int index, std::string_view text);
    // Returns the number of items left, or -1 for a bad index.
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    // The text at index; empty for a bad index.
    std::string GetText(int index) const;

    int GetCurSel() const;
    // Selects index and scrolls it into view; -1 clears the selection. Reports no
    // SelectionChange. Returns -1 for a bad index (and when clearing), else the index.
    int SetCurSel(int index);

    // Shows the program's own list instead of the items above; nullptr detaches it (and shows an
    // empty list). While a source is attached, AddString, InsertString and DeleteString fail.
    // The source must outlive the attachment.
    void AttachSource(const ListSource* source);
    void SourceInserted(int index);
    void SourceDeleted(int index);
    void SourceReset();

private:
    friend class CDialog;
    ListBox(CDialog* dialog, const res::ControlTemplate* tmpl);
    void Attach(QWidget* widget) override;
    void Detach() override;

    detail::ListModel* m_model;
    // Set while the program changes the list, so that only the user's changes are reported.
    bool m_quiet = false;
};

} // namespace jubelio::platform
