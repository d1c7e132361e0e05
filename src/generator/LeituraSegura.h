#pragma once
// Reading files from folders a user can fill (received remittances and their manifests): a file
// is opened only when it lies inside its folder, is reached without any symbolic link and is a
// regular file. FIFOs, devices, directories and links are refused before they are opened, so
// nothing blocks, reads for ever or leaves the folder; what is read is bounded by the caller.

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace qorb {

class LeituraRecusada : public std::runtime_error {
public:
    enum class Motivo {
        Ausente,     // nothing of that name (or a component is not a folder)
        ForaDaPasta, // absolute, empty, "." or ".." components, a NUL
        Link,        // a symbolic link on the way, never followed
        NaoRegular,  // FIFO, device, socket or folder where a file should be
        Ilegivel,    // the system refused to open or read it
    };
    LeituraRecusada(Motivo motivo, const QString &texto)
        : std::runtime_error(texto.toStdString()), m_motivo(motivo) {}
    Motivo motivo() const { return m_motivo; }

private:
    Motivo m_motivo;
};

// Whether a path relative to a folder names something inside it by its text alone: not empty,
// not absolute, components separated by "/", none empty, "." or "..", and no NUL.
bool caminhoDentroDaPasta(const QString &relativo);

// A regular file inside a folder, open for reading.
class ArquivoNaPasta {
public:
    // Opens pasta + "/" + relativo; throws LeituraRecusada (the text names the path and the
    // reason in Portuguese).
    ArquivoNaPasta(const QString &pasta, const QString &relativo);
    ~ArquivoNaPasta();
    ArquivoNaPasta(const ArquivoNaPasta &) = delete;
    ArquivoNaPasta &operator=(const ArquivoNaPasta &) = delete;

    qint64 tamanho() const { return m_tamanho; }
    const QString &caminho() const { return m_caminho; }
    // Reads up to n bytes; 0 at the end. Throws LeituraRecusada (Ilegivel) on a read error.
    qint64 ler(char *destino, qint64 n);
    // The whole file when it holds at most limite bytes; throws std::length_error when it holds
    // more (the text names the file and the limit).
    QByteArray lerTudo(qint64 limite);

private:
    int m_fd = -1;
    qint64 m_tamanho = 0;
    QString m_caminho;
};

} // namespace qorb
