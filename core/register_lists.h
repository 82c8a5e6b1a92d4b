// The register while the program runs: the record store and the display list as two parallel
// lists. Entry i of one belongs to entry i of the other, and both always change together.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace jubelio {

// Told of every change, so that a view of the display list can follow it.
class RegisterListsObserver {
public:
    virtual ~RegisterListsObserver() = default;
    virtual void Inserted(std::size_t i) = 0;
    virtual void Deleted(std::size_t i) = 0;
    virtual void Cleared() = 0;
};

class RegisterLists {
public:
    std::size_t Count() const;
    // An empty text for a position outside the lists.
    const std::string& Record(std::size_t i) const;
    const std::string& Line(std::size_t i) const;

    // Inserts at i (0 <= i <= Count()); the entries from i on move down by one. A position past
    // the end appends.
    void Insert(std::size_t i, std::string record, std::string line);
    // A position outside the lists changes nothing and tells the observer nothing.
    void Delete(std::size_t i);
    void Clear();

    // At most one observer; nullptr detaches it.
    void SetObserver(RegisterListsObserver* observer);

private:
    std::vector<std::string> m_records;
    std::vector<std::string> m_lines;
    RegisterListsObserver* m_observer = nullptr;
};

} // namespace jubelio
