// The record store and the display list, kept in step and reported to an observer.
#include "core/register_lists.h"

#include <iterator>
#include <utility>

namespace jubelio {

namespace {

// What a fetch outside the lists gives: nothing, like a list box asked for an entry it lacks.
const std::string kNoEntry;

} // namespace

std::size_t RegisterLists::Count() const {
    return m_records.size();
}

const std::string& RegisterLists::Record(std::size_t i) const {
    return i < m_records.size() ? m_records[i] : kNoEntry;
}

const std::string& RegisterLists::Line(std::size_t i) const {
    if (i >= m_lines.size()) {
        return kNoEntry;
    }
    std::string& line = m_lines[i];
    if (line.empty() && m_former) {
        line = m_former(m_records[i]);
    }
    return line;
}

void RegisterLists::SetLineFormer(LineFormer former) {
    m_former = std::move(former);
}

void RegisterLists::Insert(std::size_t i, std::string record, std::string line) {
    // A position past the end appends, so that no record is ever lost.
    if (i > m_records.size()) {
        i = m_records.size();
    }
    const auto at = static_cast<std::ptrdiff_t>(i);
    m_records.insert(std::next(m_records.begin(), at), std::move(record));
    m_lines.insert(std::next(m_lines.begin(), at), std::move(line));
    if (m_observer != nullptr) {
        m_observer->Inserted(i);
    }
}

void RegisterLists::Delete(std::size_t i) {
    if (i >= m_records.size()) {
        return;
    }
    const auto at = static_cast<std::ptrdiff_t>(i);
    m_records.erase(std::next(m_records.begin(), at));
    m_lines.erase(std::next(m_lines.begin(), at));
    if (m_observer != nullptr) {
        m_observer->Deleted(i);
    }
}

void RegisterLists::Clear() {
    m_records.clear();
    m_lines.clear();
    if (m_observer != nullptr) {
        m_observer->Cleared();
    }
}

RegisterContent RegisterLists::Take() {
    RegisterContent content{std::move(m_records), std::move(m_lines)};
    m_records.clear();
    m_lines.clear();
    return content;
}

void RegisterLists::Replace(RegisterContent content) {
    m_records = std::move(content.records);
    m_lines = std::move(content.lines);
    m_lines.resize(m_records.size());
    if (m_observer != nullptr) {
        m_observer->Reset(m_records.size());
    }
}

void RegisterLists::SetObserver(RegisterListsObserver* observer) {
    m_observer = observer;
}

} // namespace jubelio
