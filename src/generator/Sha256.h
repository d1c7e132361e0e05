#pragma once
// SHA-256 through OpenSSL, which uses the processor's SHA instructions where it has them: a
// large municipality's month (160 MB of court files) hashes in a tenth of a second, against more
// than a second with Qt's own implementation (QCryptographicHash). Fed in pieces; the digest
// comes out as lower-case hex, as the manifest and the history write it. Failures throw
// ErroSha256.

#include <QString>
#include <memory>
#include <stdexcept>

struct evp_md_ctx_st;

namespace qorb {

class ErroSha256 : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;
    void adicionar(const char *dados, qsizetype n);
    // The digest of everything added; the hash is spent after it.
    QString hex();

private:
    struct Liberar {
        void operator()(evp_md_ctx_st *c) const;
    };
    std::unique_ptr<evp_md_ctx_st, Liberar> m_ctx;
};

} // namespace qorb
