#include "Sha256.h"

#include <QByteArray>
#include <openssl/evp.h>

namespace qorb {

namespace {
[[noreturn]] void falha(const QString &texto) {
    throw ErroSha256(texto.toStdString());
}
} // namespace

void Sha256::Liberar::operator()(evp_md_ctx_st *c) const {
    EVP_MD_CTX_free(c);
}

Sha256::Sha256() : m_ctx(EVP_MD_CTX_new()) {
    if (!m_ctx || EVP_DigestInit_ex(m_ctx.get(), EVP_sha256(), nullptr) != 1)
        falha(QStringLiteral("SHA-256 indisponível."));
}

Sha256::~Sha256() = default;

void Sha256::adicionar(const char *dados, qsizetype n) {
    if (n > 0 && EVP_DigestUpdate(m_ctx.get(), dados, std::size_t(n)) != 1)
        falha(QStringLiteral("Falha no cálculo do SHA-256."));
}

QString Sha256::hex() {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_DigestFinal_ex(m_ctx.get(), md, &n) != 1)
        falha(QStringLiteral("Falha no cálculo do SHA-256."));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(md), int(n)).toHex());
}

} // namespace qorb
