#pragma once
// Reading a ZIP archive received from outside (a remittance to compare or to check against its
// manifest): entry by entry, in blocks, within bounds. An archive of too many entries, or whose
// entries would inflate past the bounds (a "ZIP bomb"), is refused before anything is inflated
// when its directory says so, and as soon as an entry inflates past what it declares otherwise,
// so memory stays bounded whatever the archive holds.

#include "Zipar.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

typedef struct zip zip_t;

namespace qorb {

// The bounds: far above a real remittance (a large municipality's month is about 160 MB of
// court files, its largest file a few tens of MB), far below what would exhaust the machine.
inline constexpr qint64 kZipMaxEntradas = 4096;
inline constexpr qint64 kZipMaxBytesEntrada = qint64(256) << 20;
inline constexpr qint64 kZipMaxBytesTotal = qint64(768) << 20;

class LeitorZip {
public:
    struct Entrada {
        QString nome;       // as stored (UTF-8), folder entries left out
        quint64 indice = 0; // in the archive
        qint64 tamanho = 0; // inflated size the archive declares
    };

    // Opens the archive and checks its directory against the bounds (limitado false: the run's
    // own archive, hashed block by block, is taken whatever its size). Throws ZipError with a
    // clear message (the archive, the entry, the size and the bound).
    explicit LeitorZip(const QString &arquivo, bool limitado = true);
    ~LeitorZip();
    LeitorZip(const LeitorZip &) = delete;
    LeitorZip &operator=(const LeitorZip &) = delete;

    const QString &arquivo() const { return m_arquivo; }
    // File entries, in the archive's order.
    const std::vector<Entrada> &entradas() const { return m_entradas; }

    // Inflates one entry and hands its bytes to porBloco in blocks of at most 1 MB. Throws
    // ZipError when the entry cannot be read or inflates past the size it declares.
    void ler(const Entrada &e, const std::function<void(const char *dados, qint64 n)> &porBloco);
    // The whole entry (at most kZipMaxBytesEntrada bytes).
    QByteArray lerTudo(const Entrada &e);

private:
    QString m_arquivo;
    zip_t *m_zip = nullptr;
    std::vector<Entrada> m_entradas;
};

} // namespace qorb
