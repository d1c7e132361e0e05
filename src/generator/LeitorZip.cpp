/*
 * Reads a ZIP archive through libzip, read-only. The constructor walks the archive's directory
 * once, keeping each file entry's name, index and declared inflated size, and, when limitado,
 * refuses too many entries, too large an entry or too large a total before anything is inflated.
 * ler then inflates one entry in blocks of at most 1 MB and refuses it if its bytes outgrow or
 * fall short of the declared size; lerTudo gathers those blocks into one array. Every failure
 * throws ZipError.
 */
#include "LeitorZip.h"

#include <QFile>

#include <memory>
#include <zip.h>

namespace qorb {

namespace {

[[noreturn]] void falha(const QString &texto) {
    throw ZipError(texto.toStdString());
}

QString megabytes(qint64 bytes) {
    // 2^20 bytes to a megabyte, one decimal: 3,670,016 bytes gives "3.5".
    return QString::number(double(bytes) / (1 << 20), 'f', 1);
}

} // namespace

LeitorZip::LeitorZip(const QString &arquivo, bool limitado) : m_arquivo(arquivo) {
    int erro = 0;
    m_zip = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    if (!m_zip) {
        // zip_open reports only an error code; a zip_error_t turns that code into readable text
        // for the message.
        zip_error_t ze;
        zip_error_init_with_code(&ze, erro);
        const QString motivo = QString::fromLocal8Bit(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        falha(QStringLiteral("Não foi possível abrir o arquivo ZIP %1: %2").arg(arquivo, motivo));
    }
    try {
        const zip_int64_t n = zip_get_num_entries(m_zip, 0);
        // The entry count is checked before any entry is looked at, so an archive with a huge
        // directory is refused at once.
        if (limitado && n > kZipMaxEntradas)
            falha(QStringLiteral("O arquivo ZIP %1 tem entradas demais (%2; o limite é %3): não é "
                                 "uma remessa.")
                      .arg(arquivo)
                      .arg(n)
                      .arg(kZipMaxEntradas));
        qint64 total = 0;
        for (zip_int64_t i = 0; i < n; ++i) {
            zip_stat_t st;
            if (zip_stat_index(m_zip, zip_uint64_t(i), 0, &st) != 0 ||
                !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
                falha(QStringLiteral("Entrada %1 ilegível no arquivo ZIP %2")
                          .arg(i + 1)
                          .arg(arquivo));
            const QString nome = QString::fromUtf8(st.name);
            // Folder entries are neither kept nor counted toward the total.
            if (nome.endsWith(QLatin1Char('/')))
                continue;
            if (limitado && st.size > zip_uint64_t(kZipMaxBytesEntrada))
                falha(QStringLiteral("A entrada %1 do arquivo ZIP %2 se expande para %3 MB (o "
                                     "limite é %4 MB por arquivo): recusada.")
                          .arg(nome, arquivo,
                               megabytes(
                                   qint64(std::min<zip_uint64_t>(st.size, zip_uint64_t(1) << 62))))
                          .arg(kZipMaxBytesEntrada >> 20));
            // Each entry adds at most 2^40; with at most 4096 entries when limitado, the sum stays
            // far inside qint64.
            total += qint64(std::min<zip_uint64_t>(st.size, zip_uint64_t(1) << 40));
            if (limitado && total > kZipMaxBytesTotal)
                falha(QStringLiteral("O arquivo ZIP %1 se expande para mais de %2 MB (o limite de "
                                     "uma remessa): recusado.")
                          .arg(arquivo)
                          .arg(kZipMaxBytesTotal >> 20));
            m_entradas.push_back({nome, zip_uint64_t(i),
                                  qint64(std::min<zip_uint64_t>(st.size, zip_uint64_t(1) << 62))});
        }
    } catch (...) {
        // A throwing constructor never runs the destructor, so the handle is discarded here before
        // the error goes on.
        zip_discard(m_zip);
        throw;
    }
}

LeitorZip::~LeitorZip() {
    if (m_zip)
        zip_discard(m_zip);
}

void LeitorZip::ler(const Entrada &e,
                    const std::function<void(const char *dados, qint64 n)> &porBloco) {
    // The unique_ptr closes the entry on every exit, including a throw from falha or from
    // porBloco.
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> f(zip_fopen_index(m_zip, e.indice, 0),
                                                         &zip_fclose);
    if (!f)
        falha(QStringLiteral("Entrada ilegível no arquivo ZIP %1: %2 (%3)")
                  .arg(m_arquivo, e.nome, QString::fromLocal8Bit(zip_strerror(m_zip))));
    constexpr qint64 kBloco = 1 << 20;
    std::unique_ptr<char[]> bloco(new char[kBloco]);
    qint64 lidos = 0;
    for (;;) {
        // One byte more than the entry declares may come: that tells a lie about its size.
        const qint64 pedir = std::min(kBloco, e.tamanho - lidos + 1);
        const zip_int64_t n = zip_fread(f.get(), bloco.get(), zip_uint64_t(pedir));
        if (n < 0)
            falha(QStringLiteral("Entrada ilegível no arquivo ZIP %1: %2 (%3)")
                      .arg(m_arquivo, e.nome, QString::fromLocal8Bit(zip_file_strerror(f.get()))));
        if (n == 0)
            break;
        lidos += n;
        // This check comes before porBloco, so the caller never receives bytes beyond the declared
        // size.
        if (lidos > e.tamanho)
            falha(QStringLiteral("A entrada %1 do arquivo ZIP %2 se expande além dos %3 bytes "
                                 "que declara: recusada.")
                      .arg(e.nome, m_arquivo)
                      .arg(e.tamanho));
        porBloco(bloco.get(), n);
    }
    // Ending with fewer bytes than declared counts as truncation: 8 of 10 bytes is refused, after
    // porBloco already got the 8.
    if (lidos != e.tamanho)
        falha(QStringLiteral("A entrada %1 do arquivo ZIP %2 está truncada (%3 de %4 bytes).")
                  .arg(e.nome, m_arquivo)
                  .arg(lidos)
                  .arg(e.tamanho));
}

QByteArray LeitorZip::lerTudo(const Entrada &e) {
    QByteArray dados;
    // Reserves the declared size up front, so appending the blocks does not reallocate when the
    // entry is as large as it declares.
    dados.reserve(qsizetype(e.tamanho));
    ler(e, [&dados](const char *p, qint64 n) { dados.append(p, qsizetype(n)); });
    return dados;
}

} // namespace qorb
