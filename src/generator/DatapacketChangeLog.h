#pragma once
// The change state a datapacket reader meets in ROWDATA (rows with RowState), matched with the
// CHANGE_LOG of PARAMS. Two forms of the log are read:
//   triples  "position replaces state": the ROW of the change counting from 1, the ROW it
//            replaces (the original of a modification, itself for a deletion, 0 for an
//            insertion), and its RowState; "0 0 8" names no row (Free Pascal's TBufDataset
//            leaves one for a row added and removed again). The original of a modified row may
//            lie anywhere before it;
//   pairs    "position state": the ROW counting from 0 and its RowState (files written before
//            the triples); the original of a modified row is the ROW just before it.
// Without a log the changes come in the order of their rows and originals are placed as with
// pairs.

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace qorb {

class DatapacketChangeLog {
public:
    // Reports a row or a log that does not match (throws).
    using Fail = std::function<void(const char *at, const QString &reason)>;
    explicit DatapacketChangeLog(Fail fail) : m_fail(std::move(fail)) {}

    // The rows, in the order of ROWDATA: position counts every ROW from 1; at is where it lies
    // in the file; an original row (RowState 1) is known by where its values are stored.
    void original(std::uint64_t position, const char *at, std::uint64_t location);
    void changed(std::uint64_t position, const char *at, std::uint32_t slot, int state);

    struct Result {
        std::vector<std::pair<std::uint32_t, std::uint64_t>> originals; // modified slot, values
        std::vector<std::uint32_t> order; // changed slots in the order of the changes
    };
    // log: the text of CHANGE_LOG (hasLog false when PARAMS has none), logAt its place.
    Result resolve(bool hasLog, QByteArrayView log, const char *logAt);

private:
    struct Changed {
        std::uint64_t position;
        const char *at;
        std::uint32_t slot;
        int state;
    };
    struct Original {
        std::uint64_t position;
        const char *at;
        std::uint64_t location;
        bool claimed;
    };

    [[noreturn]] void fail(const char *at, const QString &reason) const;
    Original *originalAt(std::uint64_t position);
    std::ptrdiff_t changedAt(std::uint64_t position) const;
    void claim(Original &o, const Changed &c, Result &result);
    void pairOriginalsByPlace(Result &result);
    void checkEveryOriginalClaimed() const;

    Fail m_fail;
    std::vector<Changed> m_changed;
    std::vector<Original> m_originals;
};

} // namespace qorb
