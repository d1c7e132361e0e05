#include "Equivalentes.h"

#include <QHash>
#include <atomic>
#include <mutex>

namespace qorb {

namespace {

struct Registro {
    std::mutex mutex;
    QHash<QString, QString> doTribunal; // equivalent -> court's text
    std::vector<std::pair<QString, QString>> pares;
};

Registro &registro() {
    static Registro r;
    return r;
}

std::atomic<bool> g_textosDoTribunal{false};

} // namespace

QString enviarEquivalente(const QString &doTribunal, const QString &equivalente) {
    Registro &r = registro();
    {
        const std::lock_guard<std::mutex> trava(r.mutex);
        if (!r.doTribunal.contains(equivalente)) {
            r.doTribunal.insert(equivalente, doTribunal);
            r.pares.emplace_back(doTribunal, equivalente);
        }
    }
    return g_textosDoTribunal.load() ? doTribunal : equivalente;
}

QString enviarTrocando(const QString &doTribunal, const char *trecho, const char *troca) {
    const QLatin1String de(trecho);
    if (!doTribunal.contains(de))
        return doTribunal;
    return enviarEquivalente(doTribunal, QString(doTribunal).replace(de, QLatin1String(troca)));
}

QString textoDoTribunal(const QString &sql) {
    Registro &r = registro();
    const std::lock_guard<std::mutex> trava(r.mutex);
    return r.doTribunal.value(sql, sql);
}

std::vector<std::pair<QString, QString>> equivalentesEnviados() {
    Registro &r = registro();
    const std::lock_guard<std::mutex> trava(r.mutex);
    return r.pares;
}

void usarTextosDoTribunal(bool usar) {
    g_textosDoTribunal.store(usar);
}

bool usandoTextosDoTribunal() {
    return g_textosDoTribunal.load();
}

} // namespace qorb
