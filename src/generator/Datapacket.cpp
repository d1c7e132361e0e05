#include "Datapacket.h"

namespace qorb {

DatapacketError::DatapacketError(QString file, QString reason, const QString &message)
    : std::runtime_error(message.toStdString()), m_file(std::move(file)),
      m_reason(std::move(reason)) {}

DatapacketError DatapacketError::invalid(const QString &file, const QString &reason) {
    return DatapacketError(
        file, reason,
        QStringLiteral("O arquivo \"%1\" não é um arquivo XML de dados válido: %2")
            .arg(file, reason));
}

} // namespace qorb
