#include "DatapacketChangeLog.h"

#include "RecordDataset.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace qorb {

void DatapacketChangeLog::original(std::uint64_t position, const char *at, std::uint64_t location) {
    m_originals.push_back({position, at, location, false});
}

void DatapacketChangeLog::changed(std::uint64_t position, const char *at, std::uint32_t slot,
                                  int state) {
    m_changed.push_back({position, at, slot, state});
}

void DatapacketChangeLog::fail(const char *at, const QString &reason) const {
    m_fail(at, reason);
    throw std::logic_error("DatapacketChangeLog: the failure did not throw");
}

DatapacketChangeLog::Original *DatapacketChangeLog::originalAt(std::uint64_t position) {
    const auto it =
        std::lower_bound(m_originals.begin(), m_originals.end(), position,
                         [](const Original &o, std::uint64_t p) { return o.position < p; });
    return it != m_originals.end() && it->position == position ? &*it : nullptr;
}

std::ptrdiff_t DatapacketChangeLog::changedAt(std::uint64_t position) const {
    const auto it =
        std::lower_bound(m_changed.begin(), m_changed.end(), position,
                         [](const Changed &c, std::uint64_t p) { return c.position < p; });
    return it != m_changed.end() && it->position == position ? it - m_changed.begin() : -1;
}

void DatapacketChangeLog::claim(Original &o, const Changed &c, Result &result) {
    o.claimed = true;
    result.originals.emplace_back(c.slot, o.location);
}

void DatapacketChangeLog::pairOriginalsByPlace(Result &result) {
    for (const Changed &c : m_changed) {
        if (c.state != int(RowState::Modified))
            continue;
        Original *o = originalAt(c.position - 1);
        if (!o)
            fail(c.at, QStringLiteral("linha alterada (RowState 8) sem a linha original "
                                      "(RowState 1) antes dela"));
        claim(*o, c, result);
    }
    checkEveryOriginalClaimed();
}

void DatapacketChangeLog::checkEveryOriginalClaimed() const {
    for (const Original &o : m_originals)
        if (!o.claimed)
            fail(o.at, QStringLiteral("linha original (RowState 1) sem a linha alterada "
                                      "seguinte"));
}

DatapacketChangeLog::Result DatapacketChangeLog::resolve(bool hasLog, QByteArrayView log,
                                                         const char *logAt) {
    Result result;
    if (!hasLog) {
        pairOriginalsByPlace(result);
        for (const Changed &c : m_changed)
            result.order.push_back(c.slot);
        return result;
    }
    auto bad = [&] {
        fail(logAt, QStringLiteral("CHANGE_LOG não corresponde às linhas alteradas"));
    };
    std::vector<std::uint64_t> numbers;
    const char *p = log.data();
    const char *end = p + log.size();
    for (;;) {
        while (p < end && *p == ' ')
            ++p;
        if (p == end)
            break;
        std::uint64_t v = 0;
        const auto r = std::from_chars(p, end, v);
        if (r.ec != std::errc() || (r.ptr != end && *r.ptr != ' '))
            bad();
        numbers.push_back(v);
        p = r.ptr;
    }
    const std::size_t n = m_changed.size();
    std::vector<bool> used(n);
    auto take = [&](std::uint64_t position, std::uint64_t state) -> const Changed & {
        const std::ptrdiff_t i = changedAt(position);
        if (i < 0 || used[static_cast<std::size_t>(i)] ||
            std::uint64_t(m_changed[static_cast<std::size_t>(i)].state) != state)
            bad();
        used[static_cast<std::size_t>(i)] = true;
        const Changed &c = m_changed[static_cast<std::size_t>(i)];
        result.order.push_back(c.slot);
        return c;
    };
    if (numbers.size() == 2 * n) {
        pairOriginalsByPlace(result);
        for (std::size_t i = 0; i < numbers.size(); i += 2)
            take(numbers[i] + 1, numbers[i + 1]);
    } else if (numbers.size() % 3 == 0 && numbers.size() / 3 >= n) {
        for (std::size_t i = 0; i < numbers.size(); i += 3) {
            const std::uint64_t position = numbers[i];
            const std::uint64_t replaces = numbers[i + 1];
            const std::uint64_t state = numbers[i + 2];
            if (position == 0 && replaces == 0 && state == 8)
                continue;
            const Changed &c = take(position, state);
            if (state == std::uint64_t(RowState::Inserted) && replaces != 0)
                bad();
            if (state == std::uint64_t(RowState::Deleted) && replaces != position)
                bad();
            if (state == std::uint64_t(RowState::Modified)) {
                Original *o = originalAt(replaces);
                if (!o || o->claimed)
                    bad();
                claim(*o, c, result);
            }
        }
        checkEveryOriginalClaimed();
    } else {
        bad();
    }
    if (result.order.size() != n)
        bad();
    return result;
}

} // namespace qorb
