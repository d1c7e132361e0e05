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

QString enviarTrocando(const QString &doTribunal, std::initializer_list<Troca> trocas) {
    QString equivalente = doTribunal;
    for (const Troca &t : trocas) {
        const QLatin1String de(t.trecho);
        if (!equivalente.contains(de))
            return doTribunal;
        equivalente.replace(de, QLatin1String(t.troca));
    }
    return enviarEquivalente(doTribunal, equivalente);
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
