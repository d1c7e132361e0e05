#include "ArquivoPdf.h"

#include <QFile>

namespace qorb {

EstadoPdf verificarPdf(const QString &caminho) {
    QFile f(caminho);
    if (!f.exists())
        return EstadoPdf::Ausente;
    if (!f.open(QIODevice::ReadOnly))
        return EstadoPdf::Ausente;
    const qint64 tamanho = f.size();
    if (tamanho == 0)
        return EstadoPdf::Vazio;
    // Readers accept the header within the first kilobyte.
    const QByteArray inicio = f.read(1024);
    if (!inicio.contains("%PDF-"))
        return EstadoPdf::SemCabecalho;
    // The trailer within the last kilobyte.
    const qint64 fim = std::max<qint64>(0, tamanho - 1024);
    if (!f.seek(fim))
        return EstadoPdf::Truncado;
    const QByteArray cauda = f.read(1024);
    const qsizetype eof = cauda.lastIndexOf("%%EOF");
    if (eof < 0)
        return EstadoPdf::Truncado;
    for (qsizetype i = eof + 5; i < cauda.size(); ++i)
        if (!QByteArrayView(" \t\r\n\f").contains(cauda[i]) && cauda[i] != '\0')
            return EstadoPdf::Truncado;
    return EstadoPdf::Valido;
}

QString descreverPdf(EstadoPdf estado) {
    switch (estado) {
    case EstadoPdf::Valido:
        return QStringLiteral("válido");
    case EstadoPdf::Ausente:
        return QStringLiteral("não encontrado");
    case EstadoPdf::Vazio:
        return QStringLiteral("vazio");
    case EstadoPdf::SemCabecalho:
        return QStringLiteral("não é um arquivo PDF");
    case EstadoPdf::Truncado:
        return QStringLiteral("incompleto (sem o fim do PDF)");
    }
    return QString();
}

} // namespace qorb
