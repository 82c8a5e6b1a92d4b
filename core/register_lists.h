// The register while the program runs: the record store and the display list as two parallel
// lists. Entry i of one belongs to entry i of the other, and both always change together.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace jubelio {

// Told of every change, so that a view of the display list can follow it.
class RegisterListsObserver {
public:
    virtual ~RegisterListsObserver() = default;
    virtual void Inserted(std::size_t i) = 0;
    virtual void Deleted(std::size_t i) = 0;
    virtual void Cleared() = 0;
    // The whole content was put anew at once and now holds `count` entries. An observer that
    // does not take it in one step hears it as a clearing and one insertion per entry.
    virtual void Reset(std::size_t count) {
        Cleared();
        for (std::size_t i = 0; i < count; ++i) {
            Inserted(i);
        }
    }
};

// Both lists at once, for putting a whole new order in place without one notice per entry.
struct RegisterContent {
    std::vector<std::string> records;
    std::vector<std::string> lines;
};

// Forms the display line of a record; it must give the same line every time it is asked.
using LineFormer = std::function<std::string(std::string_view record)>;

class RegisterLists {
public:
    std::size_t Count() const;
    // An empty text for a position outside the lists.
    const std::string& Record(std::size_t i) const;
    // With a line former set, an empty line is formed here when it is first asked for, so that
    // a register of many records forms only the lines that are shown.
    const std::string& Line(std::size_t i) const;

    // Empty lines from now on are formed by `former` when asked for; an empty former leaves
    // them empty. Lines already formed stay as they are.
    void SetLineFormer(LineFormer former);

    // Inserts at i (0 <= i <= Count()); the entries from i on move down by one. A position past
    // the end appends.
    void Insert(std::size_t i, std::string record, std::string line);
    // A position outside the lists changes nothing and tells the observer nothing.
    void Delete(std::size_t i);
    void Clear();

    // Hands out the whole content and leaves the lists empty without telling the observer: for a
    // caller that reorders the content and puts it back with Replace straight away.
    RegisterContent Take();
    // Puts `content` in place of everything and tells the observer one Reset. Lines missing
    // beside records are taken as empty (to be formed, with a line former), so that both lists
    // keep one size.
    void Replace(RegisterContent content);

    // At most one observer; nullptr detaches it.
    void SetObserver(RegisterListsObserver* observer);

private:
    std::vector<std::string> m_records;
    // Filled on first request when a former is set; a formed line never changes until the entry
    // is replaced.
    mutable std::vector<std::string> m_lines;
    LineFormer m_former;
    RegisterListsObserver* m_observer = nullptr;
};

} // namespace jubelio
