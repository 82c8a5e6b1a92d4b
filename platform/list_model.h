// SPDX-License-Identifier: GPL-3.0-or-later
// The model behind a list box view: the list box's own items, or the program's list.
#pragma once

#include "platform/list_box.h"

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace jubelio::platform::detail {

class ListModel : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The same as QAbstractListModel's, without asking the row and column counts through the
    // model's virtual calls: a view lays out a long list by asking for the index of every row.
    QModelIndex index(int row, int column = 0,
                      const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int Count() const;
    // nullptr for a row outside the list.
    const std::string* TextAt(int row) const;
    // The row after every item that sorts before or equal to text (case-insensitive).
    int SortedRow(const QString& text) const;

    void Insert(int row, std::string text);
    void Remove(int row);
    void Clear();

    const ListSource* Source() const { return m_source; }
    void SetSource(const ListSource* source);
    void SourceInserted(int row);
    void SourceDeleted(int row);
    void SourceReset();

private:
    std::vector<std::string> m_items;
    const ListSource* m_source = nullptr;
};

} // namespace jubelio::platform::detail
